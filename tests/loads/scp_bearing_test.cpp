#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "loads/scp_bearing.h"
#include "tests/loads/ground_bearing_test.h"
#include "tests/support/run_outcome.h"

namespace {

// SCP checks with F 2.0, α 0.7, γs 9, Nγs 15.7, Nqs 18.4, ks 1.5 under the
// wall base at -10; the mound γa 18/10, the sand layer γb 19/9.5, γc 18/9.
class ScpBearingTest : public GroundBearingTest {
 protected:
  // Improved ground under the mound: DS1 2 (top z = Lm = -12), DS2 1, cs 20
  // at -12 (cs0 20), loaded by the mound-bottom reaction 12.573, 228.954.
  static BearingResult improved_under_mound() {
    GroundSection& g = g_ground_sections[0];
    g.ground_type = GROUND_SCP;
    set_piles(0, 20.0, -12.0);
    BearingResult r = trapezoid_reaction();
    r.spread_width[0] = 12.573, r.spread_p1[0] = 228.954;
    return r;
  }

  // Sand over improved ground: DS1 2, DN1 3 (top z = Ls = -15), DN2 2, cs
  // 25 at -15, loaded by the second-layer reaction 16.433, 203.675.
  static BearingResult sand_over_improved() {
    GroundSection& g = g_ground_sections[0];
    g.ground_type = GROUND_SAND_OVER_SCP;
    g.dn[0] = 3.0, g.dn[1] = 2.0;
    g.gamma_b[0] = 19.0;
    set_piles(0, 25.0, -15.0);
    BearingResult r = trapezoid_reaction();
    r.layer2_width[0] = 16.433, r.layer2_p1[0] = 203.675;
    return r;
  }

