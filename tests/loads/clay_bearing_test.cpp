#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "loads/clay_bearing.h"
#include "tests/loads/ground_bearing_test.h"
#include "tests/support/run_outcome.h"

namespace {

// Clay checks with F 2.5 and γc 18/9 under the wall base at -10 (W 0.67
// above everything: the overburden is submerged).
class ClayBearingTest : public GroundBearingTest {
 protected:
  // Sand over clay: DS1 2, DN1 3 (top of the clay z = -10 - 2 - 3 = -15),
  // DN2 2, cr 30 at -20 (5 m below the top), k 1.5, loaded by the
  // second-layer reaction 16.433, 203.675 (worked in the second-layer test).
  static BearingResult sand_over_clay() {
    GroundSection& g = g_ground_sections[0];
    g.ground_type = GROUND_SAND_OVER_CLAY;
    g.dn[0] = 3.0, g.dn[1] = 2.0;
    set_clay(0, 30.0, -20.0, 1.5);
    BearingResult r = trapezoid_reaction();
    r.layer2_width[0] = 16.433, r.layer2_p1[0] = 203.675;
    return r;
  }

  // Clay under the mound: DN1 2 (z = -10 - 2 = -12), DN2 1 (po = 9 x 1 =
  // 9), loaded by the mound-bottom reaction `width`, 228.954.
  static BearingResult clay_under_mound(double c, double c_ref, double k, double width) {
    GroundSection& g = g_ground_sections[0];
    g.ground_type = GROUND_CLAY;
    g.dn[0] = 2.0, g.dn[1] = 1.0;
    set_clay(0, c, c_ref, k);
    BearingResult r = trapezoid_reaction();
    r.layer2_width[0] = width, r.layer2_p1[0] = 228.954;
    return r;
  }

