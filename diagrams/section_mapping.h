#pragma once

// The mapping of a section drawing from section coordinates (x to the
// right, levels upward, metres) to the paper of a turned portrait sheet:
// levels run along paper x (higher levels toward smaller x), horizontal
// positions along paper y (larger x toward smaller y).
//
//   paper x = origin_x - trunc((level - extent_y_min) * scale)
//   paper y = origin_y - trunc((x - extent_x_min) * scale)

struct SectionMapping {
  int origin_x;         // paper x of the level extent_y_min
  int origin_y;         // paper y of the position extent_x_min
  double extent_x_min;  // m
  double extent_y_min;  // m
  double scale;         // paper units per metre
};

// A length in paper units truncated toward zero; values beyond +-1e9 (data
// far off the sheet) are held at that bound, so no value outside the range
// of an int is converted.
int truncated_paper_units(double value);

int mapped_paper_x(const SectionMapping& mapping, double level);
int mapped_paper_y(const SectionMapping& mapping, double x);
