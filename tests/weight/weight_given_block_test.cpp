#include "weight/weight_given_block.h"

#include <gtest/gtest.h>

#include <string>

#include "model/design_model.h"
#include "tests/support/file_text.h"
#include "tests/weight/weight_step_test.h"
#include "weight/block_loads.h"

namespace {

class WeightGivenBlockTest : public WeightStepTest {
 protected:
  // Slot 4 at report position 4 (letter E): weight Wg, solid volume V, box
  // B × H × L with its bottom at `bottom`, centre of gravity (cx, cy). The
  // unit weights of the file are replaced on every call.
  static void set_given_block(double given_weight, double solid_volume, double width,
                              double height, double length, double bottom, double centre_x,
                              double centre_y) {
    set_block_head(4, BLOCK_WEIGHT_GIVEN, 4, "防舷材", 0.0, bottom, 99.0, 99.0, 99.0);
    WallBlock& block = g_blocks[4];
    block.solid_volume = solid_volume;
    block.weight_given.given_weight = given_weight;
    block.weight_given.block_width = width;
    block.weight_given.block_height = height;
    block.weight_given.block_length = length;
    block.centre_x = centre_x;
    block.centre_y = centre_y;
  }
};

struct GivenCase {
  const char* label;
  double rwl;
  int flag;
  int answer;
  LoadSum half;  // W, xG, yG, ΣW·x, ΣW·y
};

// Wg 720 kN, V 30 m³, box 3.0 × 2.5 × 5.5 (41.25 m³) from −2.50 to 0.00,
// centre (7.85, −1.30), γw 10.1:
// γ = rnd(720 / 41.25) = rnd(17.4545) = 17.455; γ' = rnd((720 − 10.1 × 30) /
// 41.25) = rnd(10.10909) = 10.109; γ − γ' = 7.346.
// Weight: 3.0 × 2.5 × 17.455 = 130.9125 -> 130.912 (not 720 / 5.5 = 130.909);
// W·x = 130.912 × 7.85 = 1027.6592 -> 1027.659, W·y = × −1.3 = −170.1856 ->
// −170.186.
const GivenCase GIVEN_CASES[] = {
    {"weight", 0.60, 0, 0, {130.912, 7.850, -1.300, 1027.659, -170.186, 0}},
    // h = −0.80 + 2.50 = 1.70: 3.0 × 1.7 × 7.346 = 37.4646 -> 37.465 at the
    // given centre; U·x = 294.10025 -> 294.100, U·y = −48.7045 -> −48.704.
    {"partly submerged", -0.80, 1, 0, {37.465, 7.850, -1.300, 294.100, -48.704, 0}},
    // Above the top: h = H = 2.5: 3.0 × 2.5 × 7.346 = 55.095; U·x =
    // 432.49575 -> 432.496, U·y = −71.6235 -> −71.624 (tie to even).
    {"fully submerged", 0.60, 1, 0, {55.095, 7.850, -1.300, 432.496, -71.624, 0}},
    // Exactly at the top: partly submerged with h = 0.00 + 2.50 = H.
    {"at the top", 0.00, 1, 0, {55.095, 7.850, -1.300, 432.496, -71.624, 0}},
};

TEST_F(WeightGivenBlockTest, WeighsTheBoxWithItsApparentUnitWeights) {
  g_water_unit_weight = 10.1;
  for (const GivenCase& c : GIVEN_CASES) {
    SCOPED_TRACE(c.label);
    set_given_block(720.0, 30.0, 3.0, 2.5, 5.5, -2.50, 7.85, -1.30);
    g_rwl = c.rwl;
    const int flag = c.flag;
    const int answer = c.answer;
    const std::string list = page_list_of([flag, answer](std::FILE* l) {
      EXPECT_EQ(compute_weight_given_block_load(4, l, flag), answer);
    });
    EXPECT_EQ(list, flag == 0 ? "$0  BKSH_004.PFM\n" : "$0  FKSH_004.PFM\n");
    // The apparent unit weights are written back into the block.
    EXPECT_NEAR(g_blocks[4].unit_weight[0], 17.455, 1e-9);
    EXPECT_NEAR(g_blocks[4].unit_weight[1], 10.109, 1e-9);
    EXPECT_EQ(g_blocks[4].unit_weight[2], 99.0);
    const LoadSum& half = g_block_loads[4].half[flag];
    expect_half(half, c.half.w, c.half.x_g, c.half.y_g, c.half.sum_wx, c.half.sum_wy);
  }
}

TEST_F(WeightGivenBlockTest, WritesTheBlockTablePage) {
  g_water_unit_weight = 10.1;
  set_given_block(720.0, 30.0, 3.0, 2.5, 5.5, -2.50, 7.85, -1.30);
  page_list_of([](std::FILE* l) { compute_weight_given_block_load(4, l, 0); });
  EXPECT_EQ(read_file("BKSH_004.PFM"),
            "BKSH_004.PFM\n"
            "11\n"
            "\n"
            "    《E:防舷材》 \n"
            "   ┌─┬─────────────┬────┬────┬─────┬─────┐\n"
            "   │No│     底辺 x 高さ x  γ    │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │\n"
            "   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │\n"
            "   ├─┼─────────────┼────┼────┼─────┼─────┤\n"
            "   │ 1│     3.000x 2.500x17.455  │        │        │          │          │\n"
            "   │  │                =  130.912│   7.850│  -1.300│  1027.659│  -170.186│\n"
            "   ├─┼─────────────┼────┼────┼─────┼─────┤\n"
            "   │計│                   130.912│*  7.850│* -1.300│  1027.659│  -170.186│\n"
            "   └─┴─────────────┴────┴────┴─────┴─────┘\n");

  // The buoyancy page prints h 1.700 and γ − γ' 7.346 under "γ-γ'".
  g_rwl = -0.80;
  page_list_of([](std::FILE* l) { compute_weight_given_block_load(4, l, 1); });
  const std::string page = read_file("FKSH_004.PFM");
  EXPECT_NE(page.find("   │No│     底辺 x 高さ x γ-γ' │"), std::string::npos) << page;
  EXPECT_NE(page.find("   │ 1│     3.000x 1.700x 7.346  │"), std::string::npos) << page;
}

TEST_F(WeightGivenBlockTest, ABlockAboveTheWaterHasNoBuoyancy) {
  g_water_unit_weight = 10.1;
  set_given_block(720.0, 30.0, 3.0, 2.5, 5.5, -2.50, 7.85, -1.30);
  g_block_loads[4].half[BUOYANCY_HALF] = LoadSum{9.0, 1.0, 2.0, 3.0, 4.0, 5.0};
  g_rwl = -2.50;  // at the bottom
  EXPECT_EQ(page_list_of([](std::FILE* l) {
              EXPECT_EQ(compute_weight_given_block_load(4, l, 1), -1);
            }),
            "$0  FKSH_004.PFM\n");
  EXPECT_EQ(read_file("FKSH_004.PFM"), "FKSH_004.PFM\n2\n\n    《E:防舷材》 浮力は作用しない\n");
  expect_half(g_block_loads[4].half[BUOYANCY_HALF], 0.0, 1.0, 2.0, 3.0, 4.0);
  // The unit weights are stored on this call too.
  EXPECT_NEAR(g_blocks[4].unit_weight[0], 17.455, 1e-9);
}

TEST_F(WeightGivenBlockTest, WeightIsTheGivenWeightPerMetreAndBuoyancyTheWaterDisplaced) {
  // Wg 240, V 8, box 2 × 2 × 2.5 (10 m³), γw 10.0: γ = 24.000, γ' = (240 −
  // 80) / 10 = 16.000. Weight 2 × 2 × 24 = 96.000 (= 240 / 2.5). R.W.L. 0.5
  // above the bottom: 2 × 0.5 × 8 = 8.000 (= 10 × 8 / 2.5 × 0.5 / 2).
  g_water_unit_weight = 10.0;
  set_given_block(240.0, 8.0, 2.0, 2.0, 2.5, 0.0, 1.0, 1.0);
  g_rwl = 0.5;
  page_list_of([](std::FILE* l) {
    compute_weight_given_block_load(4, l, 0);
    compute_weight_given_block_load(4, l, 1);
  });
  EXPECT_NEAR(g_blocks[4].unit_weight[0], 24.0, 1e-9);
  EXPECT_NEAR(g_blocks[4].unit_weight[1], 16.0, 1e-9);
  EXPECT_NEAR(g_block_loads[4].half[WEIGHT_HALF].w, 96.000, 1e-9);
  EXPECT_NEAR(g_block_loads[4].half[BUOYANCY_HALF].w, 8.000, 1e-9);
}

}  // namespace
