#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/weight/l_block_test.h"
#include "weight/inclined_l_block.h"
#include "weight/inclined_l_block_geometry.h"

namespace {

// IL: the block L1 with an inclined front wall (shape code 3) in slot 0: H 4.0,
// ts 0.5, hv 1.5, ac 0.5, Bs 3.5, tw 0.5, e 0.5, bc 0.5, L 5.0, tb 0.35, two
// buttresses, kh 0.2, origin (0, −3.0), γ 24.0, γ' 13.9; fill "中詰石" 3.0 m (20,
// 18, 10); R.W.L. 0.50 (local 3.5).
//
// θ = atan2(0.5, 2.5) = 0.197396 (cos 0.980581, sin 0.196116, tan 0.2);
// P3 = (0.5 + 0.5 × 0.980581, 4 − 0.5 × 0.196116) = (0.990290, 3.901942);
// P4 = (0.5 + 0.7 × 0.980581, 4 − 0.7 × 0.196116) = (1.186406, 3.862719) = y4;
// P11 = (0.990290 − 0.2 × 3.401942, 0.5) = (0.309902, 0.5);
// P14 = (0.990290 − 0.196116 × 0.04, 3.901942 − 0.980581 × 0.04) = (0.982446, 3.862719);
// y16 = 3.862719 − 0.5 = 3.362719.
class InclinedLBlockTest : public LBlockTest {
 protected:
  void SetUp() override {
    LBlockTest::SetUp();
    set_il();
  }

  static void set_il() {
    WallBlock& block = g_blocks[0];
    block.shape_code = 3;
    double* d = block.l_block.dimensions;
    d[IL_VERTICAL_FACE] = 1.5;
    d[IL_CHAMFER_HEIGHT] = 0.5;
    d[L_FRONT_WALL] = 0.5;
    d[IL_FACE_SETBACK] = 0.5;
    d[IL_CHAMFER_WIDTH] = 0.5;
    d[L_HAUNCH] = 0.2;
    block.l_block.part_values[FILL_THICKNESS][0] = 3.0;
  }

  // Field `k` of a comma-separated line.
  static std::string field(const std::string& line, int k) {
    std::size_t from = 0;
    for (int i = 0; i < k; ++i) from = line.find(',', from) + 1;
    return line.substr(from, line.find(',', from) - from);
  }

  // The trace line of member row `row` (0..16).
  static std::string trace_member(int row) {
    return lines_of(read_file(INCLINED_L_TRACE_FILE))[45 + row];
  }

