#include <gtest/gtest.h>

#include <string>

#include "loads/equivalent_reaction.h"
#include "tests/loads/ground_bearing_test.h"
#include "tests/support/run_outcome.h"

namespace {

class EquivalentReactionTest : public GroundBearingTest {
 protected:
  void SetUp() override {
    GroundBearingTest::SetUp();
    g_design_standard = 4;
  }
};

// The trapezoid reaction (B 10, x 3.945, q' 203.904, s 1.055, θ 16.1) under
// the submerged mound DS1 2 (W 0.67 above L -10):
// a1 = tan 46.1° x 2 + 3.945 = 1.039154 x 2 + 3.945 = 6.023308 -> 6.023;
// a2 = tan 13.9° x 2 + 3.945 = 0.247475 x 2 + 3.945 = 4.439950 -> 4.440;
// qR = 7.89/10.463 x 203.904 = 0.754086 x 203.904 = 153.761116 -> 153.761;
// po = 10 x 2 = 20; c1 = c2 = 0.5 x 10 = 5;
// VR = 10.463 x 153.761 + 10 x 20 = 1608.801343 + 200 -> 1808.801;
// M1 = 0.5 x 153.761 x 6.023² + 0.5 x 20 x (5 - 1.055)² = 2788.957688 +
//      155.630250 -> 2944.588;
// M2 = 0.5 x 153.761 x 4.44² + 0.5 x 20 x (5 + 1.055)² = 1515.591425 +
//      366.630250 -> 1882.222;
// r = √1882.222 + √2944.588 = 43.384583 + 54.264058 = 97.648641;
// qG = 1808.801²/2/r² = 171.561241 -> 171.561 (down);
// a1' = r x 54.264058 x 2/1808.801 = 5.858921 -> 5.859;
// a2' = r x 43.384583 x 2/1808.801 = 4.684258 -> 4.684; a1' + a2' = 10.543.
TEST_F(EquivalentReactionTest, TrapezoidUnderASubmergedMound) {
  BearingResult r = trapezoid_reaction();
  const std::string text = list_of([&](std::FILE* list) {
    compute_equivalent_bottom_reaction(list, 0, 0, &r, 0);
  });
  EXPECT_EQ(text,
            "$0  GVR_JG05.PFM\n00  10.000\n01   3.945\n02  262.717\n03   59.043\n04  203.904\n"
            "05   7.890\n"
            "$0  GVR_JG02.PFM\n04   16.1\n13   16.1\n06   2.000\n20   3.945\n21   6.023\n"
            "22   4.440\n23  203.904\n24  153.761\n"
            "$0  GVR_JG03.PFM\n05  10.000\n09  10.000 × 2.000\n25   20.000\n26   0.000\n"
            "27   0.000\n28   5.000\n29   0.000\n30   0.000\n31   5.000\n"
            "$0  GVR_JG04.PFM    GVR_JG04.PZK\n21   6.023\n22   4.440\n24  153.761\n25   20.000\n"
            "28   5.000\n31   5.000\n32  1808.801\n33   2944.588\n34   1882.222\n35  171.561\n"
            "36   5.859\n37   4.684\n38  10.543\n07  － 1.055\n08  ＋ 1.055\n");
  EXPECT_DOUBLE_EQ(r.bottom_spread_pressure[0], 153.761);
  EXPECT_DOUBLE_EQ(r.front_spread_width[0], 6.023);
  EXPECT_DOUBLE_EQ(r.back_spread_width[0], 4.44);
  EXPECT_DOUBLE_EQ(r.bottom_overburden[0], 20.0);
  EXPECT_DOUBLE_EQ(r.front_bottom_width[0], 5.0);
  EXPECT_DOUBLE_EQ(r.back_bottom_width[0], 5.0);
  EXPECT_DOUBLE_EQ(r.bottom_pressure[0], 171.561);
  EXPECT_DOUBLE_EQ(r.front_equivalent_width[0], 5.859);
  EXPECT_DOUBLE_EQ(r.back_equivalent_width[0], 4.684);
  EXPECT_DOUBLE_EQ(r.bottom_force[0], 1808.801);
  EXPECT_DOUBLE_EQ(r.front_moment[0], 2944.588);
  EXPECT_DOUBLE_EQ(r.back_moment[0], 1882.222);
  EXPECT_EQ(r.route_mound_depth[0], 2.0);
  EXPECT_EQ(r.route_embedment[0], 1.0);
  EXPECT_EQ(r.route_depth_difference[0], 1.0);
  // Sand ground: the check reads the spread members; the width is the sum
  // of the rounded widths.
  EXPECT_EQ(r.spread_width[0], 5.859 + 4.684);
  EXPECT_EQ(r.spread_p1[0], 171.561);
  EXPECT_EQ(r.spread_p2[0], 171.561);
  EXPECT_EQ(r.layer2_width[0], 0.0);
}

// A uniform reaction spread at 30° (x 5, q' 150, s 0): a1 = a2 = tan 30° x
// 2 + 5 = 6.154701 -> 6.155; qR = 10/12.31 x 150 = 121.852153 -> 121.852;
// VR = 12.31 x 121.852 + 10 x 20 = 1499.998 + 200 = 1699.998; M1 = M2 =
// 0.5 x 121.852 x 6.155² + 0.5 x 20 x 5² = 2308.122107 + 250 -> 2558.122;
// r = 2√2558.122; qG = 1699.998²/2/r² = 141.216545 -> 141.216; a1' = a2' =
// r √2558.122 x 2/1699.998 = 6.019118 -> 6.019. Lines 07 and 08 carry 0.
TEST_F(EquivalentReactionTest, UniformReactionAtThirtyDegrees) {
  g_negative_eccentricity_spread_mode = 1;
  BearingResult r = reaction(10, 150, 150, 11.3, 2);
  r.base_width = 10.0, r.half_effective_width = 5.0, r.effective_pressure = 150.0;
  r.effective_width = 10.0;
  const std::string text = list_of([&](std::FILE* list) {
    compute_equivalent_bottom_reaction(list, 0, 0, &r, 0);
  });
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "$0  GVR_JG10.PFM\n");
  EXPECT_NE(text.find("$0  GVR_JG02.PFM\n04    0.0\n13    0.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("32  1699.998\n33   2558.122\n34   2558.122\n35  141.216\n36   6.019\n"
                      "37   6.019\n38  12.038\n07  － 0.000\n08  ＋ 0.000\n"),
            std::string::npos)
      << text;
}

