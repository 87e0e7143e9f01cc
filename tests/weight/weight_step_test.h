#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/work_areas.h"
#include "tests/support/case_step_test.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "weight/block_loads.h"

// A fixture for the weight steps: a scratch directory, the design model
// cleared, BlockLoad cleared, the first case (L.W.L. ordinary) under way as
// chapter 2, section 3, and the force totals of the check points allocated.
class WeightStepTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    set_case_under_way(0, 0, 0, 0);
    std::memset(g_block_loads, 0, sizeof g_block_loads);
    g_report_chapter = 2;
    g_report_section = 3;
    g_report_subsection = 0;
    use_check_points(1);
  }
  void TearDown() override {
    std::memset(g_block_loads, 0, sizeof g_block_loads);
    g_check_point_forces.reset();
    set_case_under_way(0, 0, 0, 0);
    DesignModelTest::TearDown();
  }

  // `count` check points in use, each with its force totals cleared.
  static void use_check_points(int count) {
    g_check_point_count = count;
    g_check_point_forces.reset(new CheckPointForces[count + 1]());
  }

  static void set_block_head(int slot, BlockKind kind, int position, const char* name,
                             double origin_x, double origin_y, double gamma,
                             double gamma_submerged, double gamma_saturated) {
    WallBlock& block = g_blocks[slot];
    block.kind = kind;
    g_block_report_order[slot] = position;
    std::snprintf(block.name, sizeof block.name, "%s", name);
    block.origin_x = origin_x;
    block.origin_y = origin_y;
    block.unit_weight[0] = gamma;
    block.unit_weight[1] = gamma_submerged;
    block.unit_weight[2] = gamma_saturated;
  }

  static void set_rectangle_block(int slot, int position, const char* name, double width,
                                  double height, double origin_x, double origin_y,
                                  double gamma, double gamma_submerged,
                                  double gamma_saturated) {
    set_block_head(slot, BLOCK_RECTANGLE, position, name, origin_x, origin_y, gamma,
                   gamma_submerged, gamma_saturated);
    g_blocks[slot].rectangle.width = width;
    g_blocks[slot].rectangle.height = height;
  }

  // Polygon block with its outline relative to the origin (clockwise).
  static void set_polygon_block(int slot, int position, const char* name,
                                std::initializer_list<std::pair<double, double>> vertices,
                                double origin_x, double origin_y, double gamma,
                                double gamma_submerged, double gamma_saturated) {
    set_block_head(slot, BLOCK_POLYGON, position, name, origin_x, origin_y, gamma,
                   gamma_submerged, gamma_saturated);
    PolygonLayout& polygon = g_blocks[slot].polygon;
    polygon.vertex_count = 0;
    for (const auto& [x, y] : vertices) {
      polygon.vertex_x[polygon.vertex_count] = x;
      polygon.vertex_y[polygon.vertex_count] = y;
      ++polygon.vertex_count;
    }
  }

  // The block stands at each of the check points named.
  static void stand_on(int slot, std::initializer_list<int> check_points) {
    for (int p : check_points) g_check_points[p].related_blocks[slot] = 1;
  }

  // What `write` puts into a page list "list.PDT" of the scratch directory.
  static std::string page_list_of(const std::function<void(std::FILE*)>& write) {
    std::FILE* list = std::fopen("list.PDT", "w");
    write(list);
    std::fclose(list);
    return read_file("list.PDT");
  }
};

// The half of a BlockLoad as expected: W, xG, yG, ΣW·x, ΣW·y.
inline void expect_half(const LoadSum& half, double w, double x_g, double y_g, double sum_wx,
                        double sum_wy) {
  constexpr double EXACT = 1e-9;
  EXPECT_NEAR(half.w, w, EXACT);
  EXPECT_NEAR(half.x_g, x_g, EXACT);
  EXPECT_NEAR(half.y_g, y_g, EXACT);
  EXPECT_NEAR(half.sum_wx, sum_wx, EXACT);
  EXPECT_NEAR(half.sum_wy, sum_wy, EXACT);
}