  // The names of the printed rows of the volume page.
  static std::vector<std::string> printed_names(const std::string& page) {
    const std::vector<std::string> names = row_names(page);
    return std::vector<std::string>(names.begin() + 2, names.end() - 1);
  }
};

TEST_F(InclinedLBlockTest, ConstructionPoints) {
  const InclinedLGeometry g = inclined_l_geometry(g_blocks[0].l_block);
  EXPECT_NEAR(g.theta, 0.197396, 1e-6);
  const struct { int p; double x, y; } points[] = {
      {P_BACK_TOP, 0.990290, 3.901942},   {P_HAUNCH_TOP, 1.186406, 3.862719},
      {P_BACK_FACE_SLAB, 0.309902, 0.5},  {P_BUTTRESS_TOP, 0.982446, 3.862719},
      {P_CHAMFER_TOP, 3.0, 3.862719},     {P_CHAMFER_BOTTOM, 3.5, 3.362719},
      {P_WATER_FACE, 0.0, 0.0},
  };
  for (const auto& p : points) {
    SCOPED_TRACE(p.p);
    EXPECT_NEAR(g.x[p.p], p.x, 1e-6);
    EXPECT_NEAR(g.y[p.p], p.y, 1e-6);
  }
  // wh[5] = |P1 P13|, P13 = (0.5 − 0.196116 × 0.1, 4 − 0.980581 × 0.1) = (0.480388,
  // 3.901942): sqrt(0.480388² + 2.401942²) = 2.449510; wb[4] = (3.5 − 0.309902) −
  // (0.982446 − 0.309902) = 2.517554; wb[7] = |x10 − x11| = 0.2 / 0.980581 = 0.203961.
  EXPECT_NEAR(g.wh[5], 2.449510, 1e-6);
  EXPECT_NEAR(g.wb[4], 2.517554, 1e-6);
  EXPECT_NEAR(g.wb[7], 0.203961, 1e-6);
}

// The volume of every row is formed from sizes rounded to 0.001: front wall 1 is
// 0.5 × 5 × 2.4495 → 2.450 × (5 × 0.5) = 6.125 (6.124 from the sizes as they are);
// the buttress rectangle 3.363 × (0.35 × 2.018) × 2 = 4.7505738 → 4.751 (4.749).
// Members 24.282 / 582.768, fill above R.W.L. (0.362719 m) 72.684, below (3.0 m,
// the last layer keeping its thickness though it ends on the slab) 734.440:
// W 1389.892; N = 8 + (17 + 7 + 12) + 6 = 50.
TEST_F(InclinedLBlockTest, WeightFromRoundedSizes) {
  EXPECT_EQ(compute(0), "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n");
  const std::string volume = read_file("BKVV_000.PFM");
  EXPECT_NE(volume.find("   │前  壁  １      │ 0.500x 5.000x 2.450    │ 1│   6.125│  24.000│   147.000│\n"),
            std::string::npos);
  EXPECT_NE(volume.find("   │扶  壁  四角    │ 2.018x 0.350x 3.363    │ 2│   4.751│  24.000│   114.024│\n"),
            std::string::npos);
  EXPECT_NE(volume.find("│                            │  24.282│        │   582.768│"), std::string::npos);
  EXPECT_NEAR(half(WEIGHT_HALF).w, 1389.892, 1e-9);
  EXPECT_NEAR(half(WEIGHT_HALF).x_g, 1.781, 1e-9);
  EXPECT_NEAR(half(WEIGHT_HALF).y_g, -1.149, 1e-9);
  EXPECT_EQ(stated_lines(volume), 50);
}

// Both weight pages of IL row by row, so that the centroid of every member
// and fill row is pinned, also of the small rows that the block's xG cannot
// show. Sizes are printed and multiplied rounded to 0.001; x, y in section
// coordinates (y0 = −3); cos θ 0.980581, sin θ 0.196116, tan θ 0.2.
// Further points: x10 = 0.513863, x12 = 0.553863 (haunch line at 0.5 and
// 0.7); wh[6] = |P3 P14| = 0.04, wh[8] = y4 − ts = 3.362719, wh[11] = y4 −
// ac − ts = 2.862719; wb[3] = x14 − x11 = 0.672544, wb[5] = 3.5 − x12 =
// 2.946137, wb[6] = 0.04, wb[7] = 0.2/cos θ = 0.203961, wb[8] = x11.
// Members, γ 24:
//   0  0.5 × 5 × 2.450 = 6.125 → 147.000 at (x3/2 = 0.495145, (3.901942 + 1.5)/2 − 3
//      = −0.299029): W·x 72.765, W·y −43.953
//   1  0.5 × 5 × 0.1/2 = 0.125 → 3.000 at (0.990290 − 0.326860 − 0.006537 = 0.656893,
//      3.901942 − 0.032686 + 0.065372 − 3 = 0.934628): 1.971, 2.805
//   2  0.310 × 5 × 1.0/2 = 0.775 → 18.600 at (0.309902/3 = 0.103, 0.5 + 1/3 − 3 =
//      −2.167): 1.9158 → 1.916, −40.3062 → −40.306
//   3  tw/cos θ 0.509902 → 0.510 × 5 × 1.0/2 = 1.275 → 30.600 at ((0.509902 +
//      0.309902)/3 = 0.273, 0.5 + 2/3 − 3 = −1.833): 8.3538 → 8.354, −56.0898 → −56.090
//   4  3.5 × 5 × 0.5 = 8.750 → 210.000 at (1.750, −2.750): 367.500, −577.500
//   5  wb[4] − bc = 2.017554 → 2.018: 3.363 × (0.35 × 2.018) × 2 = 4.7505738 → 4.751 →
//      114.024 at (0.982446 + 1.008777 = 1.991, 0.5 + 1.681359 − 3 = −0.819):
//      227.021784 → 227.022, −93.385656 → −93.386
//   6  3.363 × (0.35 × 0.673)/2 × 2 = 0.7921465 → 0.792 → 19.008 at (0.309902 +
//      0.448363 = 0.758, 0.5 + 1.120906 − 3 = −1.379): 14.408, −26.212
//   7  0.040 × (0.35 × 0.2)/2 × 2 = 0.0028 → 0.003 → 0.072 at (1.186406 − 0.130744 −
//      0.002615 = 1.053047, 3.862719 − 0.013074 + 0.026149 − 3 = 0.875794): 0.0758 →
//      0.076, 0.0631 → 0.063
//   8  0.5 × (0.35 × 0.5)/2 × 2 = 0.0875 → 0.088 (tie, to even) → 2.112 at (3.5 − 1/3
//      = 3.167, 0.5 + 2.862719 + 1/6 − 3 = 0.529): 6.6887 → 6.689, 1.1172 → 1.117
//   9  2.863 × (0.35 × 0.5) × 2 = 1.00205 → 1.002 → 24.048 at (3.250, 0.5 + 1.431359
//      − 3 = −1.069): 78.156, −25.7073 → −25.707
//  10  3.363 × (0.2 × 0.204)/2 × 4 = 0.2744 → 0.274 → 6.576 at (0.309902 + 0.067987 +
//      0.336272 = 0.714, −0.819): 4.6953 → 4.695, −5.3857 → −5.386
//  11  0.040 × (0.2 × 0.2)/3 × 4 = 0.00213 → 0.002 → 0.048 at (1.186406 − 0.147087 −
//      0.002942 = 1.036377, 3.862719 − 0.014709 + 0.029417 − 3 = 0.877427): 0.0497 →
//      0.050, 0.0421 → 0.042
//  12  0.2 × (0.2 × 2.946)/2 × 4 = 0.23568 → 0.236 → 5.664 at (0.553863 + 1.473069 =
//      2.027, 0.5 + 0.2/3 − 3 = −2.433): 11.4809 → 11.481, −13.7805 → −13.781
//  13  0.2 × (0.2 × 0.04)/3 × 4 = 0.00213 → 0.002 → 0.048 at (0.513863 + 0.025 = 0.539,
//      0.5 + 0.05 − 3 = −2.450): 0.0259 → 0.026, −0.1176 → −0.118
//  14  0.2 × (3.5 × 0.204)/2 = 0.0714 → 0.071 → 1.704 at (0.309902 + (0.04 +
//      0.203961)/3 = 0.391, −2.433): 0.6663 → 0.666, −4.1458 → −4.146
//  15  0.2 × (0.2 × 0.204)/3 × 4 = 0.01088 → 0.011 → 0.264 at (0.309902 + 0.127476 +
//      0.015 = 0.452, 0.5 + 0.075 − 3 = −2.425): 0.1193 → 0.119, −0.6402 → −0.640
//  subtotal 24.282, 582.768, ΣW·x 795.894 → 1.36571 → 1.366, ΣW·y −883.198 → −1.516.
// Fill above R.W.L. (γ 18), u = y4 3.862719 down to b = 3.5, t 0.362719 → 0.363;
// back face at 3.5: 0.309902 + 0.2 × 3.0 = 0.909902; chamfer at 3.5: 3.0 + 0.362719
// = 3.362719:
//   sloped   0.982446 − 0.909902 = 0.072544 → 0.073: 0.363 × (5 × 0.073)/2 = 0.06625 →
//            0.066 → 1.188 at (0.909902 + 0.048363 = 0.958, 3.5 + 0.120906 − 3 =
//            0.621): 1.1381 → 1.138, 0.7377 → 0.738
//   rest     3.5 − 0.982446 = 2.517554 → 2.518: 0.363 × 12.59 = 4.57017 → 4.570 →
//            82.260 at (0.982446 + 1.258777 = 2.241, 0.681): 184.3447 → 184.345,
//            56.0191 → 56.019
//   slope    0.363 × (0.35 × 0.073)/2 × 2 = 0.00927 → −0.009 → −0.162 at (0.958,
//            0.621): −0.155, −0.101
//   body     3.0 − 0.982446 = 2.017554: 0.363 × 0.7063 × 2 = 0.51277 → −0.513 →
//            −9.234 at (1.991, 0.681): −18.3849 → −18.385, −6.2884 → −6.288
//   chamfer  |3.0 − 3.362719| = 0.363, 0.363 high (y16 below 3.5): 0.363 × 0.12705 =
//            0.04612 → −0.046 → −0.828 at (3.120906 → 3.121, 0.621): −2.584, −0.514;
//            its column is 0 high (count 0)
//   haunch   0.363 × (0.2 × 0.204)/2 × 4 = 0.02962 → −0.030 → −0.540 at (0.909902 +
//            0.067987 + 0.036272 = 1.014, 0.681): −0.5476 → −0.548, −0.3677 → −0.368
//   subtotal 4.038, 72.684, 163.811 → 2.254, 49.486 → 0.681.
// Fill below R.W.L. (γ 20), the last row, 3.5 down to the slab top 0.5 (back face
// x11 0.309902, no chamfer point there: (3.5, 0.5)), t 3.0:
//   sloped   0.6 × 5 × 3/2 = 4.500 → 90.000 at (0.709902 → 0.710, −1.500): 63.900,
//            −135.000
//   rest     3.5 − 0.909902 = 2.590098 → 2.590: 38.850 → 777.000 at (2.204951 → 2.205,
//            −1.000): 1713.285, −777.000
//   slope    0.630 → −12.600 at (0.710, −1.500): −8.946, 18.900
//   body     3.362719 − 0.909902 = 2.452817 → 2.453: 3 × 0.85855 × 2 = 5.1513 → −5.151
//            → −103.020 at (2.136311 → 2.136, −1.000): −220.0507 → −220.051, 103.020
//   chamfer  3.5 − 3.362719 = 0.137281 → 0.137 wide, 0.137 high down to y16: 0.137 ×
//            0.04795 = 0.00657 → −0.007 → −0.140 at (3.408479 → 3.408, 3.362719 +
//            0.045760 − 3 = 0.408): −0.477, −0.057
//   column   under it to the slab, 2.862719 → 2.863: 2.863 × 0.04795 × 2 = 0.27456 →
//            −0.275 → −5.500 at (3.431360 → 3.431, −1.069): −18.8705 → −18.870 (tie),
//            5.8795 → 5.880 (tie)
//   haunch   3 × 0.0408 × 2 = 0.2448 → −0.245 → −4.900 at (0.309902 + 0.067987 + 0.3 =
//            0.678, −1.000): −3.322, 4.900
//   members 12 to 15 copied at γ 20: −4.720, −0.040, −1.420, −0.220; W·x −9.567,
//            −0.022, −0.555, −0.099; W·y 11.484, 0.098, 3.455, 0.5335 → 0.534 (tie)
//   subtotal 36.722, 734.440, 1515.276 → 2.063, −763.786 → −1.040.
// Total 65.042, 1389.892, ΣW·x 2474.981 → 1.781, ΣW·y −1597.498 → −1.149;
// N = 8 + 36 printed + 6 marked = 50.
TEST_F(InclinedLBlockTest, WeightPagesRowByRow) {
  EXPECT_EQ(compute(0), "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n");
  const std::string group_end = "   ├────────┼────────────┴─┼────┼────┼─────┤\n";
  const std::string group_open = "   ├────────┼────────────┬─┼────┼────┼─────┤\n";
  const std::string subtotal = "   │    小  計      │                            │";
  EXPECT_EQ(read_file("BKVV_000.PFM"),
            "BKVV_000.PFM\n50\n\n"
            "    《A:L型》 重量の算定\n"
            "   ┌────────┬────────────┬─┬────┬────┬─────┐\n"
            "   │  名        称  │ 形状寸法 (m)           │数│   Ｖ   │   γ   │    Ｗ    │\n"
            "   │                │                        │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │\n"
            "   ├────────┼────────────┼─┼────┼────┼─────┤\n"
            "   │前  壁  １      │ 0.500x 5.000x 2.450    │ 1│   6.125│  24.000│   147.000│\n"
            "   │前  壁  ２      │ 0.500x 5.000x 0.100x1/2│ 1│   0.125│  24.000│     3.000│\n"
            "   │前  壁  ３      │ 0.310x 5.000x 1.000x1/2│ 1│   0.775│  24.000│    18.600│\n"
            "   │前  壁  ４      │ 0.510x 5.000x 1.000x1/2│ 1│   1.275│  24.000│    30.600│\n"
            "   │底  版          │ 3.500x 5.000x 0.500    │ 1│   8.750│  24.000│   210.000│\n"
            "   │扶  壁  四角    │ 2.018x 0.350x 3.363    │ 2│   4.751│  24.000│   114.024│\n"
            "   │扶  壁  三角１  │ 0.673x 0.350x 3.363x1/2│ 2│   0.792│  24.000│    19.008│\n"
            "   │扶  壁  三角２  │ 0.200x 0.350x 0.040x1/2│ 2│   0.003│  24.000│     0.072│\n"
            "   │扶  壁  三角３  │ 0.500x 0.350x 0.500x1/2│ 2│   0.088│  24.000│     2.112│\n"
            "   │扶  壁  四角２  │ 0.500x 0.350x 2.863    │ 2│   1.002│  24.000│    24.048│\n"
            "   │ﾊﾝﾁ 前壁/扶壁１ │ 0.204x 0.200x 3.363x1/2│ 4│   0.274│  24.000│     6.576│\n"
            "   │ﾊﾝﾁ 前壁/扶壁２ │ 0.200x 0.200x 0.040x1/3│ 4│   0.002│  24.000│     0.048│\n"
            "   │ﾊﾝﾁ 扶壁/底版１ │ 2.946x 0.200x 0.200x1/2│ 4│   0.236│  24.000│     5.664│\n"
            "   │ﾊﾝﾁ 扶壁/底版２ │ 0.040x 0.200x 0.200x1/3│ 4│   0.002│  24.000│     0.048│\n"
            "   │ﾊﾝﾁ 前壁/底版   │ 0.204x 3.500x 0.200x1/2│ 1│   0.071│  24.000│     1.704│\n"
            "   │ﾊﾝﾁ 隅角部      │ 0.204x 0.200x 0.200x1/3│ 4│   0.011│  24.000│     0.264│\n" +
                group_end + subtotal + "  24.282│        │   582.768│\n" + group_open +
                "   │中詰石          │ 0.073x 5.000x 0.363x1/2│ 1│   0.066│  18.000│     1.188│\n"
                "   │中詰石          │ 2.518x 5.000x 0.363    │ 1│   4.570│  18.000│    82.260│\n"
                "   │      扶壁  三角│ 0.073x 0.350x 0.363x1/2│ 2│  -0.009│  18.000│    -0.162│\n"
                "   │      扶壁  四角│ 2.018x 0.350x 0.363x1/1│ 2│  -0.513│  18.000│    -9.234│\n"
                "   │     扶壁  三角1│ 0.363x 0.350x 0.363x1/2│ 2│  -0.046│  18.000│    -0.828│\n"
                "   │    ﾊﾝﾁ前壁/扶壁│ 0.204x 0.200x 0.363x1/2│ 4│  -0.030│  18.000│    -0.540│\n" +
                group_end + subtotal + "   4.038│        │    72.684│\n" + group_open +
                "   │中詰石          │ 0.600x 5.000x 3.000x1/2│ 1│   4.500│  20.000│    90.000│\n"
                "   │中詰石          │ 2.590x 5.000x 3.000    │ 1│  38.850│  20.000│   777.000│\n"
                "   │      扶壁  三角│ 0.600x 0.350x 3.000x1/2│ 2│  -0.630│  20.000│   -12.600│\n"
                "   │      扶壁  四角│ 2.453x 0.350x 3.000x1/1│ 2│  -5.151│  20.000│  -103.020│\n"
                "   │     扶壁  三角1│ 0.137x 0.350x 0.137x1/2│ 2│  -0.007│  20.000│    -0.140│\n"
                "   │     扶壁  四角1│ 0.137x 0.350x 2.863x1/1│ 2│  -0.275│  20.000│    -5.500│\n"
                "   │    ﾊﾝﾁ前壁/扶壁│ 0.204x 0.200x 3.000x1/2│ 4│  -0.245│  20.000│    -4.900│\n"
                "   │   ﾊﾝﾁ扶壁/底版1│ 2.946x 0.200x 0.200x1/2│ 4│  -0.236│  20.000│    -4.720│\n"
                "   │   ﾊﾝﾁ扶壁/底版2│ 0.040x 0.200x 0.200x1/3│ 4│  -0.002│  20.000│    -0.040│\n"
                "   │    ﾊﾝﾁ前壁/底版│ 0.204x 3.500x 0.200x1/2│ 1│  -0.071│  20.000│    -1.420│\n"
                "   │       ﾊﾝﾁ隅角部│ 0.204x 0.200x 0.200x1/3│ 4│  -0.011│  20.000│    -0.220│\n" +
                group_end + subtotal + "  36.722│        │   734.440│\n" +
                "   ├────────┼──────────────┼────┼────┼─────┤\n"
                "   │    合  計      │                            │  65.042│        │  1389.892│\n"
                "   └────────┴──────────────┴────┴────┴─────┘\n");
  const std::string rule = "   ├────────┼─────┼────┼────┼──────┼──────┤\n";
  EXPECT_EQ(read_file("BKVM_000.PFM"),
            "BKVM_000.PFM\n50\n\n"
            "    《A:L型》 重心の算定\n"
            "   ┌────────┬─────┬────┬────┬──────┬──────┐\n"
            "   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │\n"
            "   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │\n" +
                rule +
                "   │前  壁  １      │   147.000│   0.495│  -0.299│      72.765│     -43.953│\n"
                "   │前  壁  ２      │     3.000│   0.657│   0.935│       1.971│       2.805│\n"
                "   │前  壁  ３      │    18.600│   0.103│  -2.167│       1.916│     -40.306│\n"
                "   │前  壁  ４      │    30.600│   0.273│  -1.833│       8.354│     -56.090│\n"
                "   │底  版          │   210.000│   1.750│  -2.750│     367.500│    -577.500│\n"
                "   │扶  壁  四角    │   114.024│   1.991│  -0.819│     227.022│     -93.386│\n"
                "   │扶  壁  三角１  │    19.008│   0.758│  -1.379│      14.408│     -26.212│\n"
                "   │扶  壁  三角２  │     0.072│   1.053│   0.876│       0.076│       0.063│\n"
                "   │扶  壁  三角３  │     2.112│   3.167│   0.529│       6.689│       1.117│\n"
                "   │扶  壁  四角２  │    24.048│   3.250│  -1.069│      78.156│     -25.707│\n"
                "   │ﾊﾝﾁ 前壁/扶壁１ │     6.576│   0.714│  -0.819│       4.695│      -5.386│\n"
                "   │ﾊﾝﾁ 前壁/扶壁２ │     0.048│   1.036│   0.877│       0.050│       0.042│\n"
                "   │ﾊﾝﾁ 扶壁/底版１ │     5.664│   2.027│  -2.433│      11.481│     -13.781│\n"
                "   │ﾊﾝﾁ 扶壁/底版２ │     0.048│   0.539│  -2.450│       0.026│      -0.118│\n"
                "   │ﾊﾝﾁ 前壁/底版   │     1.704│   0.391│  -2.433│       0.666│      -4.146│\n"
                "   │ﾊﾝﾁ 隅角部      │     0.264│   0.452│  -2.425│       0.119│      -0.640│\n" +
                rule +
                "   │    小  計      │   582.768│*  1.366│* -1.516│     795.894│    -883.198│\n" +
                rule +
                "   │中詰石          │     1.188│   0.958│   0.621│       1.138│       0.738│\n"
                "   │中詰石          │    82.260│   2.241│   0.681│     184.345│      56.019│\n"
                "   │      扶壁  三角│    -0.162│   0.958│   0.621│      -0.155│      -0.101│\n"
                "   │      扶壁  四角│    -9.234│   1.991│   0.681│     -18.385│      -6.288│\n"
                "   │     扶壁  三角1│    -0.828│   3.121│   0.621│      -2.584│      -0.514│\n"
                "   │    ﾊﾝﾁ前壁/扶壁│    -0.540│   1.014│   0.681│      -0.548│      -0.368│\n" +
                rule +
                "   │    小  計      │    72.684│*  2.254│*  0.681│     163.811│      49.486│\n" +
                rule +
                "   │中詰石          │    90.000│   0.710│  -1.500│      63.900│    -135.000│\n"
                "   │中詰石          │   777.000│   2.205│  -1.000│    1713.285│    -777.000│\n"
                "   │      扶壁  三角│   -12.600│   0.710│  -1.500│      -8.946│      18.900│\n"
                "   │      扶壁  四角│  -103.020│   2.136│  -1.000│    -220.051│     103.020│\n"
                "   │     扶壁  三角1│    -0.140│   3.408│   0.408│      -0.477│      -0.057│\n"
                "   │     扶壁  四角1│    -5.500│   3.431│  -1.069│     -18.870│       5.880│\n"
                "   │    ﾊﾝﾁ前壁/扶壁│    -4.900│   0.678│  -1.000│      -3.322│       4.900│\n"
                "   │   ﾊﾝﾁ扶壁/底版1│    -4.720│   2.027│  -2.433│      -9.567│      11.484│\n"
                "   │   ﾊﾝﾁ扶壁/底版2│    -0.040│   0.539│  -2.450│      -0.022│       0.098│\n"
                "   │    ﾊﾝﾁ前壁/底版│    -1.420│   0.391│  -2.433│      -0.555│       3.455│\n"
                "   │       ﾊﾝﾁ隅角部│    -0.220│   0.452│  -2.425│      -0.099│       0.534│\n" +
                rule +
                "   │    小  計      │   734.440│*  2.063│* -1.040│    1515.276│    -763.786│\n" +
                rule +
                "   │    合  計      │  1389.892│*  1.781│* -1.149│    2474.981│   -1597.498│\n"
                "   └────────┴─────┴────┴────┴──────┴──────┘\n");
}

// R.W.L. by band (local r = R.W.L. + 3): 4.00 over the back-face top y3 (the sizes
// stay), 3.88 between y4 and y3 (front wall 2 dry), 3.50 in the chamfer band, 2.00
// below the chamfer, 0.80 between the slab and hv, 0.30 in the slab.
TEST_F(InclinedLBlockTest, BuoyancyByBand) {
  const std::string wall2 = "前  壁  ２      ", triangle2 = "扶  壁  三角２  ",
                    haunch2 = "ﾊﾝﾁ 前壁/扶壁２ ", wall1 = "前  壁  １      ",
                    chamfer = "扶  壁  三角３  ";
  struct BandCase {
    double rwl, u;
    std::vector<std::string> dry;  // member rows not printed
  };
  const BandCase cases[] = {
      {1.00, 607.427, {}},
      {0.88, 605.590, {wall2}},
      {0.50, 594.754, {wall2, triangle2, haunch2}},
      {-1.00, 350.322, {wall2, triangle2, haunch2, chamfer}},
      {-2.20, 141.027, {wall1, wall2, triangle2, haunch2, chamfer}},
      {-2.70, 53.025, {wall1, wall2, triangle2, haunch2, chamfer}},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.rwl);
    g_rwl = c.rwl;
    EXPECT_EQ(compute(1), "$0  FKVV_000.PFM\n$0  FKVM_000.PFM\n");
    EXPECT_NEAR(half(BUOYANCY_HALF).w, c.u, 1e-9);
    const std::vector<std::string> names = printed_names(read_file("FKVV_000.PFM"));
    for (const std::string& dry : c.dry)
      EXPECT_EQ(std::count(names.begin(), names.end(), dry), 0) << dry;
  }
  // In the slab only the slab, 0.3 high, weighs: 3.5 × 5 × 0.3 = 5.25 → × 10.1 = 53.025.
  EXPECT_EQ(printed_names(read_file("FKVV_000.PFM")),
            (std::vector<std::string>{"底  版          ", "    小  計      "}));
}

