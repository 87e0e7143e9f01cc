#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "diagrams/drawing_kit.h"
#include "loads/surcharge_segments.h"
#include "model/design_model.h"
#include "model/wall_base_level.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"
#include "tests/support/case_step_test.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"

// The section of the drawing-kit tests ("section K"): one polygon block in
// slot 0 standing on check point a,
//   (-1,-12) (-1,-11) (0,-11) (0,3) (10,3) (10,-11) (11,-11) (11,-12),
// a wall 10 m wide on a footing 12 m wide, crest 3, base -12; check point a
// at x 0, level -5, with the earth-pressure points (10, 3) and (10, -5); one
// backfill soil γ 18, γ' 10, φ 30, β 0; H.W.L. 1.8, L.W.L. 0, R.W.L. 0.6.
// The case under way is L.W.L. ordinary (digit 0).
class SectionDrawingTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    set_case_under_way(0, 0, 0, 0);
    clear_kit_state();
    for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
    WallBlock& wall = g_blocks[0];
    wall.kind = BLOCK_POLYGON;
    const double xs[] = {-1, -1, 0, 0, 10, 10, 11, 11};
    const double ys[] = {-12, -11, -11, 3, 3, -11, -11, -12};
    wall.polygon.vertex_count = 8;
    for (int k = 0; k < 8; ++k) {
      wall.polygon.vertex_x[k] = xs[k];
      wall.polygon.vertex_y[k] = ys[k];
    }
    wall.label_x = 5.0;
    wall.label_y = -5.0;
    g_check_point_count = 1;
    CheckPoint& a = g_check_points[0];
    a.x = 0.0;
    a.level = -5.0;
    a.related_blocks[0] = 1;
    a.pressure_point_count = 2;
    a.pressure_point_x[0] = 10.0;
    a.pressure_point_level[0] = 3.0;
    a.pressure_point_x[1] = 10.0;
    a.pressure_point_level[1] = -5.0;
    g_backfill_type = 1;
    g_backfill_soil.unit_weight[0][0] = 18.0;
    g_backfill_soil.unit_weight[0][1] = 10.0;
    g_backfill_soil.phi[0] = 30.0;
    g_hwl = 1.8;
    g_lwl = 0.0;
    g_rwl = 0.6;
    g_wall_crest_level = 3.0;
    g_wall_base_level = -12.0;
    std::snprintf(g_case_titles[0], sizeof g_case_titles[0], "%s", "〈常  時 L.W.L.〉");
    allocate_work_areas();
  }
  void TearDown() override {
    g_surcharge_segments = SurchargeSegments{};
    for (int& active : g_surcharge_zone_active) active = 0;
    g_wall_crest_level = 0.0;
    g_wall_base_level = 0.0;
    clear_kit_state();
    set_case_under_way(0, 0, 0, 0);
    DesignModelTest::TearDown();
  }

  // The earth-pressure points of check point a: at the wall's back (x 10),
  // at the given levels, from the top down.
  static void set_back_face_points(const std::vector<double>& levels) {
    CheckPoint& a = g_check_points[0];
    a.pressure_point_count = static_cast<int>(levels.size());
    int k = 0;
    for (double z : levels) {
      a.pressure_point_x[k] = 10.0;
      a.pressure_point_level[k++] = z;
    }
  }

  static void clear_kit_state() {
    g_extent_x_min = g_extent_x_max = g_extent_y_min = g_extent_y_max = 0.0;
    for (double& v : g_body_extent) v = 0.0;
    g_drawing_scale = 0.0;
    for (int& v : g_band_width) v = 0;
    for (int& v : g_band_origin) v = 0;
    for (int& v : g_char_size) v = 0;
    g_surcharge_drawing_scale = 0.0;
    g_ground_line_end[0] = g_ground_line_end[1] = 0.0;
  }

  // The kit state of the force-summary page of section K: extent x -1..11,
  // y -12..3; band 2 of 1956 units, so the scale is 1956 / 12 = 163 (the
  // vertical room gives 3200 / 15 = 213.3); y_min lowered by
  // ((3200 - 15 × 163) / 3) / 163 = 755 / 489 = 1.5439672801636 to
  // -13.5439672801636; x_min stays -1 (no spare width). Band 1 begins at
  // 5285, band 2 at 5255; characters 70.
  static void set_force_summary_state() {
    g_extent_x_min = -1.0;
    g_extent_x_max = 11.0;
    g_extent_y_min = -12.0 - (755.0 / 3.0) / 163.0;
    g_extent_y_max = 3.0;
    g_drawing_scale = 163.0;
    g_band_origin[1] = 5285;
    g_band_origin[2] = 5255;
    g_char_size[0] = g_char_size[1] = 70;
  }

  // The kit state of the design-condition page of section K: scale
  // 2800 / 15 = 186.67, y_min -12 (no spare height), x_min -1; re-centred
  // bands from 5893: 815, 200, trunc(12 × 186.67) = 2240, 1225, 805, so band
  // 2 begins at 4878, band 3 at 2638, band 4 at 1413.
  static void set_condition_state() {
    g_extent_x_min = -1.0;
    g_extent_x_max = 11.0;
    g_extent_y_min = -12.0;
    g_extent_y_max = 3.0;
    g_drawing_scale = 2800.0 / 15.0;
    const int origins[] = {5893, 5078, 4878, 2638, 1413};
    for (int k = 0; k < 5; ++k) g_band_origin[k] = origins[k];
    g_char_size[0] = g_char_size[1] = 70;
  }

  // The records `draw` writes into a fresh page, one string per line (text
  // lines included), without the page's two head lines.
  static std::vector<std::string> records(const std::function<void(DrawingPage*)>& draw) {
    DrawingPage page;
    begin_drawing_page(&page, "T.PZK", PORTRAIT_SHEET);
    draw(&page);
    finish_drawing_page(&page);
    return page_records("T.PZK");
  }

  static std::vector<std::string> page_records(const std::string& name) {
    std::vector<std::string> lines;
    const std::string text = read_file(name);
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return std::vector<std::string>(lines.begin() + std::min<std::size_t>(2, lines.size()),
                                    lines.end());
  }
};

// The six records of a water-level mark turned by a quarter turn about its
// tip (px, py): a stroke (dx, dy) relative to the tip lands at
// (px + dy, py - dx).
inline std::vector<std::string> quarter_turned_water_mark(int px, int py) {
  const int strokes[6][4] = {{0, 0, -25, -50},  {-25, -50, 25, -50}, {25, -50, 0, 0},
                             {-75, 10, 75, 10}, {-50, 20, 50, 20},   {-25, 30, 25, 30}};
  std::vector<std::string> lines;
  for (const auto& s : strokes) {
    char line[64];
    std::snprintf(line, sizeof line, "L %4d %4d %4d %4d 0 2", px + s[1], py - s[0], px + s[3],
                  py - s[2]);
    lines.push_back(line);
  }
  return lines;
}
