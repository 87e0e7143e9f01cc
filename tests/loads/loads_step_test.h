#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>

#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"
#include "tests/support/case_step_test.h"
#include "tests/support/design_model_test.h"

// A fixture for the loads steps: a scratch directory, an empty design model,
// the first case (L.W.L. ordinary) under way, no surcharge zone acting.
class LoadsStepTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    set_case_under_way(0, 0, 0, 0);
    for (int& active : g_surcharge_zone_active) active = 0;
    for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
  }
  void TearDown() override {
    set_case_under_way(0, 0, 0, 0);
    for (int& active : g_surcharge_zone_active) active = 0;
    DesignModelTest::TearDown();
  }

  // A polygon block at `slot` with its vertices in absolute coordinates.
  static void set_polygon_block(int slot, std::initializer_list<std::pair<double, double>> vertices) {
    WallBlock& block = g_blocks[slot];
    block.kind = BLOCK_POLYGON;
    block.origin_x = 0.0;
    block.origin_y = 0.0;
    block.polygon.vertex_count = static_cast<std::int16_t>(vertices.size());
    int k = 0;
    for (const auto& [x, y] : vertices) {
      block.polygon.vertex_x[k] = x;
      block.polygon.vertex_y[k] = y;
      ++k;
    }
  }

  // Check point `index`: moment reference x, level, its first earth-pressure
  // point (the back-face top) and the block slots that stand on it.
  static void set_check_point(int index, double x, double level, double back_x, double back_level,
                              std::initializer_list<int> related_slots) {
    CheckPoint& point = g_check_points[index];
    point.x = x;
    point.level = level;
    point.pressure_point_count = 1;
    point.pressure_point_x[0] = back_x;
    point.pressure_point_level[0] = back_level;
    for (int slot : related_slots) point.related_blocks[slot] = 1;
  }

  // The run date 2026-12-16 09:30:00, the data name "DATA", the four case
  // titles and the report numbering: what a step's page list prints.
  static void set_page_list_heading(int chapter, int section) {
    const int date_time[6] = {26, 12, 16, 9, 30, 0};
    std::memcpy(g_run_date_time, date_time, sizeof date_time);
    std::strcpy(g_data_name, "DATA");
    const char* titles[4] = {"〈常  時 L.W.L.〉", "〈地震時 L.W.L.〉", "〈常  時 H.W.L.〉",
                             "〈地震時 H.W.L.〉"};
    for (int n = 0; n < 4; ++n) std::strcpy(g_case_titles[n], titles[n]);
    g_report_chapter = chapter;
    g_report_section = section;
  }

  // Check point 0 at x 0, level -10.000, μ 0.6, with the forces of an
  // ordinary case as the earth-pressure and weight steps leave them: PV
  // 112.345 (MPV 1123.450), PH 398.765 (MPH 1634.937), residual water 31.250
  // (109.375), weight 2486.250 (12431.250), buoyancy `buoyancy` (its moment
  // 5 times it).
  static void set_ordinary_forces(double buoyancy) {
    set_check_point(0, 0.0, -10.0, 9.0, 3.0, {});
    g_check_points[0].friction = 0.6;
    use_check_points(1);
    CheckPointForces& f = g_check_point_forces[0];
    f.sum_pv = 112.345, f.sum_mpv = 1123.450, f.sum_ph = 398.765, f.sum_mph = 1634.937;
    f.sum_pw = 31.250, f.sum_mpw = 109.375;
    f.sum_wv = 2486.250, f.sum_mwv = 12431.250;
    f.sum_u = buoyancy, f.sum_mu = 5.0 * buoyancy;
  }

  // `count` check points in use, with their work areas.
  static void use_check_points(int count) {
    g_check_point_count = count;
    allocate_work_areas();
  }
};