// ---- The clipped section --------------------------------------------------------

using Polygon = std::vector<std::pair<double, double>>;

// The part of a polygon at or below level r.
Polygon below(const Polygon& p, double r) {
  Polygon out;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    const bool a_in = a.second <= r, b_in = b.second <= r;
    if (a_in) out.push_back(a);
    if (a_in != b_in) {
      const double t = (r - a.second) / (b.second - a.second);
      out.push_back({a.first + t * (b.first - a.first), r});
    }
  }
  return out;
}

double area(const Polygon& p) {
  double twice = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    twice += a.first * b.second - b.first * a.second;
  }
  return std::fabs(twice) / 2.0;
}

// Without haunches (kh = 0) and with the fill filling the buttress height (from y4
// down to the slab), the buoyancy of every band with settled or chosen cuts equals
// (γ − γ') × concrete under water + (γsat − γ'') × fill under water, from the outline:
// slab, front wall (P0-P1-P2-P3-P11 above the slab), buttresses (P11, back end,
// P16, P15, P3) and the fill between the back face and the back end less the
// buttresses. Only the dry tip of the wall above y3 is not cut.
TEST_F(InclinedLBlockTest, BuoyancyAgreesWithTheClippedSection) {
  LBlockLayout& body = g_blocks[0].l_block;
  body.dimensions[L_HAUNCH] = 0.0;
  const InclinedLGeometry g = inclined_l_geometry(body);
  const double y3 = g.y[P_BACK_TOP];
  body.part_values[FILL_THICKNESS][0] = y3 - 0.5;
  const double x3 = g.x[P_BACK_TOP], x11 = g.x[P_BACK_FACE_SLAB];
  const Polygon slab = {{0, 0}, {3.5, 0}, {3.5, 0.5}, {0, 0.5}};
  const Polygon wall = {{0, 0.5}, {x11, 0.5}, {x3, y3}, {0.5, 4.0}, {0, 1.5}};
  const Polygon buttress = {{x11, 0.5}, {3.5, 0.5}, {3.5, y3 - 0.5}, {3.0, y3}, {x3, y3}};
  const Polygon fill = {{x11, 0.5}, {3.5, 0.5}, {3.5, y3}, {x3, y3}};
  for (double r : {3.80, 3.50, 3.0, 2.0, 1.5, 1.0, 0.8, 0.5, 0.3}) {
    SCOPED_TRACE(r);
    g_rwl = r - 3.0;
    compute(1);
    const double concrete = (area(below(slab, r)) + area(below(wall, r))) * 5.0 +
                            area(below(buttress, r)) * 0.35 * 2;
    const double soil = area(below(fill, r)) * 5.0 - area(below(buttress, r)) * 0.35 * 2;
    EXPECT_NEAR(half(BUOYANCY_HALF).w, concrete * 10.1 + soil * 10.0, 0.07);
  }
}

