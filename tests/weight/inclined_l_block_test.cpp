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
