#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "drawing_programs/block_division/block_division_layout.h"
#include "model/design_model.h"
#include "report/report_output.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"

// Blocks and settings of the block-division tests, set record by record.

using Corner = std::pair<double, double>;

// A rectangle block of width w and height h standing on (x, y).
inline void set_rectangle_block(int slot, double w, double h, double x, double y, double gamma,
                                double gamma_sat) {
  WallBlock& b = g_blocks[slot];
  b.kind = BLOCK_RECTANGLE;
  b.origin_x = x;
  b.origin_y = y;
  b.unit_weight[0] = gamma;
  b.unit_weight[2] = gamma_sat;
  b.rectangle.width = w;
  b.rectangle.height = h;
  const double cx[] = {x, x, x + w, x + w}, cy[] = {y, y + h, y + h, y};
  for (int k = 0; k < BLOCK_CORNERS; ++k) {
    b.rectangle.corner_x[k] = cx[k];
    b.rectangle.corner_y[k] = cy[k];
  }
  b.label_x = x + w / 2;
  b.label_y = y + h / 2;
}

// A polygon block with its origin at (0, 0): the vertices are absolute.
inline void set_polygon_block(int slot, std::initializer_list<Corner> vertices, double gamma,
                              double gamma_sat) {
  WallBlock& b = g_blocks[slot];
  b.kind = BLOCK_POLYGON;
  b.origin_x = 0.0;
  b.origin_y = 0.0;
  b.unit_weight[0] = gamma;
  b.unit_weight[2] = gamma_sat;
  int k = 0;
  for (const Corner& v : vertices) {
    b.polygon.vertex_x[k] = v.first;
    b.polygon.vertex_y[k] = v.second;
    ++k;
  }
  b.polygon.vertex_count = static_cast<std::int16_t>(k);
}

// The blocks of `slots` stand on check point a, the only one in use; the
// report order is the slot order.
inline void stand_on_one_check_point(std::initializer_list<int> slots) {
  g_check_point_count = 1;
  for (int slot : slots) g_check_points[0].related_blocks[slot] = 1;
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) g_block_report_order[slot] = slot;
}

inline void set_dimension_group(int group, std::initializer_list<double> values) {
  int k = 0;
  for (double v : values) {
    g_dimension_points.x[group][k] = v;
    g_dimension_points.y[group][k] = v;
    ++k;
  }
  g_dimension_points.count[group] = k;
}

// Fixture F: a stepped wall of two rectangles and two polygons on one check
// point, 8.5 m wide and 8 m high (from -5 to +3):
//   A rectangle 4.0 x 2.5 on (0, -5.0), γ = γsat
//   B rectangle 3.5 x 2.5 on (0, -2.5), γ = γsat
//   C polygon (0,0) (0,3) (3,3) (3,1) (3.5,1) (3.5,0), γ = γsat
//   D polygon (4,-5) (4,-2.5) (3.5,-2.5) (3.5,1) (4.5,1) (8.5,-5), γ 18, γsat 20
// H.W.L. +1.50, L.W.L. 0, R.W.L. +0.50, crest +3.00, embankment mode 0;
// dimension groups 0 {0, 3, 3.5}, 2 {-5, -2.5, 0, 3}, 3 {-5, 3},
// 4 {1, -2.5, 0, 3}.
inline void set_fixture_f() {
  for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
  set_rectangle_block(0, 4.0, 2.5, 0.0, -5.0, 22.6, 22.6);
  set_rectangle_block(1, 3.5, 2.5, 0.0, -2.5, 22.6, 22.6);
  set_polygon_block(2, {{0, 0}, {0, 3}, {3, 3}, {3, 1}, {3.5, 1}, {3.5, 0}}, 22.6, 22.6);
  set_polygon_block(3, {{4, -5}, {4, -2.5}, {3.5, -2.5}, {3.5, 1}, {4.5, 1}, {8.5, -5}}, 18.0,
                    20.0);
  g_blocks[2].label_x = 1.5;
  g_blocks[2].label_y = 1.5;
  g_blocks[3].label_x = 5.0;
  g_blocks[3].label_y = -2.0;
  stand_on_one_check_point({0, 1, 2, 3});
  g_hwl = 1.5;
  g_lwl = 0.0;
  g_rwl = 0.5;
  g_crest_level_input = 3.0;
  g_embankment_shape_mode = 0;
  set_dimension_group(DIMENSION_UPPER, {0, 3, 3.5});
  set_dimension_group(DIMENSION_RIGHT_INNER, {-5, -2.5, 0, 3});
  set_dimension_group(DIMENSION_RIGHT_OUTER, {-5, 3});
  set_dimension_group(DIMENSION_ELEVATION, {1, -2.5, 0, 3});
}

// The sheet as the page writer lays it out for the design model as it is.
inline BlockDivisionSheet laid_out_sheet() {
  BlockDivisionSheet sheet{};
  sheet.label_size = BLOCK_LETTER_SIZE;
  sheet.number_size = PIECE_NUMBER_SIZE;
  sheet.crest_level = g_crest_level_input;
  measure_used_blocks(&sheet);
  if (sheet_has_drawing(sheet)) layout_block_division_page(&sheet);
  measure_used_block_vertices(&sheet);
  return sheet;
}

// The records that `draw` writes into a drawing page, without the page's
// two head lines.
inline std::string records_drawn(const std::function<void(DrawingPage*)>& draw) {
  DrawingPage page;
  begin_drawing_page(&page, "TEST.PZK", PORTRAIT_SHEET);
  draw(&page);
  finish_drawing_page(&page);
  const std::string text = read_file("TEST.PZK");
  return text.substr(text.find('\n', text.find('\n') + 1) + 1);
}

// The lines of a text, each without its line end.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Every test starts from fixture F in a scratch directory of its own.
class BlockDivisionTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    set_fixture_f();
  }
};
