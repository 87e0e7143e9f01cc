#include "drawing_programs/block_division/block_division_layout.h"

#include <gtest/gtest.h>

#include "tests/drawing_programs/block_division/block_division_fixture.h"

namespace {

using BlockDivisionLayoutTest = BlockDivisionTest;

TEST_F(BlockDivisionLayoutTest, FixtureFFillsTheSheetAcross) {
  const BlockDivisionSheet sheet = laid_out_sheet();
  // x 0 .. 8.5 and y -5 .. 3 (the water levels lie inside).
  EXPECT_EQ(sheet.extent_x_min, 0.0);
  EXPECT_EQ(sheet.extent_x_max, 8.5);
  EXPECT_EQ(sheet.extent_y_max, 3.0);
  // s = min(4190 / 8.5 = 492.9, 2600 / 8 = 325) = 325; the section fills
  // the room across, so y_min is not lowered: (2600 - 8 x 325) / 3 = 0.
  EXPECT_EQ(sheet.scale, 325.0);
  EXPECT_EQ(sheet.extent_y_min, -5.0);
  // a = (70/2) x 16 + 150 = 710; half = (5700 - trunc(8.5 x 325 = 2762.5)
  // - 710 - 800) / 2 = 1428 / 2 = 714; origin y = 6100 - 714 - 710 - 200.
  EXPECT_EQ(sheet.origin_y, 4476);
  EXPECT_EQ(sheet.origin_x, 3600);
  // Paper points: x 3.5 -> 4476 - trunc(1137.5) = 3339; level 1.5 ->
  // 3600 - trunc(6.5 x 325 = 2112.5) = 1488.
  EXPECT_EQ(paper_y_of_position(sheet, 3.5), 3339);
  EXPECT_EQ(paper_x_of_level(sheet, 1.5), 1488);
}

TEST_F(BlockDivisionLayoutTest, TheSpareRoomAcrossIsAThirdBelowTheSection) {
  // Only block A (4.0 x 2.5 on (0, -5)) and the water levels: x 0..4,
  // y -5..1.5 (H.W.L.). s = min(4190 / 4 = 1047.5, 2600 / 6.5 = 400) = 400:
  // the section fills the room across, and the shorter drawing along the
  // sheet moves the origin.
  g_check_points[0].related_blocks[1] = 0;
  g_check_points[0].related_blocks[2] = 0;
  g_check_points[0].related_blocks[3] = 0;
  g_hwl = 1.5;
  const BlockDivisionSheet sheet = laid_out_sheet();
  EXPECT_EQ(sheet.scale, 400.0);
  // 2600 - 6.5 x 400 = 0: no spare room across either.
  EXPECT_EQ(sheet.extent_y_min, -5.0);
  // half = (5700 - 1600 - 710 - 800) / 2 = 1295; 6100 - 1295 - 710 - 200.
  EXPECT_EQ(sheet.origin_y, 3895);

  // A wide, low block with the water levels inside it: 12 m x 2.5 m gives
  // s = min(4190 / 12 = 349.1666.., 1040) = 349.1666..; the spare room
  // across is 2600 - 2.5 s = 1727.083..; a third of it in metres,
  // 575.694.. / 349.1666.. = 1.64876..., lowers y_min from -5.
  set_rectangle_block(0, 12.0, 2.5, 0.0, -5.0, 22.6, 22.6);
  g_hwl = g_lwl = g_rwl = -3.0;
  const BlockDivisionSheet wide = laid_out_sheet();
  EXPECT_DOUBLE_EQ(wide.scale, 4190.0 / 12.0);
  EXPECT_NEAR(wide.extent_y_min, -5.0 - ((2600.0 - 2.5 * 4190.0 / 12.0) / 3.0) / (4190.0 / 12.0),
              1e-12);
  EXPECT_NEAR(wide.extent_y_min, -6.648766, 1e-6);
  // half = (5700 - trunc(4190.0) - 710 - 800) / 2 = 0 (4190 may come out
  // as 4189.999.. and truncate to 4189, giving 0 as well).
  EXPECT_EQ(wide.origin_y, 6100 - 0 - 710 - 200);
  EXPECT_EQ(wide.extent_x_min, 0.0);  // x_min is kept
}

TEST_F(BlockDivisionLayoutTest, PageExtentsTakeTheStoredFloatVertexExtentsTheRoundedOne) {
  // A caisson outline at x 11.3f = 11.300000190734863: the page extent
  // keeps the float, the vertex extent reads it rounded to 0.001.
  WallBlock& caisson = g_blocks[4];
  caisson.kind = BLOCK_CAISSON;
  caisson.box.outline_count = 4;
  const float x[] = {9.0f, 9.0f, 11.3f, 11.3f}, y[] = {-5.0f, 3.0f, 3.0f, -5.0f};
  for (int k = 0; k < 4; ++k) {
    caisson.box.outline_x[k] = x[k];
    caisson.box.outline_y[k] = y[k];
  }
  g_check_points[0].related_blocks[4] = 1;
  BlockDivisionSheet sheet{};
  measure_used_blocks(&sheet);
  measure_used_block_vertices(&sheet);
  EXPECT_EQ(sheet.extent_x_max, static_cast<double>(11.3f));
  EXPECT_NE(sheet.extent_x_max, 11.3);
  EXPECT_EQ(sheet.vertices.x_max, 11.3);
  EXPECT_EQ(sheet.vertices.y_min, -5.0);
}

TEST_F(BlockDivisionLayoutTest, OnlyBlocksInUseAndWaterLevelsWidenTheExtents) {
  // A block on no check point far to the right adds nothing; a water level
  // far below widens y only.
  set_rectangle_block(5, 2.0, 2.0, 50.0, -5.0, 20.0, 20.0);
  g_lwl = -20.0;
  BlockDivisionSheet sheet{};
  measure_used_blocks(&sheet);
  EXPECT_EQ(sheet.extent_x_max, 8.5);
  EXPECT_EQ(sheet.extent_y_min, -20.0);
  measure_used_block_vertices(&sheet);
  EXPECT_EQ(sheet.vertices.y_min, -5.0);
  EXPECT_EQ(sheet.vertices.x_max, 8.5);
}

TEST_F(BlockDivisionLayoutTest, NoBlockInUseOrNoWidthLeavesNothingToDraw) {
  g_check_point_count = 0;  // legal: no block is in use
  BlockDivisionSheet sheet{};
  measure_used_blocks(&sheet);
  EXPECT_EQ(sheet.extent_x_min, 9999.9);
  EXPECT_EQ(sheet.extent_x_max, -9999.9);
  EXPECT_FALSE(sheet_has_drawing(sheet));
  measure_used_block_vertices(&sheet);
  EXPECT_EQ(sheet.vertices.y_min, 999.999);
  EXPECT_EQ(sheet.vertices.y_max, -999.999);

  // One polygon of no width (all vertices on x = 2).
  for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
  set_polygon_block(0, {{2, 0}, {2, 3}}, 20, 20);
  g_check_point_count = 1;
  measure_used_blocks(&sheet);
  EXPECT_FALSE(sheet_has_drawing(sheet));
}

}  // namespace