// A resultant behind the base centre (s -1.055): M1 takes c1 + |s| and M2
// c2 - |s|: M1 = 2788.957688 + 0.5 x 20 x 6.055² = 2788.957688 + 366.630250
// -> 3155.588, M2 = 1515.591425 + 155.630250 -> 1671.222; r = √1671.222 +
// √3155.588; qG = 173.665656 -> 173.665; a1' 6.028346 -> 6.028, a2'
// 4.387075 -> 4.387. The signs of lines 07 and 08 swap. The triangle group
// is "GVR_JG06.PFM" (cases 1 and 4), the reversed trapezoid "GVR_JG05.PFM".
TEST_F(EquivalentReactionTest, ResultantBehindTheCentre) {
  struct Case {
    int reaction_case;
    const char* group;
  };
  for (const Case c : {Case{3, "$0  GVR_JG05.PFM\n"}, Case{4, "$0  GVR_JG06.PFM\n"},
                       Case{1, "$0  GVR_JG06.PFM\n"}}) {
    SCOPED_TRACE(c.reaction_case);
    BearingResult r = trapezoid_reaction();
    r.reaction_case = c.reaction_case;
    r.reaction_eccentricity = -1.055;
    const std::string text = list_of([&](std::FILE* list) {
      compute_equivalent_bottom_reaction(list, 0, 0, &r, 0);
    });
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.group);
    EXPECT_NE(text.find("33   3155.588\n34   1671.222\n35  173.665\n36   6.028\n37   4.387\n"
                        "38  10.415\n07  ＋ 1.055\n08  － 1.055\n"),
              std::string::npos)
        << text;
  }
}

// Clay ground: DN1 3, DN2 1.5 replace DS1, DS2 in the design model for the
// rest of the run and the result goes to the layer-2 members. The mound of
// 3 m under L +1 with W 0.5 splits: hA 0.5, hB 2.5, po = 18 x 0.5 + 10 x
// 2.5 = 34, printed with the full-width signs.
TEST_F(EquivalentReactionTest, ClayGroundTakesItsMoundFromTheSecondDepths) {
  GroundSection& g = g_ground_sections[0];
  g.ground_type = GROUND_CLAY;
  g.dn[0] = 3.0, g.dn[1] = 1.5;
  g_check_points[0].level = 1.0;
  g_rwl = 0.5;
  BearingResult r = trapezoid_reaction();
  const std::string text = list_of([&](std::FILE* list) {
    compute_equivalent_bottom_reaction(list, 0, 0, &r, 0);
  });
  EXPECT_EQ(g.ds[0], 3.0);
  EXPECT_EQ(g.ds[1], 1.5);
  EXPECT_EQ(r.route_mound_depth[0], 3.0);
  EXPECT_EQ(r.route_embedment[0], 1.5);
  EXPECT_EQ(r.route_depth_difference[0], 1.5);
  EXPECT_NE(text.find("06   3.000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("09  18.000× 0.500＋10.000× 2.500\n25   34.000\n"), std::string::npos) << text;
  EXPECT_EQ(r.spread_width[0], 0.0);
  EXPECT_EQ(r.layer2_width[0], r.front_equivalent_width[0] + r.back_equivalent_width[0]);
  EXPECT_EQ(r.layer2_p1[0], r.bottom_pressure[0]);
  EXPECT_EQ(r.layer2_p2[0], r.bottom_pressure[0]);
  // The next case reads the copied depths: a mound wholly above the water
  // now (W -5 below L - DS1 = -2) weighs 18 x 3 = 54.
  g_rwl = -5.0;
  r = trapezoid_reaction();
  const std::string next = list_of([&](std::FILE* list) {
    compute_equivalent_bottom_reaction(list, 0, 0, &r, 0);
  });
  EXPECT_NE(next.find("09  18.000 × 3.000\n25   54.000\n"), std::string::npos) << next;
}

// Spread widths a1 + a2 of 0 or less (θ 70°: (tan 100° + tan -40°) x 2 +
// 2 x 3.945 = -13.020 + 7.890 < 0), and no load at all (VR 0), are refused
// naming the section.
TEST_F(EquivalentReactionTest, ReactionThatCannotBeMadeUniformIsRefused) {
  BearingResult r = trapezoid_reaction();
  r.inclination = 70.0;
  expect_refused(run_catching_end([&] {
                   std::FILE* list = std::fopen("list", "w");
                   compute_equivalent_bottom_reaction(list, 0, 0, &r, 0);
                 }),
                 {utf8(u8"Ａ断面：捨石マウンド底面の等価な地盤反力が計算できません。")});
  r = trapezoid_reaction();
  r.effective_pressure = 0.0, r.base_width = 0.0;
  expect_refused(run_catching_end([&] {
                   std::FILE* list = std::fopen("list", "w");
                   compute_equivalent_bottom_reaction(list, 0, 0, &r, 0);
                 }),
                 {utf8(u8"Ａ断面")});
}

}  // namespace
