#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/weight/l_block_test.h"

namespace {

class LBlockLoadTest : public LBlockTest {};

// Buoyancy by R.W.L. (γ − γ' = 10.1 on the concrete, 20 − 10 = 10 on the fill).
// L1 at 0.50: see the page test (614.548). L1 at 1.50, above the top: the flag-0
// sizes: 88.375 + 79.538 + 12.372 + 22.533 + 18.028 = 220.846, the whole layer one
// group u 4.0 → b 0.5: 53.375 − 1.225 − 2.231 (2.55 × 0.35 × 2.5/2 × 2) − 1.785 =
// 48.134 → 481.340; U 702.186. L1 at −2.00: w = 0.5 + 3 × 1.02 = 3.56 > bw: w 3.05,
// ws = hs = 0 (rows 3, 4 count 0), hl = hu = −2 + 2.5 = 0.5: slab 88.375, wall 1.125 →
// 11.362, upright 3.05 × 0.35 × 0.5 × 2 = 1.0675 → 1.068 → 10.787; the dry 3.0 m
// row only moves the walk down to u 1.0, the wet row 1.0 → 0.5 (lower/haunch):
// (7.625 − 1.068) × 10 = 65.570; U 176.094; N = 8 + 8 + 7 + 2 × 2 = 27.
// L2 adds at 0.50 the haunches (vertical 0.24 → 2.424, across 0.228 → 2.303, along
// 0.07 → 0.707, corner 0.011 → 0.111), footing 1.25 → 12.625 and its haunch 0.156 →
// 1.576, and deducts 0.549 × 10 from the fill: 614.548 + 19.746 − 5.490 = 628.804.
TEST_F(LBlockLoadTest, BuoyancyByWaterLevel) {
  struct LevelCase {
    bool l2;
    double rwl;
    double u, x_g, y_g;
    int lines;
  };
  const LevelCase cases[] = {
      {false, 0.50, 614.548, 1.748, -1.252, 31},
      {false, 1.50, 702.186, 1.748, -1.002, 31},
      {false, -2.00, 176.094, 1.749, -2.501, 27},
      {true, 0.50, 628.804, 1.704, -1.285, 33},
      {true, 1.50, 716.446, 1.709, -1.036, 33},
      {true, -2.00, 190.330, 1.601, -2.517, 29},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.l2 ? "L2 " : "L1 ") << c.rwl);
    if (c.l2) set_l2(0);
    g_rwl = c.rwl;
    EXPECT_EQ(compute(1), "$0  FKVV_000.PFM\n$0  FKVM_000.PFM\n");
    EXPECT_NEAR(half(BUOYANCY_HALF).w, c.u, 1e-9);
    EXPECT_NEAR(half(BUOYANCY_HALF).x_g, c.x_g, 1e-9);
    EXPECT_NEAR(half(BUOYANCY_HALF).y_g, c.y_g, 1e-9);
    EXPECT_EQ(stated_lines(read_file("FKVV_000.PFM")), c.lines);
    EXPECT_EQ(stated_lines(read_file("FKVM_000.PFM")), c.lines);
  }
}

// L2 weight: the members of L1 (524.784) plus vertical haunches 0.2 × 0.2 × 3.5/2 × 4
// = 0.280 → 6.720, across 2.85 × 0.2 × 0.2/2 × 4 = 0.228 → 5.472, along 0.2 × (5 −
// 0.75 × 2) × 0.2/2 = 0.070 → 1.680, corners 0.008/3 × 4 = 0.011 → 0.264, footing
// 0.5 × 5 × 0.5 = 1.250 → 30.000, its haunch 0.25 × 5 × 0.25/2 = 0.156 → 3.744:
// 572.664. Fill above R.W.L. 132.498 − 0.04 × 18 = 131.778; below 815.460 − (0.24 +
// 0.228 + 0.07 + 0.011) × 20 = 804.480. W 1508.922; N = 8 + (12 + 5 + 9) + 6 = 40.
TEST_F(LBlockLoadTest, L2WeightWithFootingAndHaunches) {
  set_l2(0);
  compute(0);
  EXPECT_NEAR(half(WEIGHT_HALF).w, 1508.922, 1e-9);
  EXPECT_NEAR(half(WEIGHT_HALF).x_g, 1.669, 1e-9);
  EXPECT_NEAR(half(WEIGHT_HALF).y_g, -1.094, 1e-9);
  EXPECT_EQ(stated_lines(read_file("BKVV_000.PFM")), 40);
}

