#include "diagrams/mound_spread_figure.h"

#include <gtest/gtest.h>

#include <cstdio>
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

// The whole figure of the reference record, byte for byte. Paper points
// (PX = 140 + trunc((x + 3.046) × s), PY = 800 + trunc(5600 - (y +
// 31.95177) × s), s = 155.764, k = 109.1556):
//   0 back edge (12, -10)        (2483, 2980)   1 front edge (0, -10)  (614, 2980)
//   2 centre (6, -10)            (1549, 2980)   3 resultant (5.2, -10) (1424, 2980)
//   4, 5 mound top = 0, 1 (no berms); 6 (12, -12.5) (2483, 3370), 7 (0, -12.5) (614, 3370)
//   8 (0, -10) (614, 2980), 9 (2x = 10.4, -10) (2234, 2980)
//   10 (5.2 - 7.246 = -2.046, -12.5) (295, 3370), 11 (11.345, -12.5) (2381, 3370)
//   12 (12, 3) (2483, 955), 13 (0, 3) (614, 955)
//   14/15 (0/12, y2 = -19.00189) (614/2483, 4382), 16/17 (12/0, -21.50189) (2483/614, 4772)
//   18/19 (6 -/+ 6, -21.50189) (614/2483, 4772)
//   20/21 (0/12, y3 = -26.73092) (614/2483, 5586), 22/23 (12/0, -29.23092) (2483/614, 5976)
//   24 (5.2 - 7.030 = -1.83, -29.23092) (329, 5976), 25 (11.454) (2398, 5976)
//   26/27 at -10 - 211.096/k = -11.93391: (614/2234, 3281)
//   28/29 at -12.5 - 163.94/k = -14.00189: (295/2381, 3604)
//   30/31 at -21.50189 - 25/k = -21.73092: (614/2483, 4807)
//   32/33 at -29.23092 - 187.84/k = -30.95177: (329/2398, 6244)
//   34/35 base reaction (0/12, -10) (614/2483, 2980), 36 (12, -10 - 120.3/k) (2483,
//   3152), 37 (0, -10 - 245.6/k) (614, 3331).
// Arrow rows (step 100, the rest r = n mod 100 shared): effective 614..2234,
// n 1620, r 20: 674 .. 2174 to 3281; spread 295..2381, n 2086, r 86: 388 ..
// 2288 to 3604; mound weight 614..2483, n 1869, r 69: 698 .. 2398, only 35
// long (not more than ch/2): plain lines; equivalent 329..2398, n 2069, r
// 69: 413 .. 2313 to 6244.
TEST_F(MoundSpreadFigure, TheWholeFigureByteForByte) {
  std::string expected =
      "M_JZM0A0.PZK\n46  65\n"
      "L  100  300 4000  300 0 3\nL 4000  300 4000 6200 0 3\n"
      "L 4000 6200  100 6200 0 3\nL  100 6200  100  300 0 3\n"
      "L  100  600 4000  600 0 3\n"
      "K  200  510  120  120    0 2\n《 地盤反力図 》〈 Ａ断面 〉\n"
      // Wall 0-1-13-12, mound 7-5-4-6, spread 8-9-11-10.
      "L 2483 2980  614 2980 0 2\nL  614 2980  614  955 0 2\n"
      "L  614  955 2483  955 0 2\nL 2483  955 2483 2980 0 2\n"
      "L  614 3370  614 2980 0 2\nL  614 2980 2483 2980 0 2\n"
      "L 2483 2980 2483 3370 0 2\nL 2483 3370  614 3370 0 2\n"
      "L  614 2980 2234 2980 0 2\nL 2234 2980 2381 3370 0 2\n"
      "L 2381 3370  295 3370 0 2\nL  295 3370  614 2980 0 2\n"
      // The second and third mounds 14-15-16-17, 20-21-22-23.
      "L  614 4382 2483 4382 0 2\nL 2483 4382 2483 4772 0 2\n"
      "L 2483 4772  614 4772 0 2\nL  614 4772  614 4382 0 2\n"
      "L  614 5586 2483 5586 0 2\nL 2483 5586 2483 5976 0 2\n"
      "L 2483 5976  614 5976 0 2\nL  614 5976  614 5586 0 2\n"
      // The base reaction 34-35-36-37, broken, pen 1.
      "L  614 2980 2483 2980 1 1\nL 2483 2980 2483 3152 1 1\n"
      "L 2483 3152  614 3331 1 1\nL  614 3331  614 2980 1 1\n"
      // The effective block 8-9-27-26.
      "L  614 2980 2234 2980 0 2\nL 2234 2980 2234 3281 0 2\n"
      "L 2234 3281  614 3281 0 2\nL  614 3281  614 2980 0 2\n";
  auto arrows = [&](int first, int last, int y0, int h) {
    for (int x = first; x <= last; x += 100) {
      char record[64];
      std::snprintf(record, sizeof record, "Y %4d %4d %4d %4d   35   17 1\n", x, y0, x, h);
      expected += record;
    }
  };
  arrows(674, 2174, 2980, 3281);
  // q at ((2234 + 2234)/2 + 35, (2980 + 3281)/2 + 35).
  expected += "K 2269 3165   70   70    0 2\nｑ=211.096 kN/m\\U2\n";
  // The spread block 10-11-29-28; its row at 3604 + 105 = 3709: a1 from 28
  // to 3 ("7.246m" at (295 + 1424)/2 - 105 = 754, 3709 - 7), a2 from 3 to
  // 29 ((1424 + 2381)/2 - 105 = 1797); extensions from PY + 21 to 3709 + 21;
  // q' at (295, 3709 + 21 + 70).
  expected +=
      "L  295 3370 2381 3370 0 2\nL 2381 3370 2381 3604 0 2\n"
      "L 2381 3604  295 3604 0 2\nL  295 3604  295 3370 0 2\n";
  arrows(388, 2288, 3370, 3604);
  expected +=
      "Y  295 3709 1424 3709   35   17 2\nK  754 3702   70   70    0 2\n7.246m\n"
      "L  295 3625  295 3730 0 2\n"
      "Y 1424 3709 2381 3709   35   17 2\nK 1797 3702   70   70    0 2\n6.145m\n"
      "L 2381 3625 2381 3730 0 2\n"
      "K  295 3800   70   70    0 2\nｑ'=163.940 kN/m\\U2\n";
  // The mound-weight block 18-19-31-30 about the centre; its arrows only 35
  // long are lines; row 4807 + 105 = 4912, "6.000m" at (614 + 1549)/2 - 105
  // = 976 and (1549 + 2483)/2 - 105 = 1911.
  expected +=
      "L  614 4772 2483 4772 0 2\nL 2483 4772 2483 4807 0 2\n"
      "L 2483 4807  614 4807 0 2\nL  614 4807  614 4772 0 2\n";
  for (int x = 698; x <= 2398; x += 100) {
    char record[64];
    std::snprintf(record, sizeof record, "L %4d 4772 %4d 4807 0 2\n", x, x);
    expected += record;
  }
  expected +=
      "Y  614 4912 1549 4912   35   17 2\nK  976 4905   70   70    0 2\n6.000m\n"
      "L  614 4828  614 4933 0 2\n"
      "Y 1549 4912 2483 4912   35   17 2\nK 1911 4905   70   70    0 2\n6.000m\n"
      "L 2483 4828 2483 4933 0 2\n"
      "K  614 5003   70   70    0 2\nｑ\\DR=25.000 kN/m\\U2\n";
  // The equivalent block 24-25-33-32 about the resultant; row 6244 + 105 =
  // 6349, "7.030m" at (329 + 1424)/2 - 105 = 771, "6.254m" at (1424 +
  // 2398)/2 - 105 = 1806.
  expected +=
      "L  329 5976 2398 5976 0 2\nL 2398 5976 2398 6244 0 2\n"
      "L 2398 6244  329 6244 0 2\nL  329 6244  329 5976 0 2\n";
  arrows(413, 2313, 5976, 6244);
  expected +=
      "Y  329 6349 1424 6349   35   17 2\nK  771 6342   70   70    0 2\n7.030m\n"
      "L  329 6265  329 6370 0 2\n"
      "Y 1424 6349 2398 6349   35   17 2\nK 1806 6342   70   70    0 2\n6.254m\n"
      "L 2398 6265 2398 6370 0 2\n"
      "K  329 6440   70   70    0 2\nｑ\\DG=187.840 kN/m\\U2\n";
  // Centre line from 955 - 50 to (4772 + 5976)/2 = 5374 (chain); resultant
  // line from (2980 + 955)/2 = 1967 to 6244 + 210 (broken).
  expected += "L 1549  905 1549 5374 3 2\nL 1424 1967 1424 6454 1 2\n";
  // Rows x (2934), e (2794), b (2654) with the four zero mound widths: each
  // "0.000m" at (u + v)/2 - 105, its extension from PY[m] - 21 to 2654 - 21
  // at m = 7, 5, 4, 6.
  expected +=
      "Y  614 2934 1424 2934   35   17 2\nK 1109 2927   70   70    0 2\nx=5.200m\n"
      "Y 1424 2794 1549 2794   35   17 2\nK 1346 2787   70   70    0 2\ne=0.800m\n"
      "Y  614 2654 2483 2654   35   17 2\nK 1391 2647   70   70    0 2\nb=12.000m\n"
      "Y  614 2654  614 2654   35   17 2\nK  509 2647   70   70    0 2\n0.000m\n"
      "L  614 3349  614 2633 0 2\n"
      "Y  614 2654  614 2654   35   17 2\nK  509 2647   70   70    0 2\n0.000m\n"
      "L  614 2959  614 2633 0 2\n"
      "Y 2483 2654 2483 2654   35   17 2\nK 2378 2647   70   70    0 2\n0.000m\n"
      "L 2483 2959 2483 2633 0 2\n"
      "Y 2483 2654 2483 2654   35   17 2\nK 2378 2647   70   70    0 2\n0.000m\n"
      "L 2483 3349 2483 2633 0 2\n";
  // Inclination (see RowsInclinationAndCentreLine), then the levels: lines
  // from 2483 + 14 (base) and 2483 (mound bottom) to 2483 + 420, texts at
  // 2903 - (9 + 1)·35 = 2553; "C" and "L" overprinted.
  expected +=
      "L 1424 2980 1446 2842 0 2\nK 1452 2946   70   70    0 2\nθ=9.3ﾟ\n"
      "P 1440 2877 1424 2980 1424 2875 2\n"
      "L 2497 2980 2903 2980 0 2\nK 2553 2973   70   70    0 2\n-10.000 m\n"
      "L 2483 3370 2903 3370 0 2\nK 2553 3363   70   70    0 2\n-12.500 m\n"
      "K 1532  870   70   70    0 2\nC\nK 1542  890   70   70    0 2\nL\n";
  EXPECT_EQ(page(), expected);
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