  static std::string check(BearingResult& r, int route) {
    return list_of([&](std::FILE* list) { check_clay_bearing(list, 0, 0, &r, 0, route); });
  }
};

// The top of the clay lies 5 m above the reference level: c0 = 30 + 1.5 x
// (-20 + 15) = 22.5; po = 9 x 2 = 18.
// Port: kB/c0 = 16.433 x 1.5/22.5 = 1.095533; qa = 0.4 x (1.018 x 1.5 x
// 16.433 + 5.14 x 22.5) + 18 = 0.4 x (25.093191 + 115.65) + 18 = 74.297276
// -> 74.297 < q 203.675: OUT.
// Other standards: H/B = (22.5/1.5)/16.433 = 0.912797, formula 1: qa = 0.4
// x (1.84 x 1.5 x 16.433 + 5.52 x 22.5) + 18 = 0.4 x (45.35508 + 124.2) +
// 18 = 85.822032 -> 85.822.
TEST_F(ClayBearingTest, SandOverClayByStandard) {
  BearingResult r = sand_over_clay();
  EXPECT_EQ(check(r, 0),
            "$0  GVR_JBS5.PFM\n00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 1.096\n01  1.018\n02  5.14\n"
            "03  2.50\n04   1.500\n05  16.433\n06   22.500\n07   9.000x 2.000\n09    74.297\n"
            "$0  GVR_JBS6.PFM\n00  203.675\n01    74.297\n02  ＞\n03  ＯＵＴ\n");
  EXPECT_DOUBLE_EQ(r.allowable_clay[0], 74.297);
  g_design_standard = 2;
  EXPECT_EQ(check(r, 0),
            "$0  GVR_JBS5.PFM\n00  (H/B≧0.4の場合)  H/B = ｃ$So$Z/(k･B) = 0.913\n01  1.840\n"
            "02  5.52\n03  2.50\n04   1.500\n05  16.433\n06   22.500\n07   9.000x 2.000\n"
            "09    85.822\n$0  GVR_JBS6.PFM\n00  203.675\n01    85.822\n02  ＞\n03  ＯＵＴ\n");
  EXPECT_DOUBLE_EQ(r.allowable_clay[0], 85.822);
}

// Clay under the mound (z = -12, po 9) through the formulas; F 2.5.
TEST_F(ClayBearingTest, FormulasOfClayUnderTheMound) {
  struct Case {
    const char* name;
    int standard;
    double c, k, width;
    const char* head;  // the formula lines up to the overburden
    double allowable;
  };
  const std::vector<Case> cases = {
      // c0 25; kB/c0 = 1.2 x 12.573/25 = 0.603504; 0.4 x (1.018 x 1.2 x
      // 12.573 + 5.14 x 25) + 9 = 0.4 x (15.359177 + 128.5) + 9 = 66.543671.
      {"port", 1, 25, 1.2, 12.573,
       "$0  GVR_JBS5.PFM\n00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 0.604\n01  1.018\n02  5.14\n"
       "03  2.50\n04   1.200\n05  12.573\n06   25.000\n07   9.000x 1.000\n",
       66.543},
      // H/B = (25/1.2)/12.573 = 1.656990: 0.4 x (1.84 x 1.2 x 12.573 +
      // 5.52 x 25) + 9 = 0.4 x (27.761184 + 138) + 9 = 75.304474.
      {"formula 1", 3, 25, 1.2, 12.573,
       "$0  GVR_JBS5.PFM\n00  (H/B≧0.4の場合)  H/B = ｃ$So$Z/(k･B) = 1.657\n01  1.840\n02  5.52\n"
       "03  2.50\n04   1.200\n05  12.573\n06   25.000\n07   9.000x 1.000\n",
       75.304},
      // k 0: formula 0, 0.4 x 5.52 x 25 + 9 = 64.2.
      {"formula 0", 4, 25, 0, 12.573,
       "$0  GVR_JBS4.PFM\n00  2.50\n01  25.000\n02   9.000x 1.000\n04    64.200\n", 64.2},
      // k 0.00001 is no longer formula 0: H/B = (25/0.00001)/12.573, formula
      // 1: 0.4 x (1.84 x 0.00001 x 12.573 + 138) + 9 = 64.200093 -> 64.200.
      {"k 0.00001", 4, 25, 0.00001, 12.573, "$0  GVR_JBS5.PFM\n00  (H/B≧0.4", 64.2},
      // c0 10, k 3: H/B = (10/3)/12.573 = 0.265118 < 0.4, formula 2: 0.4 x
      // (1.18 x 3 x 12.573 + 6.94 x 10) + 9 = 0.4 x (44.50842 + 69.4) + 9 =
      // 54.563368.
      {"formula 2", 4, 10, 3, 12.573,
       "$0  GVR_JBS5.PFM\n00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) = 0.265\n01  1.180\n02  6.94\n"
       "03  2.50\n04   3.000\n05  12.573\n06   10.000\n07   9.000x 1.000\n",
       54.563},
      // H/B exactly 0.4 (c0 8, k 2, B 10) is formula 1: 0.4 x (1.84 x 2 x
      // 10 + 5.52 x 8) + 9 = 0.4 x 80.96 + 9 = 41.384.
      {"H/B 0.4", 4, 8, 2, 10, "$0  GVR_JBS5.PFM\n00  (H/B≧0.4の場合)  H/B = ｃ$So$Z/(k･B) = 0.400\n",
       41.384},
      // kB/c0 exactly 4.0 (k 2, B 16, c0 8) computes: 0.4 x (1.018 x 2 x 16
      // + 5.14 x 8) + 9 = 0.4 x 73.696 + 9 = 38.4784.
      {"kB/c0 4.0", 1, 8, 2, 16, "$0  GVR_JBS5.PFM\n00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 4.000\n",
       38.478},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_design_standard = c.standard;
    BearingResult r = clay_under_mound(c.c, -12.0, c.k, c.width);
    const std::string text = check(r, 0);
    EXPECT_EQ(text.substr(0, std::string(c.head).size()), c.head) << text;
    EXPECT_DOUBLE_EQ(r.allowable_clay[0], c.allowable);
    char verdict[96];
    std::snprintf(verdict, sizeof verdict, "$0  GVR_JBS6.PFM\n00  228.954\n01  %8.3f\n02  ＞\n",
                  c.allowable);
    EXPECT_NE(text.find(verdict), std::string::npos) << text;
  }
}

// The port formula outside its range stops the run before any line of the
// check (the top of the clay at -12): kB/c0 = 3 x 12.573/8 = 4.714875, 2 x
// 16.0002/8 = 4.00005, and a c0 of 0 or less (decided without dividing,
// also when k·B is 0): c 0 at the top; c 3 at -14, 2 m below the top: 3 +
// 1.5 x (-14 + 12) = 0; c 1 at -16: 1 + 0.5 x (-16 + 12) = -1, where
// k·B/c0 = -6.2865 would pass the range test.
TEST_F(ClayBearingTest, PortFormulaOutsideItsRangeStops) {
  struct Case {
    double c, k, width, c_ref;
  };
  for (const Case c : {Case{8, 3, 12.573, -12}, Case{8, 2, 16.0002, -12}, Case{0, 1.5, 12.573, -12},
                       Case{0, 0, 12.573, -12}, Case{3, 1.5, 12.573, -14},
                       Case{1, 0.5, 12.573, -16}}) {
    SCOPED_TRACE(c.c * 100 + c.k * 10 + c.width + c.c_ref * 1000);
    BearingResult r = clay_under_mound(c.c, c.c_ref, c.k, c.width);
    expect_range_stop([&](std::FILE* list) { check_clay_bearing(list, 0, 0, &r, 0, 0); });
  }
}

// k is the increase of the cohesion with depth: from cr at its reference
// level zc, the top of the clay (-12) has cr + k·(zc - z), less than cr when
// it lies above zc. cr 30, k 1.5, B 12.573, other standard, formula 1 (H/B
// = (c0/1.5)/12.573 well above 0.4): qa = 0.4 x (1.84 x 1.5 x 12.573 + 5.52
// x c0) + 9 = 0.4 x (34.70148 + 5.52 x c0) + 9.
TEST_F(ClayBearingTest, CohesionGrowsWithDepthFromItsReferenceLevel) {
  struct Case {
    double c_ref;
    const char* c0_line;
    double allowable;
  };
  const std::vector<Case> cases = {
      // zc 2 m below the top: 30 + 1.5 x (-14 + 12) = 27; 0.4 x (34.70148 +
      // 149.04) + 9 = 82.496592.
      {-14.0, "06   27.000\n", 82.496},
      // zc at the top: cr; 0.4 x (34.70148 + 165.6) + 9 = 89.120592.
      {-12.0, "06   30.000\n", 89.120},
      // zc 2 m above the top: 30 + 1.5 x (-10 + 12) = 33; 0.4 x (34.70148 +
      // 182.16) + 9 = 95.744592.
      {-10.0, "06   33.000\n", 95.744},
  };
  g_design_standard = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c_ref);
    BearingResult r = clay_under_mound(30.0, c.c_ref, 1.5, 12.573);
    const std::string text = check(r, 0);
    EXPECT_NE(text.find(std::string("00  (H/B≧0.4の場合)")), std::string::npos) << text;
    EXPECT_NE(text.find(c.c0_line), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(r.allowable_clay[0], c.allowable);
  }
}