  static std::string check(BearingResult& r) {
    return list_of([&](std::FILE* list) { check_scp_bearing(list, 0, 0, &r, 0); });
  }
};

// Type 5, W 0.67 above L (case 5): qs = 0.5 x 0.7 x (0.5 x 9 x 12.573 x
// 15.7 + 10 x 2 x 18.4) = 0.35 x (888.28245 + 368) = 439.698858 ->
// 439.699. Port: kB/cs0 = 12.573 x 1.5/20 = 0.94298, qc = 0.5 x (1.018 x
// 1.5 x 12.573 + 5.14 x 20) x 0.3 = 0.15 x 121.998971 = 18.299846 ->
// 18.300. po = DS2 1 weighed with the mound's γa' = 10 x 1 = 10 (not γc').
// qa = 439.699 + 18.300 + 10 = 467.999 >= q 228.954.
TEST_F(ScpBearingTest, ImprovedGroundUnderTheMound) {
  BearingResult r = improved_under_mound();
  EXPECT_EQ(check(r),
            "$0  GVR_SCP0.PFM\n00   30.0\n01   15.70\n02   18.40\n03  0.5\n04   2.0\n05  0.70\n"
            "06   9.000\n07  12.573\n08  10.000\n09   2.000\n10   439.699\n"
            "$0  GVR_SCP3.PFM\n00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 0.943\n01  1.018\n02  5.14\n"
            "03   2.0\n04   1.500\n05  12.573\n06   20.000\n07  0.700\n08    18.300\n"
            "$0  GVR_SCP4.PFM\n00   439.699\n01    18.300\n02  10.000x 1.000\n04   467.999\n"
            "05  228.954\n06  ≦\n07  ＯＫ\n");
  EXPECT_DOUBLE_EQ(r.allowable_clay[0], 467.999);
  // Other standards: H/B = (20/1.5)/12.573 = 1.060474, formula 1: qc = 0.15
  // x (1.84 x 1.5 x 12.573 + 5.52 x 20) = 0.15 x 145.10148 = 21.765222 ->
  // 21.765; qa = 439.699 + 21.765 + 10 = 471.464.
  g_design_standard = 4;
  const std::string text = check(r);
  EXPECT_NE(text.find("$0  GVR_SCP3.PFM\n00  (H/B≧0.4の場合)  H/B = ｃ$So$Z/(k･B) = 1.060\n"
                      "01  1.840\n02  5.52\n"),
            std::string::npos)
      << text;
  EXPECT_DOUBLE_EQ(r.allowable_clay[0], 471.464);
  // ks 0: formula 0, qc = 0.5 x 5.52 x 20 x 0.3 = 16.56.
  g_ground_sections[0].pile_clay_k = 0.0;
  EXPECT_NE(check(r).find("$0  GVR_SCP2.PFM\n00   2.0\n01  20.000\n02  0.70\n03    16.560\n"
                          "$0  GVR_SCP4.PFM\n"),
            std::string::npos);
}

// Type 4, W above L (case 1): qs = 0.35 x (0.5 x 9 x 16.433 x 15.7 + (10 x
// 2 + 9.5 x 3) x 18.4) = 0.35 x (1160.99145 + 892.4) = 718.687008 ->
// 718.687; kB/cs0 = 16.433 x 1.5/25 = 0.98598, qc = 0.15 x (1.018 x 1.5 x
// 16.433 + 5.14 x 25) = 0.15 x 153.593191 = 23.038979 -> 23.039; po =
// γc' 9 x DN2 2 = 18; qa = 759.726.
TEST_F(ScpBearingTest, SandOverImprovedGround) {
  BearingResult r = sand_over_improved();
  EXPECT_EQ(check(r),
            "$0  GVR_SCP1.PFM\n00   30.0\n01   15.70\n02   18.40\n03  0.5\n04   2.0\n05  0.70\n"
            "06   9.000\n07  16.433\n08  10.000x 2.000+ 9.500x 3.000)x 18.40)\n12   718.687\n"
            "$0  GVR_SCP3.PFM\n00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 0.986\n01  1.018\n02  5.14\n"
            "03   2.0\n04   1.500\n05  16.433\n06   25.000\n07  0.700\n08    23.039\n"
            "$0  GVR_SCP4.PFM\n00   718.687\n01    23.039\n02   9.000x 2.000\n04   759.726\n"
            "05  203.675\n06  ≦\n07  ＯＫ\n");
  EXPECT_DOUBLE_EQ(r.allowable_clay[0], 759.726);
}

// The water cases of the pile embedment, a W at a level going to the case
// below it (W ≤ L, W ≤ Lm, W ≤ Ls): the group, lines 08 to the qs line, and
// qs again on the sum page.
TEST_F(ScpBearingTest, WaterCasesOfThePileEmbedment) {
  struct Case {
    const char* name;
    int type;
    double rwl;
    const char* group;
    const char* lines;  // from line 08 to the qs line
    double qs;
  };
  const std::vector<Case> cases = {
      // Case 2, W -11 in the mound: mA 1, mB 1, sB 3: 18 + 10 + 28.5 =
      // 56.5; 0.35 x (1160.99145 + 56.5 x 18.4) = 770.207008.
      {"2", GROUND_SAND_OVER_SCP, -11, "$0  GVR_SCP5.PFM\n",
       "08  18.000x 1.000\n09  +10.000x 1.000+ 9.500x 3.000)x 18.40)\n12   770.207\n", 770.207},
      // Case 2 at W = L: mA 0, mB 2: the same weight as case 1.
      {"2 at L", GROUND_SAND_OVER_SCP, -10, "$0  GVR_SCP5.PFM\n",
       "08  18.000x 0.000\n09  +10.000x 2.000+ 9.500x 3.000)x 18.40)\n12   718.687\n", 718.687},
      // Case 3 at W = Lm: mA 2, sA 0, sB 3: 36 + 28.5 = 64.5; 0.35 x
      // (1160.99145 + 1186.8) = 821.727008.
      {"3 at Lm", GROUND_SAND_OVER_SCP, -12, "$0  GVR_SCP5.PFM\n",
       "08  18.000x 2.000\n09  +19.000x 0.000+ 9.500x 3.000)x 18.40)\n12   821.727\n", 821.727},
      // Case 4 at W = Ls: mA 2, sA 3: 36 + 57 = 93; 0.35 x (1160.99145 +
      // 1711.2) = 1005.267008.
      {"4 at Ls", GROUND_SAND_OVER_SCP, -15, "$0  GVR_SCP1.PFM\n",
       "08  18.000x 2.000+19.000x 3.000)x 18.40)\n12  1005.267\n", 1005.267},
      // Case 6, W -11: mA 1, mB 1: 28; 0.35 x (888.28245 + 515.2) =
      // 491.218858.
      {"6", GROUND_SCP, -11, "$0  GVR_SCP1.PFM\n",
       "08  18.000x 1.000+10.000x 1.000)x 18.40)\n12   491.219\n", 491.219},
      // Case 7 at W = Lm: mA 2: 36; 0.35 x (888.28245 + 662.4) = 542.738858.
      {"7 at Lm", GROUND_SCP, -12, "$0  GVR_SCP0.PFM\n", "08  18.000\n09   2.000\n10   542.739\n",
       542.739},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_rwl = c.rwl;
    BearingResult r = c.type == GROUND_SCP ? improved_under_mound() : sand_over_improved();
    const std::string text = check(r);
    EXPECT_EQ(text.substr(0, std::string(c.group).size()), c.group);
    const std::string width = c.type == GROUND_SCP ? "07  12.573\n" : "07  16.433\n";
    EXPECT_NE(text.find(width + c.lines), std::string::npos) << text;
    char sum[64];
    std::snprintf(sum, sizeof sum, "$0  GVR_SCP4.PFM\n00  %8.3f\n", c.qs);
    EXPECT_NE(text.find(sum), std::string::npos) << text;
  }
}

// The overburden of type 5 at W = Lm = z: split (W is not below z) with hA
// = zt - W = 1, hB 0, weighed with the mound's γa 18: "18.000x 1.000 +
// 10.000x 0.000".
TEST_F(ScpBearingTest, OverburdenSplitAtItsBottom) {
  g_rwl = -12.0;
  BearingResult r = improved_under_mound();
  EXPECT_NE(check(r).find("02  18.000x 1.000 + 10.000x 0.000\n"), std::string::npos);
}

// Water within the sand layer (case 3): L +1, DS1 1.5, DN1 3, W -1.5: Lm
// -0.5, Ls -3.5; mA 1.5, sA 1, sB 2: 27 + 19 + 19 = 65; B 11.531: qs =
// 0.35 x (0.5 x 9 x 11.531 x 15.7 + 65 x 18.4) = 0.35 x (814.66515 + 1196)
// = 703.732803 -> 703.733; cs 25 at -3.5: kB/cs0 = 0.69186, qc = 0.15 x
// (1.018 x 1.5 x 11.531 + 128.5) = 0.15 x 146.107837 = 21.916176 -> 21.916;
// the overburden DN2 2 from -3.5 to -1.5 = W: split with hA 0, po = 9 x 2
// = 18; qa = 703.733 + 21.916 + 18 = 743.649.
TEST_F(ScpBearingTest, WaterInTheSandLayer) {
  g_check_points[0].level = 1.0;
  g_rwl = -1.5;
  BearingResult r = sand_over_improved();
  g_ground_sections[0].ds[0] = 1.5;
  g_ground_sections[0].pile_clay_c_ref = -3.5;
  r.layer2_width[0] = 11.531;
  const std::string text = check(r);
  EXPECT_NE(text.find("08  18.000x 1.500\n09  +19.000x 1.000+ 9.500x 2.000)x 18.40)\n12   703.733\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("$0  GVR_SCP4.PFM\n00   703.733\n01    21.916\n02  18.000x 0.000 +  9.000x 2.000\n"
                      "04   743.649\n"),
            std::string::npos)
      << text;
}

// α 0: no sand-pile part; α 1: no clay part (the range stop still applies).
// Type 5 as above: α 0, qc = 0.5 x 121.998971 x 1 = 60.999486 -> 60.999,
// qa = 0 + 60.999 + 10 = 70.999; α 1, qs = 0.5 x 1256.28245 = 628.141225
// -> 628.141, qa = 638.141.
TEST_F(ScpBearingTest, ReplacementRatioAtItsEnds) {
  struct Case {
    double alpha, qs, qc, allowable;
  };
  for (const Case c : {Case{0.0, 0.0, 60.999, 70.999}, Case{1.0, 628.141, 0.0, 638.141}}) {
    SCOPED_TRACE(c.alpha);
    BearingResult r = improved_under_mound();
    g_ground_sections[0].replacement_ratio = c.alpha;
    const std::string text = check(r);
    char sum[96];
    std::snprintf(sum, sizeof sum, "$0  GVR_SCP4.PFM\n00  %8.3f\n01  %8.3f\n02  10.000x 1.000\n04  %8.3f\n",
                  c.qs, c.qc, c.allowable);
    EXPECT_NE(text.find(sum), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(r.allowable_clay[0], c.allowable);
  }
  // With α 1 a cs0 of 0 under the port standard still stops.
  BearingResult r = improved_under_mound();
  g_ground_sections[0].replacement_ratio = 1.0;
  g_ground_sections[0].pile_clay_c = 0.0;
  expect_range_stop([&](std::FILE* list) { check_scp_bearing(list, 0, 0, &r, 0); });
}

// The cohesion of the clay between the piles grows with depth from cs at
// its reference level zcs: at the top of the improved ground (-12) it is cs
// + ks·(zcs - z). Type 5 as above (qs 439.699, po 10), cs 20, port
// standard: qc = 0.5 x (1.018 x 1.5 x 12.573 + 5.14 x cs0) x 0.3 = 0.15 x
// (19.198971 + 5.14 x cs0).
TEST_F(ScpBearingTest, CohesionBetweenThePilesGrowsWithDepth) {
  struct Case {
    double cs_ref;
    const char* ratio;       // the end of field 00 of the clay page
    const char* clay_lines;  // its fields 06 to 08
    double allowable;
  };
  const std::vector<Case> cases = {
      // zcs 2 m below the top: cs0 = 20 + 1.5 x (-14 + 12) = 17; kB/cs0 =
      // 18.8595/17 = 1.109382; qc = 0.15 x (19.198971 + 87.38) = 15.986846
      // -> 15.987; qa = 439.699 + 15.987 + 10 = 465.686.
      {-14.0, "k･B/ｃ$So$Z = 1.109\n", "06   17.000\n07  0.700\n08    15.987\n", 465.686},
      // zcs 2 m above the top: 20 + 1.5 x (-10 + 12) = 23; kB/cs0 =
      // 0.819978; qc = 0.15 x (19.198971 + 118.22) = 20.612846 -> 20.613;
      // qa = 470.312.
      {-10.0, "k･B/ｃ$So$Z = 0.820\n", "06   23.000\n07  0.700\n08    20.613\n", 470.312},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cs_ref);
    BearingResult r = improved_under_mound();
    g_ground_sections[0].pile_clay_c_ref = c.cs_ref;
    const std::string text = check(r);
    EXPECT_NE(text.find(c.ratio), std::string::npos) << text;
    EXPECT_NE(text.find(c.clay_lines), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(r.allowable_clay[0], c.allowable);
  }
}

// No cohesion at the top of the improved ground: cs 2 at -14 gives cs0 = 2
// + 1.5 x (-14 + 12) = -1. The port standard stops (kB/cs0 = -18.8595 would
// pass the range test); another standard takes formula 2 with H/B =
// (-1/1.5)/12.573 = -0.053022: qc = 0.5 x (1.18 x 1.5 x 12.573 + 6.94 x
// -1) x 0.3 = 0.15 x (22.25421 - 6.94) = 2.297132 -> 2.297; qa = 439.699 +
// 2.297 + 10 = 451.996.
TEST_F(ScpBearingTest, NoCohesionAtTheTopOfTheImprovedGround) {
  BearingResult r = improved_under_mound();
  g_ground_sections[0].pile_clay_c = 2.0;
  g_ground_sections[0].pile_clay_c_ref = -14.0;
  expect_range_stop([&](std::FILE* list) { check_scp_bearing(list, 0, 0, &r, 0); });
  g_design_standard = 3;
  const std::string text = check(r);
  EXPECT_NE(text.find("$0  GVR_SCP3.PFM\n00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) =-0.053\n"
                      "01  1.180\n02  6.94\n03   2.0\n04   1.500\n05  12.573\n06   -1.000\n"
                      "07  0.700\n08     2.297\n$0  GVR_SCP4.PFM\n00   439.699\n01     2.297\n"
                      "02  10.000x 1.000\n04   451.996\n"),
            std::string::npos)
      << text;
  EXPECT_DOUBLE_EQ(r.allowable_clay[0], 451.996);
}

// A cs0, and a clay part qc, that round to 0 from just below it print
// "0.000", not "-0.000". Type 5 as above (qs 439.699, po 10), another
// standard, formula 2 (H/B below 0.4): qc = 0.5 x (1.18 x 1.5 x 12.573 +
// 6.94 x cs0) x 0.3 = 0.15 x (22.25421 + 6.94 x cs0).
TEST_F(ScpBearingTest, CohesionAndClayPartRoundedToZeroFromBelow) {
  struct Case {
    double cs, cs_ref;
    const char* lines;  // the clay page and the sum page up to qa
    double allowable;
  };
  const std::vector<Case> cases = {
      // cs0 = 2.9996 + 1.5 x (-14 + 12) = -0.0004 -> 0; H/B = 0; qc = 0.15
      // x 22.25421 = 3.3381315 -> 3.338; qa = 439.699 + 3.338 + 10 =
      // 453.037.
      {2.9996, -14.0,
       "$0  GVR_SCP3.PFM\n00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) = 0.000\n01  1.180\n"
       "02  6.94\n03   2.0\n04   1.500\n05  12.573\n06    0.000\n07  0.700\n08     3.338\n"
       "$0  GVR_SCP4.PFM\n00   439.699\n01     3.338\n02  10.000x 1.000\n04   453.037\n",
       453.037},
      // cs0 = 2.793 + 1.5 x (-16 + 12) = -3.207; H/B = (-3.207/1.5)/12.573
      // = -0.170047; qc = 0.15 x (22.25421 - 22.25658) = 0.15 x -0.00237 =
      // -0.0003555 -> 0; qa = 439.699 + 0 + 10 = 449.699.
      {2.793, -16.0,
       "$0  GVR_SCP3.PFM\n00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) =-0.170\n01  1.180\n"
       "02  6.94\n03   2.0\n04   1.500\n05  12.573\n06   -3.207\n07  0.700\n08     0.000\n"
       "$0  GVR_SCP4.PFM\n00   439.699\n01     0.000\n02  10.000x 1.000\n04   449.699\n",
       449.699},
  };
  g_design_standard = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cs);
    BearingResult r = improved_under_mound();
    g_ground_sections[0].pile_clay_c = c.cs;
    g_ground_sections[0].pile_clay_c_ref = c.cs_ref;
    const std::string text = check(r);
    EXPECT_NE(text.find(c.lines), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(r.allowable_clay[0], c.allowable);
  }
}

// The sum qs + qc + po just below 0 rounds down to 0 and prints "0.000",
// not "-0.000". Type 5 without sand piles (α 0: qs = 0.5 x 0 x (...) = 0,
// qc the whole clay part), another standard; cs 2.911 at -18: cs0 = 2.911 +
// 1.5 x (-18 + 12) = -6.089, H/B = (-6.089/1.5)/12.573 = -0.322861, formula
// 2: qc = 0.5 x (1.18 x 1.5 x 12.573 + 6.94 x -6.089) x (1 - 0) = 0.5 x
// (22.25421 - 42.25766) = -10.001725 -> -10.002; DS2 1.00015 under W: po =
// 10 x 1.00015 = 10.0015; qa = 0 - 10.002 + 10.0015 = -0.0005, down in
// magnitude to 0.
TEST_F(ScpBearingTest, AllowableRoundedToZeroFromBelow) {
  g_design_standard = 3;
  BearingResult r = improved_under_mound();
  GroundSection& g = g_ground_sections[0];
  g.replacement_ratio = 0.0;
  g.pile_clay_c = 2.911, g.pile_clay_c_ref = -18.0;
  g.ds[1] = 1.00015;
  const std::string text = check(r);
  EXPECT_NE(text.find("$0  GVR_SCP3.PFM\n00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) =-0.323\n"
                      "01  1.180\n02  6.94\n03   2.0\n04   1.500\n05  12.573\n06   -6.089\n"
                      "07  0.000\n08   -10.002\n$0  GVR_SCP4.PFM\n00     0.000\n01   -10.002\n"
                      "02  10.000x 1.000\n04     0.000\n05  228.954\n06  ＞\n07  ＯＵＴ\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(r.allowable_clay[0], 0.0);
  EXPECT_FALSE(std::signbit(r.allowable_clay[0]));
}

// The port range stop comes after the sand-pile part and before any line
// (kB/cs0 = 12.573 x 1.5/4 = 4.715); an SCP safety factor of 0 is refused.
TEST_F(ScpBearingTest, RangeStopAndRefusedFactor) {
  BearingResult r = improved_under_mound();
  g_ground_sections[0].pile_clay_c = 4.0;
  expect_range_stop([&](std::FILE* list) { check_scp_bearing(list, 0, 0, &r, 0); });
  g_safety_factors.bearing_scp[0] = 0.0;
  expect_refused(run_catching_end([&] {
                   std::FILE* list = std::fopen("list", "w");
                   check_scp_bearing(list, 0, 0, &r, 0);
                 }),
                 {utf8(u8"[error] Ａ断面：ＳＣＰ改良地盤の支持力の安全率が 0 以下です。")});
}

}  // namespace
