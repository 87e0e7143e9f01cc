#include "weight/catalogue_block.h"

#include <gtest/gtest.h>

#include <string>

#include "model/design_model.h"
#include "tests/support/file_text.h"
#include "tests/weight/weight_step_test.h"
#include "weight/block_loads.h"

namespace {

class CatalogueBlockTest : public WeightStepTest {
 protected:
  void SetUp() override {
    WeightStepTest::SetUp();
    g_water_unit_weight = 10.1;
    // Shape 0: 2.0 wide, 2.4 long, 2.0 high, volume 6.0, centroid 0.8 from
    // the left side and 0.7 above the bottom, submerged volumes by depth.
    CatalogueShape& shape = g_catalogue_shapes[0];
    shape.width = 2.0;
    shape.length = 2.4;
    shape.height = 2.0;
    shape.volume = 6.0;
    shape.centroid_dx = 0.8;
    shape.centroid_dy = 0.7;
    const double rows[4][2] = {{0.5, 1.8}, {1.0, 3.3}, {1.5, 4.7}, {2.0, 6.0}};
    shape.row_count = 4;
    for (int k = 0; k < 4; ++k) {
      shape.row_height[k] = rows[k][0];
      shape.row_submerged_volume[k] = rows[k][1];
      shape.row_value[k] = 99.0;  // not used
    }
    g_catalogue_shape_count = 1;
    // Slot 6 at report position 6 (letter G), bottom −2.0, top 0.0, γ 23.0;
    // the block's own sizes are not used.
    set_block_head(6, BLOCK_CATALOGUE, 6, "車止め", 20.0, -2.0, 23.0, 13.0, 23.0);
    g_blocks[6].catalogue.block_width = 9.0;
    g_blocks[6].catalogue.block_height = 9.0;
    g_blocks[6].catalogue.block_length = 9.0;
  }
};

struct CatalogueCase {
  const char* label;
  double rwl;
  int facing;
  int row_count;       // rows of the shape's table kept
  double centroid_dx;
  int flag;
  LoadSum half;        // W, xG, yG, ΣW·x, ΣW·y
};

// W = rnd(V · γe / L); x = 20.0 + dx (facing 0) or 20.0 + 2.0 − dx, y = −2.0
// + 0.7 = −1.3, not rounded; W·x, W·y rounded. Buoyancy with γw 10.1.
const CatalogueCase CATALOGUE_CASES[] = {
    // 6.0 × 23.0 / 2.4 = 57.500; W·x = 57.5 × 20.8 = 1196.000, W·y = −74.750.
    {"weight", 0.60, 0, 4, 0.8, 0, {57.500, 20.800, -1.300, 1196.000, -74.750, 0}},
    // Mirrored: x = 20 + 2 − 0.8 = 21.2, W·x = 1219.000.
    {"weight, mirrored", 0.60, 1, 4, 0.8, 0, {57.500, 21.200, -1.300, 1219.000, -74.750, 0}},
    // dx 0.80047: x = 20.80047 kept unrounded; W·x = 1196.027025 -> 1196.027.
    {"point of action not rounded", 0.60, 0, 4, 0.80047, 0,
     {57.500, 20.80047, -1.300, 1196.027, -74.750, 0}},
    // Depth 1.2 between rows 1.0 and 1.5: 3.3 + 0.2 × 1.4 / 0.5 = 3.860;
    // 3.86 × 10.1 / 2.4 = 16.24417 -> 16.244; U·x = 337.8752 -> 337.875,
    // U·y = −21.1172 -> −21.117.
    {"between two rows", -0.80, 0, 4, 0.8, 1, {16.244, 20.800, -1.300, 337.875, -21.117, 0}},
    // Depth 1.0 on a row: 3.300; 3.3 × 10.1 / 2.4 = 13.8875 -> 13.888 (tie to
    // even); U·x = 288.8704 -> 288.870, U·y = −18.0544 -> −18.054.
    {"on a row", -1.00, 0, 4, 0.8, 1, {13.888, 20.800, -1.300, 288.870, -18.054, 0}},
    // Depth 0.2 below the first row: from (0, 0): 0.2 × 1.8 / 0.5 = 0.720;
    // 0.72 × 10.1 / 2.4 = 3.030; U·x = 63.024, U·y = −3.939.
    {"below the first row", -1.80, 0, 4, 0.8, 1, {3.030, 20.800, -1.300, 63.024, -3.939, 0}},
    // 0.00005 below the top: fully submerged, the whole volume 6.0: 6 × 10.1
    // / 2.4 = 25.250; U·x = 525.200, U·y = −32.825.
    {"within 0.0001 of the top", -0.00005, 0, 4, 0.8, 1,
     {25.250, 20.800, -1.300, 525.200, -32.825, 0}},
    // The table cut after the 1.5 row; depth 1.8 lies above it: between
    // (1.5, 4.7) and the full shape (2.0, 6.0): 4.7 + 0.3 × 1.3 / 0.5 =
    // 5.480; 5.48 × 10.1 / 2.4 = 23.06167 -> 23.062; U·x = 479.6896 ->
    // 479.690, U·y = −29.9806 -> −29.981.
    {"above the last row", -0.20, 0, 3, 0.8, 1, {23.062, 20.800, -1.300, 479.690, -29.981, 0}},
    // A table without rows: from (0, 0) to (2.0, 6.0): depth 1.0 gives 3.000;
    // 3 × 10.1 / 2.4 = 12.625; U·x = 262.600, U·y = −16.4125 -> −16.412.
    {"no rows", -1.00, 0, 0, 0.8, 1, {12.625, 20.800, -1.300, 262.600, -16.412, 0}},
};

TEST_F(CatalogueBlockTest, WeighsTheCatalogueVolumeAndTheSubmergedVolume) {
  for (const CatalogueCase& c : CATALOGUE_CASES) {
    SCOPED_TRACE(c.label);
    g_rwl = c.rwl;
    g_blocks[6].catalogue.facing = static_cast<std::int16_t>(c.facing);
    g_catalogue_shapes[0].row_count = c.row_count;
    g_catalogue_shapes[0].centroid_dx = c.centroid_dx;
    g_block_loads[6].half[c.flag].sum_v = 7.0;
    const int flag = c.flag;
    const std::string list = page_list_of(
        [flag](std::FILE* l) { EXPECT_EQ(compute_catalogue_block_load(6, l, flag), 0); });
    EXPECT_EQ(list, flag == 0 ? "$0  BKST_006.PFM\n" : "$0  FKST_006.PFM\n");
    expect_half(g_block_loads[6].half[flag], c.half.w, c.half.x_g, c.half.y_g, c.half.sum_wx,
                c.half.sum_wy);
    EXPECT_EQ(g_block_loads[6].half[flag].sum_v, 7.0);
  }
}

TEST_F(CatalogueBlockTest, WritesItsOneRowPage) {
  g_rwl = 0.60;
  page_list_of([](std::FILE* l) { compute_catalogue_block_load(6, l, 0); });
  EXPECT_EQ(read_file("BKST_006.PFM"),
            "BKST_006.PFM\n"
            "9\n"
            "\n"
            "    《G:車止め》 \n"
            "   ┌─┬─────────────┬────┬────┬─────┬─────┐\n"
            "   │No│    Ｖ   x   γ   /  Ｌ   │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │\n"
            "   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │\n"
            "   ├─┼─────────────┼────┼────┼─────┼─────┤\n"
            "   │ 1│   6.000 x 23.000 / 2.400 │        │        │          │          │\n"
            "   │  │               =    57.500│  20.800│  -1.300│  1196.000│   -74.750│\n"
            "   └─┴─────────────┴────┴────┴─────┴─────┘\n");

  // The buoyancy: γw and its label " γw  ".
  g_rwl = -0.80;
  page_list_of([](std::FILE* l) { compute_catalogue_block_load(6, l, 1); });
  const std::string page = read_file("FKST_006.PFM");
  EXPECT_NE(page.find("   │No│    Ｖ   x   γw  /  Ｌ   │"), std::string::npos) << page;
  EXPECT_NE(page.find("   │ 1│   3.860 x 10.100 / 2.400 │"), std::string::npos) << page;
}

TEST_F(CatalogueBlockTest, ABlockAboveTheWaterHasNoBuoyancy) {
  g_block_loads[6].half[BUOYANCY_HALF] = LoadSum{9.0, 1.0, 2.0, 3.0, 4.0, 5.0};
  for (double rwl : {-1.99995, -3.0}) {  // within 0.0001 of the bottom; below it
    SCOPED_TRACE(rwl);
    g_rwl = rwl;
    EXPECT_EQ(page_list_of([](std::FILE* l) {
                EXPECT_EQ(compute_catalogue_block_load(6, l, 1), -1);
              }),
              "$0  FKST_006.PFM\n");
    EXPECT_EQ(read_file("FKST_006.PFM"), "FKST_006.PFM\n2\n\n    《G:車止め》 浮力は作用しない\n");
    expect_half(g_block_loads[6].half[BUOYANCY_HALF], 0.0, 1.0, 2.0, 3.0, 4.0);
  }
}

TEST_F(CatalogueBlockTest, TakesTheSizesOfTheShape) {
  // Shape 3.0 wide, volume 12.0, length 2.0, dx 1.0, mirrored at origin 10.0:
  // x = 10 + 3 − 1 = 12.0; W = 12.0 × 23.0 / 2.0 = 138.000.
  CatalogueShape& shape = g_catalogue_shapes[1];
  shape = CatalogueShape{};
  shape.width = 3.0;
  shape.length = 2.0;
  shape.height = 1.0;
  shape.volume = 12.0;
  shape.centroid_dx = 1.0;
  g_catalogue_shape_count = 2;
  set_block_head(6, BLOCK_CATALOGUE, 6, "車止め", 10.0, 0.0, 23.0, 13.0, 23.0);
  g_blocks[6].catalogue.shape_index = 1;
  g_blocks[6].catalogue.facing = 1;
  g_rwl = -1.0;
  page_list_of([](std::FILE* l) { compute_catalogue_block_load(6, l, 0); });
  EXPECT_NEAR(g_block_loads[6].half[WEIGHT_HALF].w, 138.000, 1e-9);
  EXPECT_NEAR(g_block_loads[6].half[WEIGHT_HALF].x_g, 12.0, 1e-12);
}

}  // namespace
