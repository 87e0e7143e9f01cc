#include "diagrams/mound_spread_figure.h"

#include <gtest/gtest.h>

#include <string>

#include "diagrams/drawing_kit.h"
#include "diagrams/ground_reaction_diagram.h"
#include "model/ground_sections.h"
#include "tests/diagrams/ground_reaction_test.h"

namespace {

// The reference record of the equivalent route at design section 0: B = b
// 12, e 0.8, x 5.2, q 211.096, θ 9.3, p1 245.6, p2 120.3, D 2.5, a1 7.246,
// a2 6.145, q' 163.940, qR 25.0, m1 = m2 6.0, qG 187.840, a1' 7.030, a2'
// 6.254; wall base -10, crest 3.0, berm and slope widths 0.
//   k = (245.6 / 2.5) / 0.9 = 109.1556;
//   y2 = -10 - 2.5 - 163.94/k - 5 = -19.00189; y3 = y2 - 2.5 - 25/k - 5 =
//   -26.73092; the lowest point y3 - 2.5 - 187.84/k = -30.95177;
//   extent x -2.046 - 1 .. 12 + 1, y -31.95177 .. 3 + 1;
//   sx = 3340 / 16.046 = 208.15, sy = 5600 / 35.95177 = 155.764: s = sy,
//   H = trunc(35.95177 × 155.764) = 5600.
class MoundSpreadFigure : public GroundReactionTest {
 protected:
  void SetUp() override {
    GroundReactionTest::SetUp();
    g_wall_crest_level = 3.0;
    g_ground_section_count = 1;
    set_ground(0, GROUND_SAND, 2.5, 0.0);
    pair[0] = section_a_reaction();
    BearingResult& r = pair[0];
    r.half_effective_width = 5.2;
    r.effective_pressure = 211.096;
    r.equivalent_route[0] = 1;
    r.route_mound_depth[0] = 2.5;
    r.front_spread_width[0] = 7.246;
    r.back_spread_width[0] = 6.145;
    r.bottom_spread_pressure[0] = 163.940;
    r.bottom_overburden[0] = 25.0;
    r.front_bottom_width[0] = r.back_bottom_width[0] = 6.0;
    r.bottom_pressure[0] = 187.840;
    r.front_equivalent_width[0] = 7.030;
    r.back_equivalent_width[0] = 6.254;
    r.spread_width[0] = 13.284;
    r.spread_p1[0] = r.spread_p2[0] = 187.840;
  }
  // The page of the section through the diagram.
  std::string page() {
    EXPECT_EQ(write_ground_reaction_diagram(pair), 0);
    return read_file("M_JZM0A0.PZK");
  }
  static void expect_point(int k, int x, int y) {
    EXPECT_EQ(g_spread_paper_x[k], x) << "point " << k;
    EXPECT_EQ(g_spread_paper_y[k], y) << "point " << k;
  }
};

TEST_F(MoundSpreadFigure, ExtentAndScale) {
  ASSERT_EQ(compute_mound_spread_geometry(0, pair[0]), 0);
  EXPECT_NEAR(g_spread_point_y[SECOND_TOP_FRONT], -19.00189, 1e-5);
  EXPECT_NEAR(g_spread_point_y[THIRD_TOP_FRONT], -26.73092, 1e-5);
  EXPECT_NEAR(g_extent_x_min, -3.046, 1e-12);
  EXPECT_DOUBLE_EQ(g_extent_x_max, 13.0);
  EXPECT_NEAR(g_extent_y_min, -31.95177, 1e-5);
  EXPECT_DOUBLE_EQ(g_extent_y_max, 4.0);
  EXPECT_NEAR(g_drawing_scale, 155.764, 0.001);
  EXPECT_EQ(g_spread_point_count, 38);
}

// PX = 140 + trunc((x + 3.046) × 155.764), PY = 800 + trunc(5600 - (y +
// 31.95177) × 155.764): point 0 (12, -10): 140 + trunc(2343.6), 800 +
// trunc(5600 - 3419.3); point 13 (0, 3): 800 + trunc(155.4); point 26 (0,
// -10 - 211.096/k = -11.93391): 800 + trunc(2481.9); point 36 (12, -10 -
// 120.3/k = -11.10210): 800 + trunc(2352.4); point 37 (0, -10 - 245.6/k =
// -12.25): 800 + trunc(2531.2); point 33 (5.2 + 6.254, -30.95177): 140 +
// trunc(2258.6), 800 + trunc(5444.2), below the frame line 6200.
TEST_F(MoundSpreadFigure, PointsOnPaper) {
  page();
  expect_point(BASE_BACK, 2483, 2980);
  expect_point(BASE_FRONT, 614, 2980);
  expect_point(CREST_FRONT, 614, 955);
  expect_point(EFFECTIVE_PRESSURE_FRONT, 614, 3281);
  expect_point(REACTION_TOP_BACK, 2483, 3152);
  expect_point(REACTION_TOP_FRONT, 614, 3331);
  expect_point(EQUIVALENT_PRESSURE_BACK, 2398, 6244);
}

TEST_F(MoundSpreadFigure, RowsInclinationAndCentreLine) {
  const std::string p = page();
  for (const char* record : {
           // x row 2980 - 46; "x=5.200m" at (1424 - 9·70/2, 2934 - 7).
           "Y  614 2934 1424 2934   35   17 2", "K 1109 2927   70   70    0 2\nx=5.200m",
           // e row 2934 - 140; "e=0.800m" at ((1424 + 1549)/2 - 140, 2787).
           "Y 1424 2794 1549 2794   35   17 2", "K 1346 2787   70   70    0 2\ne=0.800m",
           // No b' for a trapezoid: b on 2794 - 140.
           "Y  614 2654 2483 2654   35   17 2", "K 1391 2647   70   70    0 2\nb=12.000m",
           // Inclination: φ = 80.7°, E = (1424 + trunc(22.6), 2980 -
           // trunc(138.2)); the text at ((1424 + 1446)/2 + 17, (2980 +
           // 2842)/2 + 35); the arc of radius 105.0.
           "L 1424 2980 1446 2842 0 2", "K 1452 2946   70   70    0 2\nθ=9.3ﾟ",
           "P 1440 2877 1424 2980 1424 2875 2",
           // Centre line (chain) from 955 - 50 to (PY16 + PY22)/2, "C" and
           // "L" overprinted at (1549 - 17, 955 - 85) and 10, 20 further.
           "L 1549  905 1549 5374 3 2", "K 1532  870   70   70    0 2\nC",
           "K 1542  890   70   70    0 2\nL",
           // q beside the effective block, whose back end is point 9 at 2x =
           // 10.4: 140 + trunc(13.446 × 155.764 = 2094.4) = 2234; the text at
           // ((2234 + 2234)/2 + 35, (2980 + 3281)/2 + 35).
           "K 2269 3165   70   70    0 2\nｑ=211.096 kN/m\\U2",
           // The base reaction, broken and fine.
           "L  614 2980 2483 2980 1 1", "L 2483 3152  614 3331 1 1"}) {
    EXPECT_TRUE(page_has(p, record)) << record;
  }
  // The four zero mound widths on the row of b.
  EXPECT_EQ(count_of(p, "\n0.000m\n"), 4);
  // The title stays; the frame is drawn before the figure.
  EXPECT_TRUE(page_has(p, "K  200  510  120  120    0 2\n《 地盤反力図 》〈 Ａ断面 〉"));
}

// A reversed triangle puts the effective width at the back edge (point 8 at
// B - 2x = 1.6: 140 + trunc(4.646 × 155.764) = 863) and exchanges p1 and
// p2; x runs from the resultant to the back edge, its text at (2483 + 35,
// 2934 - 7); b' on the row 2794 - 140 ("b'=12.000m", 10 bytes, at (1548 -
// 175, 2647)) with its extension at point 34, b on 2654 - 35 - 140.
TEST_F(MoundSpreadFigure, ReversedTriangle) {
  pair[0].reaction_case = 4;
  const std::string p = page();
  expect_point(EFFECTIVE_FRONT, 863, 2980);
  expect_point(REACTION_TOP_BACK, 2483, 3331);
  expect_point(REACTION_TOP_FRONT, 614, 3152);
  for (const char* record : {
           "Y 1424 2934 2483 2934   35   17 2", "K 2518 2927   70   70    0 2\nx=5.200m",
           "Y  614 2654 2483 2654   35   17 2", "K 1373 2647   70   70    0 2\nb'=12.000m",
           "L  614 2619  614 2945 0 2", "Y  614 2479 2483 2479   35   17 2",
           // The inclination text at the end of its line.
           "K 1446 2842   70   70    0 2\nθ=9.3ﾟ"}) {
    EXPECT_TRUE(page_has(p, record)) << record;
  }
}

TEST_F(MoundSpreadFigure, NoInclinationWhenThetaIsZero) {
  pair[0].inclination = 0.0;
  const std::string p = page();
  EXPECT_EQ(p.find("θ="), std::string::npos);
  EXPECT_EQ(p.find("\nP "), std::string::npos);
}

// p1 0 gives k = 0: the page keeps its frame and title only.
TEST_F(MoundSpreadFigure, ZeroReactionLeavesFrameAndTitle) {
  pair[0].p1 = 0.0;
  EXPECT_EQ(compute_mound_spread_geometry(0, pair[0]), -1);
  EXPECT_EQ(page(),
            "M_JZM0A0.PZK\n46  65\n"
            "L  100  300 4000  300 0 3\n"
            "L 4000  300 4000 6200 0 3\n"
            "L 4000 6200  100 6200 0 3\n"
            "L  100 6200  100  300 0 3\n"
            "L  100  600 4000  600 0 3\n"
            "K  200  510  120  120    0 2\n"
            "《 地盤反力図 》〈 Ａ断面 〉\n");
}

}  // namespace