// ---- Trace file -------------------------------------------------------------------

// 25 point lines, 15 length lines and 17 member lines (16 members and the
// subtotal, with local centroids and no volume), rewritten on every call.
TEST_F(InclinedLBlockTest, TraceFile) {
  compute(0);
  std::vector<std::string> lines = lines_of(read_file(INCLINED_L_TRACE_FILE));
  ASSERT_EQ(lines.size(), 1u + 25u + 1u + 1u + 15u + 1u + 1u + 17u);
  EXPECT_EQ(lines[0], ",xdmy,ydmy");
  EXPECT_EQ(lines[1 + 3], "3,0.9902903378,3.9019419324");
  EXPECT_EQ(lines[1 + 17], "17,0.0000000000,0.0000000000");
  EXPECT_EQ(lines[26], "");
  EXPECT_EQ(lines[27], ",wh[i],wb[i],wl[i],ws[i]");
  // wh[0] H, wb[0] Bs, wl[0] L, ws[0] kh; row 2: hv, e, 5 − (0.4 + 0.35) × 2 = 3.5, 0.
  EXPECT_EQ(lines[28], "0,4.0000000000,3.5000000000,5.0000000000,0.2000000000");
  EXPECT_EQ(lines[30], "2,1.5000000000,0.5000000000,3.5000000000,0.0000000000");
  EXPECT_EQ(lines[42], "14,0.0000000000,0.0000000000,0.0000000000,0.0000000000");
  EXPECT_EQ(lines[43], "");
  EXPECT_EQ(lines[44], "名称,B,L,H,係数,個数,V,X,Y");
  // Front wall 1: tw × L × |P1 P13| at (x3/2, (y3 + hv)/2) = (0.4951451689, 2.7009709662).
  EXPECT_EQ(trace_member(0),
            "前  壁  １      ,0.5000000000,5.0000000000,2.4495097568,1,1,,0.4951451689,2.7009709662");
  EXPECT_EQ(trace_member(16),
            "    小  計,0.0000000000,0.0000000000,0.0000000000,0,1,,0.0000000000,0.0000000000");

  // Buoyancy at local 3.5: the water line crosses the face at (0 + 2.0 × 0.2, 3.5),
  // the back face at (0.309902 + 0.6, 3.5), the back end at (3.5, 3.5) and the chamfer
  // at (3.0 + 0.5 × 0.362719/0.5, 3.5); rows 1, 7 and 11 stay with count 0.
  g_rwl = 0.5;
  compute(1);
  lines = lines_of(read_file(INCLINED_L_TRACE_FILE));
  ASSERT_EQ(lines.size(), 62u);
  const struct { int p; double x; } water[] = {{17, 0.4}, {18, 0.909902}, {20, 3.5}, {21, 3.362719}};
  for (const auto& w : water) {
    SCOPED_TRACE(w.p);
    EXPECT_NEAR(std::atof(field(lines[1 + w.p], 1).c_str()), w.x, 1e-6);
    EXPECT_EQ(field(lines[1 + w.p], 2), "3.5000000000");
  }
  for (int row : {1, 7, 11}) EXPECT_EQ(field(trace_member(row), 5), "0") << row;
  EXPECT_EQ(field(trace_member(0), 5), "1");

  // The weight again: the water points are gone.
  compute(0);
  EXPECT_EQ(lines_of(read_file(INCLINED_L_TRACE_FILE))[1 + 17], "17,0.0000000000,0.0000000000");
}