// Outside the port standard a top of the clay without cohesion (c0 0 or
// less) takes the formulas as they are: H/B = (c0/k)/B is 0 or negative,
// formula 2, a low capacity that fails the check; no value is infinite.
TEST_F(ClayBearingTest, NoCohesionAtTheTopUnderTheOtherStandards) {
  struct Case {
    double c, k, c_ref;
    const char* lines;  // from field 00 of the formula page to the verdict
    double allowable;
  };
  const std::vector<Case> cases = {
      // c0 = 3 + 1.5 x (-14 + 12) = 0: H/B 0; qa = 0.4 x (1.18 x 1.5 x
      // 12.573 + 6.94 x 0) + 9 = 0.4 x 22.25421 + 9 = 17.901684.
      {3, 1.5, -14,
       "00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) = 0.000\n01  1.180\n02  6.94\n03  2.50\n"
       "04   1.500\n05  12.573\n06    0.000\n07   9.000x 1.000\n09    17.901\n"
       "$0  GVR_JBS6.PFM\n00  228.954\n01    17.901\n02  ＞\n03  ＯＵＴ\n",
       17.901},
      // c0 = 2.9996 + 1.5 x (-14 + 12) = -0.0004, to the nearest 0.001 a c0
      // of 0, printed "0.000" and not "-0.000", and so is H/B = (0/1.5)/
      // 12.573 = 0; qa as above.
      {2.9996, 1.5, -14,
       "00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) = 0.000\n01  1.180\n02  6.94\n03  2.50\n"
       "04   1.500\n05  12.573\n06    0.000\n07   9.000x 1.000\n09    17.901\n"
       "$0  GVR_JBS6.PFM\n00  228.954\n01    17.901\n02  ＞\n03  ＯＵＴ\n",
       17.901},
      // c0 = 1 + 0.5 x (-16 + 12) = -1: H/B = (-1/0.5)/12.573 = -0.159071;
      // qa = 0.4 x (1.18 x 0.5 x 12.573 + 6.94 x -1) + 9 = 0.4 x (7.41807 -
      // 6.94) + 9 = 9.191228.
      {1, 0.5, -16,
       "00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) =-0.159\n01  1.180\n02  6.94\n03  2.50\n"
       "04   0.500\n05  12.573\n06   -1.000\n07   9.000x 1.000\n09     9.191\n"
       "$0  GVR_JBS6.PFM\n00  228.954\n01     9.191\n02  ＞\n03  ＯＵＴ\n",
       9.191},
  };
  g_design_standard = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c_ref);
    BearingResult r = clay_under_mound(c.c, c.c_ref, c.k, 12.573);
    const std::string text = check(r, 0);
    EXPECT_EQ(text, std::string("$0  GVR_JBS5.PFM\n") + c.lines);
    EXPECT_DOUBLE_EQ(r.allowable_clay[0], c.allowable);
  }
}