// R.W.L. −2.40 is 0.1 above the slab top, within kh 0.2: both fill rows (3.4 m
// above at 18, 0.1 m below at 20) end among the slab haunches. The haunches are
// deducted once, in the lower group: deducting them also from the upper group
// would take another (0.228 + 0.070 + 0.011) × 18 = 5.562 (1424.900).
// Members 572.664; upper group 3.05 × 5 × 3.4 = 51.850
// less U 0.5 × 0.35 × 3.4 × 2 = 1.190, T (3.05 − 0.5) × 0.35 × 2.5/2 × 2 = 2.231,
// R 2.55 × 0.35 × 0.9 × 2 = 1.6065 → 1.606 (hlf = 1.5 − 0.6), V 0.04 × 3.4 = 0.272:
// 46.551 × 18 = 837.918 (row by row: 933.3 − 21.42 − 40.158 − 28.908 − 4.896);
// lower group 0.1 m at 20 (lower/haunch): fill 1.525 → 30.5, U 3.05 × 0.35 × 0.1 × 2
// = 0.2135 → 0.214 → −4.28, V 0.008 → −0.16, X −4.56, Z −1.4, K −0.22: 19.880.
// W 572.664 + 837.918 + 19.880 = 1430.462.
TEST_F(LBlockLoadTest, SlabHaunchesDeductedOnceWhenRwlIsAmongThem) {
  set_l2(0);
  g_rwl = -2.40;
  compute(0);
  EXPECT_NEAR(half(WEIGHT_HALF).w, 1430.462, 1e-9);
  const std::vector<std::string> names = row_names(read_file("BKVV_000.PFM"));
  int across = 0;
  for (const std::string& name : names) across += name == "    水平ハンチ横";
  EXPECT_EQ(across, 1);
}

// R.W.L. −2.80 lies 0.2 above the base, inside the slab (ts 0.5): the slab 0.2 high,
// the footing min(0.5, 0.2) high; the haunch above the footing top is dry; every
// other member count 0. slab 3.5 × 5 × 0.2 = 3.500 → 35.350 at (0.5 + 1.75 − 0.5,
// 0.1 − 3) = (1.750, −2.900); footing 0.5 × 5 × 0.2 = 0.500 → 5.050 at (−0.250,
// −2.900); W·x 61.8625 → 61.862, −1.2625 → −1.262; W·y −102.515, −14.645. The
// footing, last row printed, ends the group. N = 8 + 3 + 2 = 13.
TEST_F(LBlockLoadTest, RwlInsideTheSlab) {
  set_l2(0);
  g_rwl = -2.80;
  compute(1);
  const std::string top = "   ┌────────┬────────────┬─┬────┬────┬─────┐\n";
  EXPECT_EQ(read_file("FKVV_000.PFM"),
            "FKVV_000.PFM\n13\n\n"
            "    《A:L型》 重量の算定\n" + top +
                "   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │ γ－γ'│    Ｗ    │\n"
                "   │                │                        │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │\n"
                "   ├────────┼────────────┼─┼────┼────┼─────┤\n"
                "   │底  版          │ 3.500x 5.000x 0.200    │ 1│   3.500│  10.100│    35.350│\n"
                "   │フーチング      │ 0.500x 5.000x 0.200    │ 1│   0.500│  10.100│     5.050│\n"
                "   ├────────┼────────────┴─┼────┼────┼─────┤\n"
                "   │    小  計      │                            │   4.000│        │    40.400│\n"
                "   ├────────┼──────────────┼────┼────┼─────┤\n"
                "   │    合  計      │                            │   4.000│        │    40.400│\n"
                "   └────────┴──────────────┴────┴────┴─────┘\n");
  const std::string rule = "   ├────────┼─────┼────┼────┼──────┼──────┤\n";
  EXPECT_EQ(read_file("FKVM_000.PFM"),
            "FKVM_000.PFM\n13\n\n"
            "    《A:L型》 重心の算定\n"
            "   ┌────────┬─────┬────┬────┬──────┬──────┐\n"
            "   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │\n"
            "   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │\n" +
                rule +
                "   │底  版          │    35.350│   1.750│  -2.900│      61.862│    -102.515│\n"
                "   │フーチング      │     5.050│  -0.250│  -2.900│      -1.262│     -14.645│\n" +
                rule +
                "   │    小  計      │    40.400│*  1.500│* -2.900│      60.600│    -117.160│\n" +
                rule +
                "   │    合  計      │    40.400│*  1.500│* -2.900│      60.600│    -117.160│\n"
                "   └────────┴─────┴────┴────┴──────┴──────┘\n");
  expect_half(half(BUOYANCY_HALF), 40.400, 1.500, -2.900, 60.600, -117.160);
}