// hv = ts: no lower front wall (rows 2 and 3 count 0, not printed, still traced).
TEST_F(InclinedLBlockTest, VerticalFaceAsHighAsTheSlab) {
  g_blocks[0].l_block.dimensions[IL_VERTICAL_FACE] = 0.5;
  compute(0);
  for (int row : {2, 3}) EXPECT_EQ(field(trace_member(row), 5), "0") << row;
  const std::vector<std::string> names = printed_names(read_file("BKVV_000.PFM"));
  EXPECT_EQ(std::count(names.begin(), names.end(), "前  壁  ３      "), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "前  壁  ４      "), 0);
}

// bc = 0: no chamfer (rows 8 and 9 count 0); the buttress rectangle is wb[4] =
// 2.517554 wide: 3.363 × (0.35 × 2.518 = 0.8813) × 2 = 5.9276238 → 5.928 → × 24 =
// 142.272.
TEST_F(InclinedLBlockTest, NoChamfer) {
  g_blocks[0].l_block.dimensions[IL_CHAMFER_WIDTH] = 0.0;
  compute(0);
  for (int row : {8, 9}) EXPECT_EQ(field(trace_member(row), 5), "0") << row;
  EXPECT_NE(read_file("BKVV_000.PFM").find(
                "   │扶  壁  四角    │ 2.518x 0.350x 3.363    │ 2│   5.928│  24.000│   142.272│\n"),
            std::string::npos);
}

