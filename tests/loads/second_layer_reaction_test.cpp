#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/second_layer_reaction.h"
#include "tests/loads/ground_bearing_test.h"
#include "tests/support/run_outcome.h"

namespace {

// Section A as sand over clay: DS1 2, DN1 3 below the wall base at -10
// (mound bottom z1 -12, top of the clay z2 -15), γa 18/10, γb 19/9.5;
// H 465.015, V 1608.795 without the surcharge on the wall.
class SecondLayerTest : public GroundBearingTest {
 protected:
  void SetUp() override {
    GroundBearingTest::SetUp();
    GroundSection& g = g_ground_sections[0];
    g.ground_type = GROUND_SAND_OVER_CLAY;
    g.dn[0] = 3.0, g.dn[1] = 2.0;
    g.gamma_b[0] = 19.0;
    CheckPointForces& f = g_check_point_forces[0];
    f.v_without = 1608.795, f.h_without = 465.015;
  }

  // The reaction at the mound bottom of the trapezoid case (worked in the
  // mound-spread test): b'' 12.573, p1'' 228.954, p2'' 66.961, θ 16.1.
  static BearingResult mound_bottom_reaction() {
    BearingResult r = reaction(10, 262.717, 59.043, 16.1, 0);
    r.spread_width[0] = 12.573, r.spread_p1[0] = 228.954, r.spread_p2[0] = 66.961;
    return r;
  }
};

// t = tan(30° + 16.1°) + tan(30° - 16.1°) = 1.039154 + 0.247475 = 1.286629.
// From the mound bottom: width = 1.286629 x 3 + 12.573 = 16.432887 ->
// 16.433; the sand layer under water (W 0.67 above z1): w = 9.5 x 3 = 28.5;
// p1 = 12.573/16.433 x 228.954 + 28.5 = 175.174262 + 28.5 -> 203.675 (up),
// p2 = 12.573/16.433 x 66.961 + 28.5 = 51.232316 + 28.5 -> 79.733.
TEST_F(SecondLayerTest, FromTheMoundBottom) {
  BearingResult r = mound_bottom_reaction();
  const std::string text = list_of([&](std::FILE* list) {
    compute_second_layer_reaction_from_first(list, 0, 0, &r, 0);
  });
  EXPECT_EQ(text,
            "$0  GVR_JBS2.PFM    GVR_JBS2.PZK\n00  -15.000\n01  [粘性土地盤]\n02   465.015\n"
            "03  1608.795\n04   16.1\n13   16.1\n05  12.573\n06   3.000\n07  16.433\n08  228.954\n"
            "09   9.500x 3.000\n10  203.675\n11   66.961\n12   79.733\n");
  EXPECT_DOUBLE_EQ(r.layer2_width[0], 16.433);
  EXPECT_DOUBLE_EQ(r.layer2_p1[0], 203.675);
  EXPECT_DOUBLE_EQ(r.layer2_p2[0], 79.733);
}

// The sand column split at W like the mound: W -13 within the layer gives
// sA = -12 - (-13) = 1, sB = 2, w = 19 + 19 = 38 -> p1 = 175.174262 + 38
// -> 213.175; W -16 below it, w = 19 x 3 = 57 -> 232.175. Improved ground
// below the sand prints "[ＳＣＰ改良地盤]".
TEST_F(SecondLayerTest, SandColumnSplitAtTheWaterLevel) {
  struct Case {
    double rwl;
    int type;
    const char* ground, *weight;
    double p1;
  };
  const Case cases[] = {
      {-13.0, GROUND_SAND_OVER_CLAY, "01  [粘性土地盤]\n", "09  19.000x 1.000+ 9.500x 2.000\n", 213.175},
      {-16.0, GROUND_SAND_OVER_SCP, "01  [ＳＣＰ改良地盤]\n", "09  19.000x 3.000\n", 232.175},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rwl);
    g_rwl = c.rwl;
    g_ground_sections[0].ground_type = c.type;
    BearingResult r = mound_bottom_reaction();
    const std::string text = list_of([&](std::FILE* list) {
      compute_second_layer_reaction_from_first(list, 0, 0, &r, 0);
    });
    EXPECT_NE(text.find(c.ground), std::string::npos) << text;
    EXPECT_NE(text.find(c.weight), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(r.layer2_p1[0], c.p1);
  }
}

// From the wall base through DS1 + DN1 = 5: width = 1.286629 x 5 + 10 =
// 16.433144 -> 16.433; W above L (case A), γa' 10 and γb' 9.5 differ: w =
// 2 x 10 + 3 x 9.5 = 48.5; p1 = 10/16.433 x 262.717 + 48.5 = 159.871600 +
// 48.5 -> 208.372, p2 = 10/16.433 x 59.043 + 48.5 = 35.929532 + 48.5 ->
// 84.430.
TEST_F(SecondLayerTest, FromTheWallBase) {
  BearingResult r = reaction(10, 262.717, 59.043, 16.1, 0);
  const std::string text = list_of([&](std::FILE* list) {
    compute_second_layer_reaction_from_base(list, 0, 0, &r, 0);
  });
  EXPECT_EQ(text,
            "$0  GVR_JBS2.PFM    GVR_JBS2.PZK\n00  -15.000\n01  [粘性土地盤]\n02   465.015\n"
            "03  1608.795\n04   16.1\n13   16.1\n05  10.000\n06   5.000\n07  16.433\n08  262.717\n"
            "09  10.000x 2.000+ 9.500x 3.000\n10  208.372\n11   59.043\n12   84.430\n");
  EXPECT_DOUBLE_EQ(r.layer2_width[0], 16.433);
  EXPECT_DOUBLE_EQ(r.layer2_p1[0], 208.372);
  EXPECT_DOUBLE_EQ(r.layer2_p2[0], 84.43);
}

// The weight above the clay from the wall base by where W lies, with the
// width 16.433 and p1 = 159.871600 + w (up) of the case above; p2 =
// 35.929532 + w.
TEST_F(SecondLayerTest, WeightFromTheWallBaseByWaterCase) {
  struct Case {
    const char* name;
    double rwl, gamma_a, gamma_b, gamma_b_sub;
    const char* lines;  // field 09 and, with three terms, 14
    double p1, p2;
  };
  const std::vector<Case> cases = {
      // A, γa' = γb' = 10: one term (2 + 3) x 10 = 50.
      {"A merged", 0.67, 18, 19, 10.0, "09  10.000x 5.000\n10  ", 209.872, 85.930},
      // γb' 10.00005 is within 0.0001 of γa': still one term.
      {"A within 0.0001", 0.67, 18, 19, 10.00005, "09  10.000x 5.000\n10  ", 209.872, 85.930},
      // B at W = L: (L - W) = 0 x 18, (W - z1) 2 x 10, DN1 3 x 9.5 = 48.5.
      {"B at the base", -10, 18, 19, 9.5, "09  18.000x 0.000+10.000x 2.000\n14  + 9.500x 3.000\n10  ",
       208.372, 84.430},
      // B merged, W -11: 1 x 18 + (-11 + 15) 4 x 10 = 58.
      {"B merged", -11, 18, 19, 10.0, "09  18.000x 1.000+10.000x 4.000\n10  ", 217.872, 93.930},
      // C at W = z1: DS1 2 x 18, (z1 - W) 0 x 19, (W - z2) 3 x 9.5 = 64.5.
      {"C at the mound bottom", -12, 18, 19, 9.5,
       "09  18.000x 2.000+19.000x 0.000\n14  + 9.500x 3.000\n10  ", 224.372, 100.430},
      // C merged, γa = γb = 18, W -13: 3 x 18 + 2 x 9.5 = 73.
      {"C merged", -13, 18, 18, 9.5, "09  18.000x 3.000+ 9.500x 2.000\n10  ", 232.872, 108.930},
      // D at W = z2: 2 x 18 + 3 x 19 = 93.
      {"D at the clay top", -15, 18, 19, 9.5, "09  18.000x 2.000+19.000x 3.000\n10  ", 252.872, 128.930},
      // D merged: 5 x 18 = 90.
      {"D merged", -20, 18, 18, 9.5, "09  18.000x 5.000\n10  ", 249.872, 125.930},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_rwl = c.rwl;
    GroundSection& g = g_ground_sections[0];
    g.gamma_a[0] = c.gamma_a;
    g.gamma_b[0] = c.gamma_b, g.gamma_b[1] = c.gamma_b_sub;
    BearingResult r = reaction(10, 262.717, 59.043, 16.1, 0);
    const std::string text = list_of([&](std::FILE* list) {
      compute_second_layer_reaction_from_base(list, 0, 0, &r, 0);
    });
    EXPECT_NE(text.find("08  262.717\n" + std::string(c.lines)), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(r.layer2_p1[0], c.p1);
    EXPECT_DOUBLE_EQ(r.layer2_p2[0], c.p2);
  }
}

// Water within the sand layer, γa 18 and γb 19 differ (case C): L +1, DS1
// 1.5, DN1 3, W -1.5: z1 -0.5, z2 -3.5; t = tan 42.3° + tan 17.7° =
// 0.909930 + 0.319141 = 1.229071; width = 1.229071 x 4.5 + 6 = 11.530820
// -> 11.531; w = 1.5 x 18 + 1 x 19 + 2 x 9.5 = 65; p1 = 6/11.531 x 180 +
// 65 = 93.660567 + 65 -> 158.661, p2 = 6/11.531 x 60 + 65 = 31.220189 + 65
// -> 96.221.
TEST_F(SecondLayerTest, ThreeTermsWithTheWaterInTheSandLayer) {
  g_check_points[0].level = 1.0;
  g_rwl = -1.5;
  g_ground_sections[0].ds[0] = 1.5;
  BearingResult r = reaction(6, 180, 60, 12.3, 0);
  const std::string text = list_of([&](std::FILE* list) {
    compute_second_layer_reaction_from_base(list, 0, 0, &r, 0);
  });
  EXPECT_EQ(text,
            "$0  GVR_JBS2.PFM    GVR_JBS2.PZK\n00   -3.500\n01  [粘性土地盤]\n02   465.015\n"
            "03  1608.795\n04   12.3\n13   12.3\n05   6.000\n06   4.500\n07  11.531\n08  180.000\n"
            "09  18.000x 1.500+19.000x 1.000\n14  + 9.500x 2.000\n10  158.661\n11   60.000\n"
            "12   96.221\n");
}

// A uniform reaction spread at 30° on both sides: no H, V and angles, t =
// 2 tan 30° = 1.154701; from the mound bottom 1.154701 x 3 + 12.309 =
// 15.773103 -> 15.773. With the back angle at 30°, line 13 prints 0.0.
TEST_F(SecondLayerTest, SpreadAnglesAsInTheMound) {
  g_negative_eccentricity_spread_mode = 1;
  BearingResult r = reaction(10, 150, 150, 11.3, 2);
  r.spread_width[0] = 12.309, r.spread_p1[0] = r.spread_p2[0] = 141.863;
  std::string text = list_of([&](std::FILE* list) {
    compute_second_layer_reaction_from_first(list, 0, 0, &r, 0);
  });
  EXPECT_EQ(text.substr(0, text.find("05  ")),
            "$0  GVR_JBS8.PFM\n00  -15.000\n01  [粘性土地盤]\n");
  EXPECT_NE(text.find("07  15.773\n"), std::string::npos) << text;
  g_negative_eccentricity_spread_mode = 0;
  g_back_spread_angle_mode = 1;
  r = mound_bottom_reaction();
  text = list_of([&](std::FILE* list) { compute_second_layer_reaction_from_first(list, 0, 0, &r, 0); });
  // tan 46.1° + tan 30° = 1.039154 + 0.577350 = 1.616504; x 3 + 12.573 =
  // 17.422511 -> 17.423.
  EXPECT_NE(text.find("04   16.1\n13    0.0\n05  12.573\n06   3.000\n07  17.423\n"), std::string::npos)
      << text;
}

// A load width on the second layer of 0 or less (θ 70°: tan 100° + tan -40°
// = -5.671 - 0.839 = -6.510 per metre) is refused naming the section.
TEST_F(SecondLayerTest, WidthThatCannotSpreadIsRefused) {
  BearingResult r = mound_bottom_reaction();
  r.inclination = 70.0;
  expect_refused(run_catching_end([&] {
                   std::FILE* list = std::fopen("list", "w");
                   compute_second_layer_reaction_from_first(list, 0, 0, &r, 0);
                 }),
                 {utf8(u8"Ａ断面：第２層上面の荷重分布幅が計算できません。")});
  r.reaction_width = 10.0;
  expect_refused(run_catching_end([&] {
                   std::FILE* list = std::fopen("list", "w");
                   compute_second_layer_reaction_from_base(list, 0, 0, &r, 0);
                 }),
                 {utf8(u8"Ａ断面")});
}

}  // namespace