// With tf 0.2 and R.W.L. −2.70 (0.3 above the base) the footing haunch is under
// water 0.1 of its 0.25: the triangle 0.1 × 5 × 0.1/2 = 0.025 → 0.2525 → 0.252 at
// (0.5 − 0.15 − 0.1/3 − 0.5 = −0.183, 0.2 + 0.1/3 − 3 = −2.767) and, without a name,
// the rectangle under the dry part 0.15 × 5 × 0.1 = 0.075 → 0.7575 → 0.758 at
// (0.5 − 0.075 − 0.5 = −0.075, −2.750; W·y 0.758 × −2.75 = −2.0845, half to even
// −2.084): the trapezoid 0.02 m² × 5 × 10.1 = 1.010.
// Slab 3.5 × 5 × 0.3 = 5.25 → 53.025, footing 0.5 → 5.050: U 59.085. The rectangle,
// last printed, ends the group: N = 8 + 5 + 2 = 15.
TEST_F(LBlockLoadTest, RwlInsideTheSlabCutsTheFootingHaunch) {
  set_l2(0);
  g_blocks[0].l_block.dimensions[L_FOOTING_THICKNESS] = 0.2;
  g_rwl = -2.70;
  compute(1);
  const std::string volume = read_file("FKVV_000.PFM");
  EXPECT_TRUE(has_line(volume,
      "   │フーチングハンチ│ 0.100x 5.000x 0.100x1/2│ 1│   0.025│  10.100│     0.252│"));
  EXPECT_TRUE(has_line(volume,
      "   │                │ 0.150x 5.000x 0.100    │ 1│   0.075│  10.100│     0.758│\n"
      "   ├────────┼────────────┴─┼────┼────┼─────┤"));
  EXPECT_EQ(stated_lines(volume), 15);
  const std::string centroid = read_file("FKVM_000.PFM");
  EXPECT_TRUE(has_line(centroid,
      "   │フーチングハンチ│     0.252│  -0.183│  -2.767│      -0.046│      -0.697│"));
  EXPECT_TRUE(has_line(centroid,
      "   │                │     0.758│  -0.075│  -2.750│      -0.057│      -2.084│"));
  EXPECT_NEAR(half(BUOYANCY_HALF).w, 59.085, 1e-9);
}

// KESON 1 puts the corner haunches 5/8 kh across and 3/8 kh up: (0.5 + 0.45 + 0.125
// − 0.5, 0.5 + 0.075 − 3) = (0.575, −2.425); KESON 0 a third: (0.517, −2.433). Only
// those rows, the subtotals of their groups and the total move.
TEST_F(LBlockLoadTest, KesonMovesOnlyTheCornerHaunches) {
  set_l2(0);
  compute(0);
  const std::string volume = read_file("BKVV_000.PFM");
  const std::vector<std::string> by_thirds_8 = lines_of(read_file("BKVM_000.PFM"));
  g_option_keson = 0;
  compute(0);
  EXPECT_EQ(read_file("BKVV_000.PFM"), volume);
  const std::vector<std::string> by_thirds = lines_of(read_file("BKVM_000.PFM"));
  ASSERT_EQ(by_thirds.size(), by_thirds_8.size());
  std::vector<std::string> moved;
  for (std::size_t i = 0; i < by_thirds.size(); ++i)
    if (by_thirds[i] != by_thirds_8[i]) moved.push_back(by_thirds[i]);
  ASSERT_EQ(moved.size(), 5u);
  // 0.011 × 24 = 0.264: W·x 0.264 × 0.517 = 0.136, W·y 0.264 × −2.433 = −0.642; in
  // the fill 0.011 × 20 = 0.220: 0.114, −0.535.
  EXPECT_EQ(moved[0], "   │隅角部ハンチ    │     0.264│   0.517│  -2.433│       0.136│      -0.642│");
  EXPECT_EQ(moved[2], "   │    隅角部ハンチ│    -0.220│   0.517│  -2.433│      -0.114│       0.535│");
  for (const std::string& line : by_thirds_8) {
    if (line.find("隅角部ハンチ    │") == std::string::npos) continue;
    EXPECT_EQ(line, "   │隅角部ハンチ    │     0.264│   0.575│  -2.425│       0.152│      -0.640│");
  }
}

