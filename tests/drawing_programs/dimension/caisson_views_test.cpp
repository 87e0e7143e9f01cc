#include "drawing_programs/dimension/caisson_views.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "drawing_programs/dimension/caisson_drawing.h"
#include "tests/drawing_programs/dimension/caisson_blocks.h"
#include "tests/drawing_programs/dimension/dimension_page_test.h"

namespace {

using CaissonViewsTest = DimensionPageTest;
using Points = std::vector<std::pair<double, double>>;

void expect_points(const ViewPointList& list, const Points& expected) {
  ASSERT_EQ(list.count, static_cast<int>(expected.size()));
  for (int k = 0; k < list.count; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(list.x[k], expected[k].first);
    EXPECT_DOUBLE_EQ(list.y[k], expected[k].second);
  }
  // The element beyond the count stays 0.
  EXPECT_EQ(list.x[list.count], 0.0);
  EXPECT_EQ(list.y[list.count], 0.0);
}

// One cell along (m = 1): 6 · 1 + 4 = 10 points. L 5, H 4, we 0.5, ts 0.5,
// hh 0.2, hv 0.25, b0 4: the right end wall (5 - 0.5 = 4.5) with its haunch
// to 4.5 - 0.25 = 4.25, the floor back by b0 - 2hv = 3.5 to 0.75, then the
// absolute (we, ts + hh) = (0.5, 0.7).
TEST_F(CaissonViewsTest, SideViewOfOneCellAlong) {
  set_caisson(0, {BLOCK_CAISSON, 5, 4, 0.5, 0, 3, 0, 0.5, 0, 5, 0.5, 0, 0.25, 0.2, 0, {2}, {4}},
              "ONE", {{0, 0}, {3, 0}, {3, 4}, {0, 4}});
  build_caisson_view_outlines(0);
  expect_points(g_side_points, {{0, 0}, {5, 0}, {5, 4}, {4.5, 4}, {4.5, 0.7}, {4.25, 0.5},
                                {0.75, 0.5}, {0.5, 0.7}, {0.5, 4}, {0, 4}});
}

// Two cells along of 1.5 m that do not fill L = 5 (0.5 + 1.5 + 0.5 + 1.5 +
// 0.5 = 4.5), wq 0.5, hh 0.25, hv 0.25: each point is placed from the one
// before, from the far end back; only the first cell's last haunch line runs
// to the absolute (we, ts + hh) = (0.5, 0.75).
// Last cell: 4.25 - (1.5 - 0.5) = 3.25, haunch 3.0; wall 3.0 - 0.5 = 2.5,
// haunch 2.25; first cell: 2.25 - 1.0 = 1.25, then (0.5, 0.75).
TEST_F(CaissonViewsTest, SidePointsFollowEachOtherAndTheFirstCellClosesOnTheEndWall) {
  set_caisson(0,
              {BLOCK_CELLULAR, 5, 4, 0.5, 0, 3, 0, 0.5, 0, 5, 0.5, 0.5, 0.25, 0.25, 0, {2}, {1.5, 1.5}},
              "TWO", {{0, 0}, {3, 0}, {3, 4}, {0, 4}});
  build_caisson_view_outlines(0);
  expect_points(g_side_points,
                {{0, 0}, {5, 0}, {5, 4}, {4.5, 4}, {4.5, 0.75}, {4.25, 0.5}, {3.25, 0.5}, {3.0, 0.75},
                 {3.0, 4}, {2.5, 4}, {2.5, 0.75}, {2.25, 0.5}, {1.25, 0.5}, {0.5, 0.75}, {0.5, 4},
                 {0, 4}});
}

// Plan points of one cell each way: 4 body corners + 8 cell points + the
// footing points of the code (pairs along L at x = -f, B + f, -hf, B + hf).
// B 3, f 1, hf 0.25.
TEST_F(CaissonViewsTest, PlanFootingPointsByShapeCode) {
  struct Case {
    int code;
    int count;
    std::vector<double> footing_x;  // one x per pair (0, L)
  };
  const Case cases[] = {
      {1, 20, {-1, 4, -0.25, 3.25}}, {2, 16, {-1, 4}},  {3, 16, {-1, -0.25}}, {4, 14, {-1}},
      {5, 12, {}},                   {6, 16, {4, 3.25}}, {7, 14, {4}},        {9, 12, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    set_small_box(0, BLOCK_CAISSON, c.code, 1, 0.5, 0.25);
    build_caisson_view_outlines(0);
    ASSERT_EQ(g_plan_points.count, c.count);
    for (std::size_t pair = 0; pair < c.footing_x.size(); ++pair) {
      const int k = 12 + 2 * static_cast<int>(pair);
      EXPECT_EQ(g_plan_points.x[k], c.footing_x[pair]);
      EXPECT_EQ(g_plan_points.y[k], 0.0);
      EXPECT_EQ(g_plan_points.x[k + 1], c.footing_x[pair]);
      EXPECT_EQ(g_plan_points.y[k + 1], 5.0);
    }
    free_view_points();
  }
}

// Two cells each way, a = 1, 1.5, b = 2, 1, ws 0.5, wp 0.25, we 0.5, wq 0.25,
// hv 0.25: cell (i 1, j 1) starts at k = 8·2·1 + 8·1 + 4 = 28, its inner
// corner at x(1) = 0.5 + 1 + 0.25 = 1.75, y(1) = 0.5 + 2 + 0.25 = 2.75; its
// corners cut by hv around 1.5 × 1.
TEST_F(CaissonViewsTest, PlanCellsFromTheWallsWithTheirCornersCut) {
  set_caisson(0,
              {BLOCK_CAISSON, 5, 4, 0.5, 0, 3.75, 0, 0.5, 0.25, 4.25, 0.5, 0.25, 0.25, 0.2, 0,
               {1, 1.5}, {2, 1}},
              "FOUR", {{0, 0}, {3.75, 0}, {3.75, 4}, {0, 4}});
  build_caisson_view_outlines(0);
  ASSERT_EQ(g_plan_points.count, 8 * 2 * 2 + 4);
  const Points cell = {{1.75, 3.0}, {2.0, 2.75}, {3.0, 2.75}, {3.25, 3.0},
                       {3.25, 3.5}, {3.0, 3.75}, {2.0, 3.75}, {1.75, 3.5}};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(g_plan_points.x[28 + k], cell[k].first);
    EXPECT_EQ(g_plan_points.y[28 + k], cell[k].second);
  }
  // Cell (0, 0) begins at (ws, we + hv).
  EXPECT_EQ(g_plan_points.x[4], 0.5);
  EXPECT_EQ(g_plan_points.y[4], 0.75);
}

// The example caisson: section 12 × 12 (the outline), side 15 × 12, plan 12
// (-1 to 11) × 15. s = min(3000 / (12 + 15), 3800 / (12 + 15)) = 3000/27.
// Section origin (200, trunc(12 s) + 300 + 1000) = (200, 1333 + 1300 = 2633);
// side x = 200 + 1333 + 300 + 100 = 1933; plan y = 2633 + 300 +
// trunc(15 s = 1666.7) + 300 = 4899.
TEST_F(CaissonViewsTest, ExampleCaissonScaleAndOrigins) {
  set_example_caisson(0);
  build_caisson_view_outlines(0);
  measure_caisson_views(0);
  layout_caisson_views();
  EXPECT_EQ(g_plan_view.x_min, -1.0);
  EXPECT_EQ(g_plan_view.width, 12.0);
  EXPECT_EQ(g_drawing_scale, 3000.0 / 27.0);
  EXPECT_EQ(g_section_view.origin_x, 200);
  EXPECT_EQ(g_section_view.origin_y, 2633);
  EXPECT_EQ(g_side_view.origin_x, 1933);
  EXPECT_EQ(g_side_view.origin_y, 2633);
  EXPECT_EQ(g_plan_view.origin_x, 200);
  EXPECT_EQ(g_plan_view.origin_y, 4899);
}

// The small block: s = min(3000 / 8, 3800 / 9) = 375; section (200, 1500 +
// 300 + 1000 = 2800), side x 200 + 1125 + 300 + 100 = 1725, plan y 2800 + 300
// + 1875 + 300 = 5275. A footing widens the plan but not the scale.
TEST_F(CaissonViewsTest, PlanWidthDoesNotEnterTheScale) {
  for (int code : {1, 5}) {
    SCOPED_TRACE(code);
    set_small_box(0, BLOCK_CAISSON, code, 1, 0.5, 0.25);
    build_caisson_view_outlines(0);
    measure_caisson_views(0);
    layout_caisson_views();
    EXPECT_EQ(g_drawing_scale, 375.0);
    EXPECT_EQ(g_section_view.origin_y, 2800);
    EXPECT_EQ(g_side_view.origin_x, 1725);
    EXPECT_EQ(g_plan_view.origin_y, 5275);
    free_view_points();
  }
}

// The stored section is single precision: 0.7 is kept as the float
// 0.69999998807907…, measured and mapped as that value widened. At s = 1000
// the edge (0, 0)-(0.7, 0) ends at trunc(699.99998…) = 699, not at the 700
// of the rounded 0.700.
TEST_F(CaissonViewsTest, SectionIsMeasuredAndMappedAsTheStoredFloats) {
  set_caisson(0, {BLOCK_CAISSON, 5, 1, 0.2, 0, 0.7, 0, 0.1, 0, 1, 0.1, 0, 0.05, 0.05, 0, {0.5}, {0.8}},
              "FLOAT", {{0.1, 0.1}, {0.7, 0.1}, {0.7, 1}, {0.1, 1}},
              {{0.2, 1}, {0.2, 0.3}, {0.25, 0.2}, {0.55, 0.2}, {0.6, 0.3}, {0.6, 1}});
  build_caisson_view_outlines(0);
  measure_caisson_views(0);
  EXPECT_EQ(g_section_view.x_min, static_cast<double>(0.1f));
  EXPECT_NE(g_section_view.x_min, 0.1);
  EXPECT_EQ(g_section_view.width, static_cast<double>(0.7f) - static_cast<double>(0.1f));
  g_drawing_scale = 1000.0;
  g_section_view.x_min = 0.0;
  g_section_view.origin_x = 0;
  g_section_view.origin_y = 3000;
  const std::string records = records_of([](DrawingPage* page) { draw_caisson_outlines(0, page); });
  // (0.1f - 0) · 1000 = 100.0000015 → 100; 0.7f · 1000 → 699.
  EXPECT_EQ(records.substr(0, 26), "L  100 3000  699 3000 0 2\n");
}

// A section far from the origin lands where the same section at the origin
// does: only the differences to its own minimum count.
TEST_F(CaissonViewsTest, SectionFarFromTheOriginLandsAtTheSamePlace) {
  auto section_lines = [](double dx, double dy) {
    set_caisson(0, {BLOCK_CAISSON, 5, 4, 0.5, 0, 3, 0, 0.5, 0, 5, 0.5, 0, 0.25, 0.2, 0, {2}, {4}},
                "FAR", {{dx, dy}, {dx, dy + 4}, {dx + 3, dy + 4}, {dx + 3, dy}},
                {{dx + 0.5, dy + 4}, {dx + 0.5, dy + 0.75}, {dx + 0.75, dy + 0.5},
                 {dx + 2.25, dy + 0.5}, {dx + 2.5, dy + 0.75}, {dx + 2.5, dy + 4}});
    build_caisson_view_outlines(0);
    measure_caisson_views(0);
    layout_caisson_views();
    const std::string records =
        records_of([](DrawingPage* page) { draw_caisson_outlines(0, page); });
    free_view_points();
    return records;
  };
  EXPECT_EQ(section_lines(-1024.0, 512.0), section_lines(0.0, 0.0));
}

}  // namespace