// Three layers from y4 3.862719: 0.3 (to 3.562719, above y16 3.362719: the chamfer
// triangle only), 0.4 (to 3.162719, across y16: triangle 0.2 high and column 0.2),
// then the last to the slab (its top below y16: no chamfer rows), closed by the
// four slab haunches copied from the members.
TEST_F(InclinedLBlockTest, FillLayersDownToTheSlab) {
  LBlockLayout& b = g_blocks[0].l_block;
  b.part_count = 3;
  set_layer(b, 0, "A", 0.3, 20.0, 18.0, 10.0);
  set_layer(b, 1, "B", 0.4, 20.0, 18.0, 10.0);
  set_layer(b, 2, "C", 2.5, 20.0, 18.0, 10.0);
  g_rwl = -5.0;
  compute(0);
  const std::vector<std::string> names = printed_names(read_file("BKVV_000.PFM"));
  const std::vector<std::string> fill(names.begin() + 17, names.end());
  const std::string sub = "    小  計      ", slope = "      扶壁  三角",
                    body = "      扶壁  四角", haunch = "    ﾊﾝﾁ前壁/扶壁";
  const std::vector<std::string> expected = {
      "A               ", "A               ", slope, body, "     扶壁  三角1", haunch, sub,
      "B               ", "B               ", slope, body, "     扶壁  三角1",
      "     扶壁  四角1", haunch, sub,
      "C               ", "C               ", slope, body, haunch, "   ﾊﾝﾁ扶壁/底版1",
      "   ﾊﾝﾁ扶壁/底版2", "    ﾊﾝﾁ前壁/底版", "       ﾊﾝﾁ隅角部", sub};
  EXPECT_EQ(fill, expected);
  // B's chamfer: at 3.562719 the chamfer is 0.5 × 0.3/0.5 = 0.3 from its top end, x
  // 3.3; below y16 the back end: width 0.2; triangle 0.2 high, column 3.362719 −
  // 3.162719 = 0.2: 0.2 × 0.35 × 0.2 / 2 × 2 = 0.014, 0.2 × 0.35 × 0.2 × 2 = 0.028.
  const std::string volume = read_file("BKVV_000.PFM");
  EXPECT_NE(volume.find("│     扶壁  三角1│ 0.200x 0.350x 0.200x1/2│ 2│  -0.014│"), std::string::npos);
  EXPECT_NE(volume.find("│     扶壁  四角1│ 0.200x 0.350x 0.200x1/1│ 2│  -0.028│"), std::string::npos);
}

}  // namespace
