#include "diagrams/section_mapping.h"

#include <cmath>

int truncated_paper_units(double value) {
  constexpr double LIMIT = 1e9;
  // A value that is not a number (a quantity divided by a zero scale) has
  // no place on the sheet; it is drawn at 0 rather than converted.
  if (std::isnan(value)) return 0;
  if (value > LIMIT) return static_cast<int>(LIMIT);
  if (value < -LIMIT) return static_cast<int>(-LIMIT);
  return static_cast<int>(std::trunc(value));
}

int mapped_paper_x(const SectionMapping& mapping, double level) {
  return mapping.origin_x - truncated_paper_units((level - mapping.extent_y_min) * mapping.scale);
}

int mapped_paper_y(const SectionMapping& mapping, double x) {
  return mapping.origin_y - truncated_paper_units((x - mapping.extent_x_min) * mapping.scale);
}