// A c0 below 0 can leave a capacity just below 0 that rounds down to 0: it
// prints "0.000", not "-0.000". Clay under the mound, equivalent route (no
// overburden), another standard: c0 = 0.5 + 0.5 x (-15 + 12) = -1.000, B =
// 5.881 + 5.881 = 11.762, H/B = (-1/0.5)/11.762 = -0.170039, formula 2: qa
// = 0.4 x (1.18 x 0.5 x 11.762 + 6.94 x -1) = 0.4 x (6.93958 - 6.94) = 0.4
// x -0.00042 = -0.000168, down in magnitude to 0.
TEST_F(ClayBearingTest, CapacityRoundedDownToZeroFromBelow) {
  g_design_standard = 4;
  BearingResult r = clay_under_mound(0.5, -15.0, 0.5, 12.573);
  r.front_equivalent_width[0] = 5.881, r.back_equivalent_width[0] = 5.881;
  r.bottom_pressure[0] = 171.561;
  EXPECT_EQ(check(r, 1),
            "$0  GVR_JBS5.PFM\n00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) =-0.170\n01  1.180\n"
            "02  6.94\n03  2.50\n04   0.500\n05  11.762\n06   -1.000\n07   9.000x 0.000\n"
            "09     0.000\n$0  GVR_JBS6.PFM\n00  171.561\n01     0.000\n02  ＞\n03  ＯＵＴ\n");
  EXPECT_EQ(r.allowable_clay[0], 0.0);
  EXPECT_FALSE(std::signbit(r.allowable_clay[0]));
}

// The overburden split at W within DN2 (sand over clay, z -15, zt -13, W
// -14): 18 x 1 + 9 x 1 = 27 added to the port formula: 0.4 x 140.743191 +
// 27 = 83.297276 -> 83.297; with W below z, 18 x 2 = 36 -> 92.297.
TEST_F(ClayBearingTest, OverburdenSplitAtTheWaterLevel) {
  struct Case {
    double rwl;
    const char* line;
    double allowable;
  };
  for (const Case c : {Case{-14.0, "07  18.000x 1.000+ 9.000x 1.000\n", 83.297},
                       Case{-16.0, "07  18.000x 2.000\n", 92.297}}) {
    g_rwl = c.rwl;
    BearingResult r = sand_over_clay();
    EXPECT_NE(check(r, 0).find(c.line), std::string::npos);
    EXPECT_DOUBLE_EQ(r.allowable_clay[0], c.allowable);
  }
}

// The equivalent route takes a1' + a2' and qG and drops the overburden
// (other standards); the port formula keeps the layer-2 members and the
// overburden whatever the route. Type 3, c0 25, k 1.2: B = 5.859 + 4.684 =
// 10.543, H/B = (25/1.2)/10.543 = 1.976, qa = 0.4 x (1.84 x 1.2 x 10.543 +
// 138) = 0.4 x 161.278944 = 64.511578 -> 64.511 < qG 171.561.
TEST_F(ClayBearingTest, EquivalentRoute) {
  g_design_standard = 4;
  BearingResult r = clay_under_mound(25.0, -12.0, 1.2, 12.573);
  r.front_equivalent_width[0] = 5.859, r.back_equivalent_width[0] = 4.684;
  r.bottom_pressure[0] = 171.561;
  std::string text = check(r, 1);
  EXPECT_NE(text.find("05  10.543\n06   25.000\n07   9.000x 0.000\n09    64.511\n"
                      "$0  GVR_JBS6.PFM\n00  171.561\n01    64.511\n"),
            std::string::npos)
      << text;
  g_design_standard = 1;
  text = check(r, 1);
  EXPECT_NE(text.find("05  12.573\n06   25.000\n07   9.000x 1.000\n09    66.543\n"), std::string::npos)
      << text;
}

// q equal to the rounded qa is OK; a clay safety factor of 0 or less is
// refused naming the section (a condition file without its second section
// leaves it 0).
TEST_F(ClayBearingTest, VerdictAtTheLimitAndRefusedFactor) {
  BearingResult r = clay_under_mound(25.0, -12.0, 1.2, 12.573);
  r.layer2_p1[0] = 66.543;
  EXPECT_NE(check(r, 0).find("00   66.543\n01    66.543\n02  ≦\n03  ＯＫ\n"), std::string::npos);
  g_safety_factors.bearing_clay[0] = 0.0;
  expect_refused(run_catching_end([&] {
                   std::FILE* list = std::fopen("list", "w");
                   check_clay_bearing(list, 0, 0, &r, 0, 0);
                 }),
                 {utf8(u8"[error] Ａ断面：粘性土地盤の支持力の安全率が 0 以下です。")});
}

}  // namespace
