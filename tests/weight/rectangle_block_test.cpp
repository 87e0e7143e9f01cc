#include "weight/rectangle_block.h"

#include <gtest/gtest.h>

#include <string>

#include "model/design_model.h"
#include "tests/support/file_text.h"
#include "tests/weight/weight_step_test.h"
#include "weight/block_loads.h"

namespace {

class RectangleBlockTest : public WeightStepTest {};

struct RectangleCase {
  const char* label;
  double width, height, origin_x, origin_y;
  double gamma, gamma_submerged, gamma_saturated;
  double rwl;
  int weight_rows;
  LoadSum weight;       // W, xG, yG, ΣW·x, ΣW·y
  bool buoyant;
  LoadSum buoyancy;     // W, xG, yG, ΣW·x, ΣW·y (one row)
};

// Every value worked out from the slices (rounded to 0.001, halves to even):
// W = rnd(b·h·γe), x = rnd(B/2 + origin x), y = rnd(bottom + h/2) (the upper
// of two slices from R.W.L.), W·x = rnd(W·x), W·y = rnd(W·y).
const RectangleCase RECTANGLE_CASES[] = {
    // B 9.85, H 1.85 from 1.50 to 3.35, γ = γsat 22.6: R.W.L. below the
    // bottom, one slice 9.85 × 1.85 × 22.6 = 411.8285 -> 411.828 (tie to even;
    // printf would give 411.829); x = 4.925 + 1.075 = 6.000, y = 1.5 + 0.925
    // = 2.425; W·x = 2470.968, W·y = 998.6829 -> 998.683; yG = 998.683 /
    // 411.828 = 2.4250007 -> 2.425. No buoyancy.
    {"below the bottom, one unit weight", 9.85, 1.85, 1.075, 1.50, 22.6, 12.5, 22.6, 0.60, 1,
     {411.828, 6.000, 2.425, 2470.968, 998.683, 0}, false, {}},
    // R.W.L. 1.80 inside the block but γ = γsat: the same single slice.
    // Buoyancy: h = 0.30, γsat − γ' = 10.1: 9.85 × 0.3 × 10.1 = 29.8455 ->
    // 29.846 (tie to even); y = 1.5 + 0.15 = 1.650; U·x = 29.846 × 6 =
    // 179.076; U·y = 29.846 × 1.65 = 49.2459 -> 49.246.
    {"inside, one unit weight", 9.85, 1.85, 1.075, 1.50, 22.6, 12.5, 22.6, 1.80, 1,
     {411.828, 6.000, 2.425, 2470.968, 998.683, 0}, true, {29.846, 6.000, 1.650, 179.076, 49.246, 0}},
    // B 3.05, H 3.50 from −2.50 to 1.00, γ 18, γsat 20, γ' 10, R.W.L. 0.60:
    // upper 3.05 × 0.4 × 18 = 21.960 at y 0.6 + 0.2 = 0.800, lower 3.05 × 3.1
    // × 20 = 189.100 at −2.5 + 1.55 = −0.950; x = 1.525 + 0.45 = 1.975.
    // W·x: 43.371 + 373.4725 -> 373.472 = 416.843; W·y: 17.568 − 179.645 =
    // −162.077; W = 211.060, xG = 416.843 / 211.06 = 1.97500 -> 1.975,
    // yG = −162.077 / 211.06 = −0.76792 -> −0.768.
    // Buoyancy: h 3.1, γe 10: 94.550 at y −0.950; U·x = 186.73625 -> 186.736,
    // U·y = −89.8225 -> −89.822 (tie to even).
    {"inside, two unit weights", 3.05, 3.50, 0.45, -2.50, 18.0, 10.0, 20.0, 0.60, 2,
     {211.060, 1.975, -0.768, 416.843, -162.077, 0}, true,
     {94.550, 1.975, -0.950, 186.736, -89.822, 0}},
    // R.W.L. 1.00 exactly at the top: two slices, the upper of height 0
    // (W 0.000 at y 1.000), the lower 3.05 × 3.5 × 20 = 213.500 at −0.750;
    // W·x = 421.6625 -> 421.662, W·y = −160.125; xG = 421.662 / 213.5 =
    // 1.974997 -> 1.975. Buoyancy of the whole block: 3.05 × 3.5 × 10 =
    // 106.750 at −0.750; U·x = 210.83125 -> 210.831, U·y = −80.0625 -> −80.062.
    {"at the top", 3.05, 3.50, 0.45, -2.50, 18.0, 10.0, 20.0, 1.00, 2,
     {213.500, 1.975, -0.750, 421.662, -160.125, 0}, true,
     {106.750, 1.975, -0.750, 210.831, -80.062, 0}},
    // R.W.L. above the top (strictly): one slice with γsat, 213.500.
    {"above the top", 3.05, 3.50, 0.45, -2.50, 18.0, 10.0, 20.0, 1.50, 1,
     {213.500, 1.975, -0.750, 421.662, -160.125, 0}, true,
     {106.750, 1.975, -0.750, 210.831, -80.062, 0}},
    // R.W.L. at the bottom: one slice with γ, 3.05 × 3.5 × 18 = 192.150;
    // W·x = 379.49625 -> 379.496, W·y = −144.1125 -> −144.112; no buoyancy.
    {"at the bottom", 3.05, 3.50, 0.45, -2.50, 18.0, 10.0, 20.0, -2.50, 1,
     {192.150, 1.975, -0.750, 379.496, -144.112, 0}, false, {}},
    // γ and γsat 0.00004 apart with R.W.L. inside: one slice of the whole
    // height with γ: 3.05 × 3.5 × 20.00004 = 213.500427 -> 213.500.
    {"unit weights within 0.0001", 3.05, 3.50, 0.45, -2.50, 20.00004, 10.0, 20.0, 0.60, 1,
     {213.500, 1.975, -0.750, 421.662, -160.125, 0}, true,
     {94.550, 1.975, -0.950, 186.736, -89.822, 0}},
    // The block 2.0 × 3.0 on level 0, γ 23, γsat 24, γ' 14, R.W.L. 1.0:
    // 2 × 2 × 23 = 92.000 at y 2.000 and 2 × 1 × 24 = 48.000 at 0.500, x 1.000;
    // W 140.000, W·y 184 + 24 = 208 -> yG 1.4857 -> 1.486. Buoyancy 2 × 1 × 10
    // = 20.000 at 0.500.
    {"two slices of the worked example", 2.0, 3.0, 0.0, 0.0, 23.0, 14.0, 24.0, 1.0, 2,
     {140.000, 1.000, 1.486, 140.000, 208.000, 0}, true, {20.000, 1.000, 0.500, 20.000, 10.000, 0}},
};

TEST_F(RectangleBlockTest, WeighsTheSlicesAndTheSubmergedPart) {
  for (const RectangleCase& c : RECTANGLE_CASES) {
    SCOPED_TRACE(c.label);
    set_rectangle_block(1, 1, "方塊", c.width, c.height, c.origin_x, c.origin_y, c.gamma,
                        c.gamma_submerged, c.gamma_saturated);
    g_rwl = c.rwl;
    g_block_loads[1].half[BUOYANCY_HALF].sum_v = 7.0;  // never touched

    const std::string list = page_list_of([](std::FILE* l) {
      EXPECT_EQ(compute_rectangle_weight(1, l), 0);
    });
    EXPECT_EQ(list, "$0  BKNI_001.PFM\n");
    expect_half(g_block_loads[1].half[WEIGHT_HALF], c.weight.w, c.weight.x_g, c.weight.y_g,
                c.weight.sum_wx, c.weight.sum_wy);
    // Line 2: two lines a slice and nine others.
    const std::string page = read_file("BKNI_001.PFM");
    EXPECT_EQ(page.substr(0, page.find('\n', 13) + 1),
              "BKNI_001.PFM\n" + std::to_string(2 * c.weight_rows + 9) + "\n");

    const int answer = c.buoyant ? 0 : -1;
    const std::string buoyancy_list = page_list_of([answer](std::FILE* l) {
      EXPECT_EQ(compute_rectangle_buoyancy(1, l), answer);
    });
    EXPECT_EQ(buoyancy_list, "$0  FKNI_001.PFM\n");
    if (c.buoyant)
      expect_half(g_block_loads[1].half[BUOYANCY_HALF], c.buoyancy.w, c.buoyancy.x_g,
                  c.buoyancy.y_g, c.buoyancy.sum_wx, c.buoyancy.sum_wy);
    else
      EXPECT_EQ(g_block_loads[1].half[BUOYANCY_HALF].w, 0.0);
    EXPECT_EQ(g_block_loads[1].half[BUOYANCY_HALF].sum_v, 7.0);
  }
}

// The rows of the table, the total line and the borders, byte for byte.
const char* const TABLE_HEAD =
    "   ┌─┬─────────────┬────┬────┬─────┬─────┐\n"
    "   │No│     底辺 x 高さ x  γ    │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │\n"
    "   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │\n"
    "   ├─┼─────────────┼────┼────┼─────┼─────┤\n";
const char* const TABLE_SEPARATOR_LINE = "   ├─┼─────────────┼────┼────┼─────┼─────┤\n";
const char* const TABLE_BOTTOM_LINE = "   └─┴─────────────┴────┴────┴─────┴─────┘\n";

TEST_F(RectangleBlockTest, WritesTheWeightPageOfOneSlice) {
  // Slot 1 at report position 1: letter B, page of case 0 "BKNI_001.PFM".
  set_rectangle_block(1, 1, "方塊", 9.85, 1.85, 1.075, 1.50, 22.6, 12.5, 22.6);
  g_rwl = 0.60;
  page_list_of([](std::FILE* l) { compute_rectangle_weight(1, l); });
  EXPECT_EQ(read_file("BKNI_001.PFM"),
            std::string("BKNI_001.PFM\n"
                        "11\n"
                        "\n"
                        "    《B:方塊》 \n") +
                TABLE_HEAD +
                "   │ 1│     9.850x 1.850x22.600  │        │        │          │          │\n"
                "   │  │                =  411.828│   6.000│   2.425│  2470.968│   998.683│\n" +
                TABLE_SEPARATOR_LINE +
                "   │計│                   411.828│*  6.000│*  2.425│  2470.968│   998.683│\n" +
                TABLE_BOTTOM_LINE);
}

TEST_F(RectangleBlockTest, WritesTheWeightPageOfTwoSlicesAndTheZeroHeightRow) {
  set_rectangle_block(1, 1, "方塊", 3.05, 3.50, 0.45, -2.50, 18.0, 10.0, 20.0);
  g_rwl = 0.60;
  page_list_of([](std::FILE* l) { compute_rectangle_weight(1, l); });
  EXPECT_EQ(read_file("BKNI_001.PFM"),
            std::string("BKNI_001.PFM\n13\n\n    《B:方塊》 \n") + TABLE_HEAD +
                "   │ 1│     3.050x 0.400x18.000  │        │        │          │          │\n"
                "   │  │                =   21.960│   1.975│   0.800│    43.371│    17.568│\n"
                "   │ 2│     3.050x 3.100x20.000  │        │        │          │          │\n"
                "   │  │                =  189.100│   1.975│  -0.950│   373.472│  -179.645│\n" +
                TABLE_SEPARATOR_LINE +
                "   │計│                   211.060│*  1.975│* -0.768│   416.843│  -162.077│\n" +
                TABLE_BOTTOM_LINE);

  // R.W.L. at the top: the upper slice has height 0 and weight 0.
  g_rwl = 1.00;
  page_list_of([](std::FILE* l) { compute_rectangle_weight(1, l); });
  const std::string page = read_file("BKNI_001.PFM");
  EXPECT_NE(page.find("   │ 1│     3.050x 0.000x18.000  │        │        │          │          │\n"
                      "   │  │                =    0.000│   1.975│   1.000│     0.000│     0.000│\n"),
            std::string::npos)
      << page;
}

TEST_F(RectangleBlockTest, WritesTheBuoyancyPageAndTheShortPage) {
  // Buoyancy with "γ-γ'" and γsat − γ' = 10.000; seismic L.W.L. case, digit 1.
  set_case_under_way(0, 0, 1, 0);
  set_rectangle_block(3, 0, "方塊", 3.05, 3.50, 0.45, -2.50, 18.0, 10.0, 20.0);
  g_rwl = 0.60;
  page_list_of([](std::FILE* l) { compute_rectangle_buoyancy(3, l); });
  EXPECT_EQ(read_file("FKNI_103.PFM"),
            std::string("FKNI_103.PFM\n11\n\n    《A:方塊》 \n") +
                "   ┌─┬─────────────┬────┬────┬─────┬─────┐\n"
                "   │No│     底辺 x 高さ x γ-γ' │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │\n"
                "   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │\n"
                "   ├─┼─────────────┼────┼────┼─────┼─────┤\n"
                "   │ 1│     3.050x 3.100x10.000  │        │        │          │          │\n"
                "   │  │                =   94.550│   1.975│  -0.950│   186.736│   -89.822│\n" +
                TABLE_SEPARATOR_LINE +
                "   │計│                    94.550│*  1.975│* -0.950│   186.736│   -89.822│\n" +
                TABLE_BOTTOM_LINE);

  // R.W.L. at the bottom: the short page; only W of the half is reset.
  g_rwl = -2.50;
  EXPECT_EQ(page_list_of([](std::FILE* l) { EXPECT_EQ(compute_rectangle_buoyancy(3, l), -1); }),
            "$0  FKNI_103.PFM\n");
  EXPECT_EQ(read_file("FKNI_103.PFM"), "FKNI_103.PFM\n2\n\n    《A:方塊》 浮力は作用しない\n");
  expect_half(g_block_loads[3].half[BUOYANCY_HALF], 0.0, 1.975, -0.950, 186.736, -89.822);
}

}  // namespace
