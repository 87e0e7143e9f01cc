#pragma once

#include <vector>

#include "drawing_programs/block_division/block_division_layout.h"
#include "report/report_output.h"

// The division of the blocks on the block-division sheet and the vertex
// tables. Part 0 (block division): a polygon block whose saturated unit
// weight differs from its wet unit weight is cut at R.W.L. into the part
// above and the part below, each divided into triangles and rectangles;
// otherwise the whole outline is divided. Part 1 (buoyancy part): only the
// part below R.W.L. is divided. The pieces are numbered from 1 in every
// block, the division lines drawn broken, and the composition points of
// every polygon block (its vertices, then the new ends of its division
// lines) listed in "GVR_DVL0.CSV" / "GVR_DVL1.CSV". A rectangle block gets
// the numbers of its one or two parts.

inline constexpr int BLOCK_DIVISION_PART = 0;
inline constexpr int BUOYANCY_PART = 1;

// A point of the section (m).
struct SectionPoint {
  double x;
  double y;
};

// One division line of a block (m).
struct SectionLine {
  SectionPoint start;
  SectionPoint end;
};

// Writes the vertex table of `part` and, on a sheet with a drawing, the
// numbers, division lines and table rows of the blocks in use in slot
// order, then the R.W.L. line across the page (chain line, pen 1). On a
// sheet without a drawing the table holds its two head lines only.
// Returns 0.
int divide_blocks_and_write_points(DrawingPage* page, const BlockDivisionSheet& sheet, int part);

// The numbers of the parts of rectangle block `slot` on page `part`: one
// part, or on a split an upper part 1 and a lower part 2 (part 0) or the
// lower part alone (part 1); each at the middle of its width and height.
int number_split_block_parts(DrawingPage* page, const BlockDivisionSheet& sheet, int slot,
                             int part);

// A line between two points in metres: "L" with the line type and pen 1.
int write_world_line(DrawingPage* page, const BlockDivisionSheet& sheet, SectionLine line,
                     int line_type);

// The number of a piece at a point in metres, "%d" at 90 degrees, of the
// sheet's number size.
int write_part_number(DrawingPage* page, const BlockDivisionSheet& sheet, SectionPoint point,
                      int number);

// The composition points of a block: its outline vertices in their order,
// then for every division line its start and its end, each when no point of
// the list as it stood before that line lies within 0.0001 in x and in y.
std::vector<SectionPoint> merge_division_points(const std::vector<SectionPoint>& outline,
                                                const std::vector<SectionLine>& lines);
