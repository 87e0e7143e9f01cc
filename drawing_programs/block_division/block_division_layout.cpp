/*
 * Measures the blocks in use and fits them to the turned sheet. It takes the page extents from the
 * block outlines and the water levels, then picks one scale that fits both ranges, lowers the y
 * minimum and sets an origin that centres the drawing along the sheet. Every metre-to-paper
 * mapping goes through section_mapping, so paper_x_of_level and paper_y_of_position give usable
 * values only after layout_block_division_page has run.
 */
#include "drawing_programs/block_division/block_division_layout.h"

#include <initializer_list>

#include "model/block_outline.h"
#include "model/design_model.h"

namespace {

constexpr double EXTENT_START = 9999.9;
constexpr double VERTEX_EXTENT_START = 999.999;

// Room along the sheet from its lower end to where the title strip and the
// level labels begin, and the fixed room across the sheet.
constexpr int SHEET_LENGTH = 5700;
constexpr int TITLE_ROOM = 800;
constexpr int SECTION_HEIGHT_ROOM = 2600;
constexpr int SHEET_TOP = 6100;
constexpr int LABEL_MARGIN = 200;

// The room of the level labels beside the section: 16 half characters and
// the 150 units of the leader's start.
int level_label_room(int label_size) { return (label_size / 2) * 16 + 150; }

}  // namespace

int measure_used_blocks(BlockDivisionSheet* sheet) {
  // Minima start high and maxima start low, so the first real point moves each extent.
  PointExtent e{EXTENT_START, -EXTENT_START, EXTENT_START, -EXTENT_START};
  widen_by_blocks_in_use(&e, get_block_outline_point);
  // The water levels widen only the y extents, so a level beyond every block still fits on the
  // page.
  for (double level : {g_hwl, g_lwl, g_rwl}) {
    if (level < e.y_min) e.y_min = level;
    if (level > e.y_max) e.y_max = level;
  }
  sheet->extent_x_min = e.x_min;
  sheet->extent_x_max = e.x_max;
  sheet->extent_y_min = e.y_min;
  sheet->extent_y_max = e.y_max;
  return 0;
}

bool sheet_has_drawing(const BlockDivisionSheet& sheet) {
  return sheet.extent_x_max - sheet.extent_x_min > 0.0 &&
         sheet.extent_y_max - sheet.extent_y_min > 0.0;
}

int layout_block_division_page(BlockDivisionSheet* sheet) {
  const int label_room = level_label_room(sheet->label_size);
  // With label size 70 the label room is 35 x 16 + 150 = 710, leaving 5700 - 710 - 800 = 4190
  // units along the sheet.
  const int length_room = SHEET_LENGTH - label_room - TITLE_ROOM;
  const double x_range = sheet->extent_x_max - sheet->extent_x_min;
  const double y_range = sheet->extent_y_max - sheet->extent_y_min;
  const double along = length_room / x_range;
  const double across = SECTION_HEIGHT_ROOM / y_range;
  // The smaller of the two scales makes both ranges fit.
  sheet->scale = (along < across) ? along : across;
  // Example: a y range of 10 m at scale 200 fills 2000 of 2600 units; a third of the 600 spare
  // units is 200, so y_min drops by 200 / 200 = 1 m.
  sheet->extent_y_min -= ((SECTION_HEIGHT_ROOM - y_range * sheet->scale) / 3) / sheet->scale;
  const int drawn_length = truncated_paper_units(x_range * sheet->scale);
  // Half of the length left over along the sheet; it is 0 when the x range is the one that fixed
  // the scale.
  const int half = (SHEET_LENGTH - drawn_length - label_room - TITLE_ROOM) / 2;
  sheet->origin_y = SHEET_TOP - half - label_room - LABEL_MARGIN;
  sheet->origin_x = LEVEL_AXIS_X;
  return 0;
}

int measure_used_block_vertices(BlockDivisionSheet* sheet) {
  // These are kept apart from the page extents, which include the water levels and are widened by
  // outline points rather than vertices.
  sheet->vertices = {VERTEX_EXTENT_START, -VERTEX_EXTENT_START, VERTEX_EXTENT_START,
                     -VERTEX_EXTENT_START};
  widen_by_blocks_in_use(&sheet->vertices, get_block_vertex);
  return 0;
}

SectionMapping section_mapping(const BlockDivisionSheet& sheet) {
  return SectionMapping{sheet.origin_x, sheet.origin_y, sheet.extent_x_min,
                        sheet.extent_y_min, sheet.scale};
}

int paper_x_of_level(const BlockDivisionSheet& sheet, double level) {
  return mapped_paper_x(section_mapping(sheet), level);
}

int paper_y_of_position(const BlockDivisionSheet& sheet, double x) {
  return mapped_paper_y(section_mapping(sheet), x);
}
