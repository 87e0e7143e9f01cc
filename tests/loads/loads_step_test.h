#pragma once

#include <initializer_list>
#include <utility>

#include "model/design_model.h"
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

  // `count` check points in use, with their work areas.
  static void use_check_points(int count) {
    g_check_point_count = count;
    allocate_work_areas();
  }
};