// Four layers on L2 over every zone pair (zs 1.5, zh 0.7), R.W.L. below the block:
// A 4.0 → 3.5 sloped/sloped, B 3.5 → 1.0 sloped/middle, C 1.0 → 0.8 lower/middle,
// D 0.8 → 0.5 lower/haunch (sloped/haunch: L1's lower group in the page test).
// B: wu 1.010, wb = 0.5 + 3 × 1.02 = 3.56 → 3.05, hsf 2.0, hlf 0.5: T 2.04 × 0.35 ×
// 2.0/2 × 2 = 1.428 → × 18 = 25.704, R 2.04 × 0.35 × 0.5 × 2 = 0.714 → 12.852.
// C: U full width 3.05 × 0.35 × 0.2 × 2 = 0.427 → 7.686.
TEST_F(LBlockLoadTest, FillGroupsByZonePair) {
  set_l2(0);
  LBlockLayout& b = g_blocks[0].l_block;
  b.part_count = 4;
  set_layer(b, 0, "A", 0.5, 20.0, 18.0, 10.0);
  set_layer(b, 1, "B", 2.5, 20.0, 18.0, 10.0);
  set_layer(b, 2, "C", 0.2, 20.0, 18.0, 10.0);
  set_layer(b, 3, "D", 0.3, 20.0, 18.0, 10.0);
  g_rwl = -5.0;
  compute(0);
  const std::string volume = read_file("BKVV_000.PFM");
  const std::vector<std::string> names = row_names(volume);
  // Two head lines, 11 member rows and their subtotal, the groups, the total.
  const std::vector<std::string> fill(names.begin() + 14, names.end() - 1);
  const std::string sub = "    小  計      ";
  const std::vector<std::string> expected = {
      "A               ", "      扶壁   縦 ", "      扶壁  三角", "      垂直ハンチ", sub,
      "B               ", "      扶壁   縦 ", "      扶壁  三角", "      扶壁   横 ",
      "      垂直ハンチ", sub,
      "C               ", "      扶壁   縦 ", "      垂直ハンチ", sub,
      "D               ", "      扶壁   縦 ", "      垂直ハンチ", "    水平ハンチ横",
      "    水平ハンチ縦", "    隅角部ハンチ", sub};
  EXPECT_EQ(fill, expected);
  EXPECT_TRUE(has_line(volume,
      "   │      扶壁  三角│ 2.040x 0.350x 2.000x1/2│ 2│  -1.428│  18.000│   -25.704│"));
  EXPECT_TRUE(has_line(volume,
      "   │      扶壁   横 │ 2.040x 0.350x 0.500x1/1│ 2│  -0.714│  18.000│   -12.852│"));
  EXPECT_TRUE(has_line(volume,
      "   │      扶壁   縦 │ 3.050x 0.350x 0.200x1/1│ 2│  -0.427│  18.000│    -7.686│"));
}

// Code 2: the haunch spans the projection, 0.5 × 5 × 0.25/2 = 0.3125 → 0.312 → 7.488
// at (2 × 0.5/3 − 0.5 = −0.167, 0.5 + 0.25/3 − 3 = −2.417). Another code (9): a
// footing as code 1 and a haunch 0 wide at x 0 − 0.5, printed with V 0.
TEST_F(LBlockLoadTest, FootingHaunchByShapeCode) {
  set_l2(0);
  g_blocks[0].shape_code = 2;
  compute(0);
  EXPECT_TRUE(has_line(read_file("BKVV_000.PFM"),
      "   │フーチングハンチ│ 0.500x 5.000x 0.250x1/2│ 1│   0.312│  24.000│     7.488│"));
  EXPECT_TRUE(has_line(read_file("BKVM_000.PFM"),
      "   │フーチングハンチ│     7.488│  -0.167│  -2.417│      -1.250│     -18.098│"));
  g_blocks[0].shape_code = 9;
  compute(0);
  EXPECT_TRUE(has_line(read_file("BKVV_000.PFM"),
      "   │フーチング      │ 0.500x 5.000x 0.500    │ 1│   1.250│  24.000│    30.000│"));
  EXPECT_TRUE(has_line(read_file("BKVV_000.PFM"),
      "   │フーチングハンチ│ 0.000x 5.000x 0.250x1/2│ 1│   0.000│  24.000│     0.000│"));
  EXPECT_TRUE(has_line(read_file("BKVM_000.PFM"),
      "   │フーチングハンチ│     0.000│  -0.500│  -2.417│       0.000│       0.000│"));
}

// The base at R.W.L.: the short page, W of the buoyancy half 0, the rest kept.
TEST_F(LBlockLoadTest, NoBuoyancyWithTheBaseAtRwl) {
  g_rwl = -3.0;
  g_block_loads[0].half[BUOYANCY_HALF] = {12.0, 1.0, 2.0, 12.0, 24.0, 5.0};
  EXPECT_EQ(compute(1, -1), "$0  FKLB_000.PFM\n");
  EXPECT_EQ(read_file("FKLB_000.PFM"), "FKLB_000.PFM\n2\n\n    《A:L型》 浮力は作用しない\n");
  expect_half(half(BUOYANCY_HALF), 0.0, 1.0, 2.0, 12.0, 24.0);
  EXPECT_FALSE(file_exists("FKVV_000.PFM"));
}

// A buttress without a sloped part (hb = hw = 3.5, sh 0) is bw wide throughout.
// Weight: rows 2 to 4 as given (bt 0.5 upright, the 2.55 × 3.5 part below, a
// triangle 0 high): 210 + 189 + 29.4 + 0 + 6.2475 → 6.248 → 149.952 = 578.352; the
// fill groups deduct bw: (7.625 − 1.0675 → 1.068) at 18 = 118.026, (45.75 − 6.405)
// at 20 = 786.900: W 1483.278. Buoyancy at 0.50: w = bw, ws = hs = 0 (rows 3, 4
// count 0), hl = min(3.5, 0.5 + 2.5) = 3.0: 88.375 + 68.175 + 6.405 × 10.1 = 64.6905
// → 64.690, fill (45.75 − 6.405) × 10 = 393.450: U 614.690.
TEST_F(LBlockLoadTest, ButtressWithoutSlopedPart) {
  g_blocks[0].l_block.dimensions[L_BUTTRESS_LOWER] = 3.5;
  compute(0);
  EXPECT_NEAR(half(WEIGHT_HALF).w, 1483.278, 1e-9);
  compute(1);
  EXPECT_NEAR(half(BUOYANCY_HALF).w, 614.690, 1e-9);
  for (const char* page : {"BKVV_000.PFM", "BKVM_000.PFM", "FKVV_000.PFM", "FKVM_000.PFM"})
    EXPECT_EQ(read_file(page).find("nan"), std::string::npos) << page;
  EXPECT_EQ(read_file("FKVV_000.PFM").find("扶  壁  （三角）"), std::string::npos);
}

// Eight layers of 0.3 m in the sloped zone (4.0 → 1.6) make 12 member rows and
// 8 groups of 5 rows: 52 rows, more than the 50 of the fixed table. N = 8 + (12 +
// 40) printed + (2 + 16) marked = 78, and every group is on the page.
TEST_F(LBlockLoadTest, TableGrowsBeyondFiftyRows) {
  set_l2(0);
  LBlockLayout& b = g_blocks[0].l_block;
  b.part_count = 8;
  for (int i = 0; i < 8; ++i) set_layer(b, i, "中詰石", 0.3, 20.0, 18.0, 10.0);
  g_rwl = -5.0;
  compute(0);
  const std::string volume = read_file("BKVV_000.PFM");
  EXPECT_EQ(stated_lines(volume), 78);
  const std::vector<std::string> names = row_names(volume);
  EXPECT_EQ(names.size(), 2u + 52u + 1u);  // with the head lines and the total
  // 3.05 × 5 × 0.3 = 4.575 → × 18 = 82.350 in each group.
  int fills = 0;
  for (const std::string& line : lines_of(volume))
    fills += line.find("│中詰石          │ 3.050x 5.000x 0.300    │ 1│   4.575│  18.000│    82.350│") !=
             std::string::npos;
  EXPECT_EQ(fills, 8);
}

}  // namespace
