#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/bearing_dispatch.h"
#include "loads/bearing_pass.h"
#include "loads/mound_spread.h"
#include "loads/sand_bearing.h"
#include "tests/loads/ground_bearing_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

struct SpreadCase {
  const char* name;
  double level, rwl, b, p1, p2, theta;
  int reaction_case, spread_mode, back_mode;
  double factor;
  double width, p1_bottom, p2_bottom, allowable;
  const char* embedment_line;  // field 11 of the sand check
};

TEST_F(GroundBearingTest, SpreadAndSandWorkedByHand) {
  const std::vector<SpreadCase> cases = {
      // tan(30° + 16.1°) + tan(30° - 16.1°) = 1.03915 + 0.24747 = 1.28663;
      // x 2 + 10 = 12.573. W 0.67 above L: the mound is submerged, w = 10 x 2
      // = 20; p1'' = 10/12.573 x 262.717 + 20 = 228.954 (up), p2'' = 10/12.573
      // x 59.043 + 20 = 66.961. qa = (1/2.5)(0.5 x 9.5 x 12.573 x 15.7 + 10
      // x 2 x 18.4) + 9 x 1 = 0.4 x (937.627 + 368) + 9 = 531.2526 -> 531.252.
      {"submerged mound", -10, 0.67, 10, 262.717, 59.043, 16.1, 0, 0, 0, 2.5, 12.573, 228.954,
       66.961, 531.252, "11  10.000x 2.000x 18.40)"},
      // Seismic F 1.5, b'' 9.479 through b 6.906 (9.479 - 1.28663 x 2 =
      // 6.906): qa = (1/1.5)(0.5 x 9.5 x 9.479 x 15.7 + 368) + 9 = 725.5976.
      {"seismic factor", -10, 0.67, 6.906, 262.717, 59.043, 16.1, 0, 0, 0, 1.5, 9.479, 0, 0,
       725.597, "11  10.000x 2.000x 18.40)"},
      // L +1, W +0.5: the mound splits, hA 0.5, hB 1.5, w = 9 + 15 = 24;
      // tan(42.3°) + tan(17.7°) = 0.90993 + 0.31916 = 1.22909, x 2 + 6 =
      // 8.458; p1'' = 6/8.458 x 180 + 24 = 151.690, p2'' = 6/8.458 x 60 + 24
      // = 66.564. zb -1, zt 0, W 0.5 above zt: overburden 9 x 1.
      // qa = 0.4 x (0.5 x 9.5 x 8.458 x 15.7 + 24 x 18.4) + 9 = 437.9421.
      {"mound split at R.W.L.", 1, 0.5, 6, 180, 60, 12.3, 0, 0, 0, 2.5, 8.458, 151.690, 66.564,
       437.942, "11  (18.000x 0.500+10.000x 1.500)x 18.40)"},
      // A uniform reaction with spread mode 1 spreads at 30° on both sides:
      // 2 x tan 30° x 2 + 10 = 12.309; 10/12.309 x 150 + 20 = 141.863.
      {"uniform at 30 degrees", -10, 0.67, 10, 150, 150, 11.3, 2, 1, 0, 2.5, 12.309, 141.863,
       141.863, 0, nullptr},
      // Back angle mode 1: tan(41.3°) + tan 30° = 0.87852 + 0.57735 =
      // 1.45587, x 2 + 10 = 12.912; 10/12.912 x 150 + 20 = 136.172.
      {"back angle 30 degrees", -10, 0.67, 10, 150, 150, 11.3, 0, 0, 1, 2.5, 12.912, 136.172,
       136.172, 0, nullptr},
  };
  for (const SpreadCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_check_points[0].level = c.level;
    g_rwl = c.rwl;
    g_negative_eccentricity_spread_mode = c.spread_mode;
    g_back_spread_angle_mode = c.back_mode;
    g_safety_factors.bearing_sand[0] = c.factor;
    BearingResult r = reaction(c.b, c.p1, c.p2, c.theta, c.reaction_case);
    const std::string spread = list_of([&](std::FILE* list) {
      compute_mound_bottom_reaction(list, 0, 0, &r, 0);
    });
    EXPECT_DOUBLE_EQ(r.spread_width[0], c.width);
    if (c.p1_bottom != 0) {
      EXPECT_DOUBLE_EQ(r.spread_p1[0], c.p1_bottom);
      EXPECT_DOUBLE_EQ(r.spread_p2[0], c.p2_bottom);
    }
    if (c.embedment_line == nullptr) continue;
    const std::string sand = list_of([&](std::FILE* list) { check_sand_bearing(list, 0, 0, &r, 0, 0); });
    EXPECT_DOUBLE_EQ(r.allowable_sand[0], c.allowable);
    EXPECT_NE(sand.find(std::string(c.embedment_line) + "\n"), std::string::npos) << sand;
  }
}

// The uniform reaction spread at 30° uses the group without the angles.
TEST_F(GroundBearingTest, UniformSpreadGroup) {
  g_negative_eccentricity_spread_mode = 1;
  BearingResult r = reaction(10, 150, 150, 11.3, 2);
  EXPECT_EQ(list_of([&](std::FILE* list) { compute_mound_bottom_reaction(list, 0, 0, &r, 0); }),
            "$0  GVR_JBS8.PFM\n00  -12.000\n01  [砂質土地盤]\n05  10.000\n06   2.000\n"
            "07  12.309\n08  150.000\n09  10.000x 2.000\n10  141.863\n11  150.000\n12  141.863\n");
}

// φN is reported only: √(a N) + b rounded to 0.1; a formula outside 1..5
// is the given φ with the other template.
TEST_F(GroundBearingTest, FrictionAngleFromN) {
  struct PhiCase {
    int formula;
    double n;
    const char* head;
  };
  const PhiCase cases[] = {
      {1, 0, "$0  GVR_JBS3.PFM    GVR_JBS3.PZK\n00    0.0\n01   12\n02   15\n03  15.0\n"},
      // √120 + 15 = 25.954 -> 26.0
      {1, 10, "$0  GVR_JBS3.PFM    GVR_JBS3.PZK\n00   10.0\n01   12\n02   15\n03  26.0\n"},
      // √180 + 20 = 33.416 -> 33.4
      {2, 15, "$0  GVR_JBS3.PFM    GVR_JBS3.PZK\n00   15.0\n01   12\n02   20\n03  33.4\n"},
      // √400 + 15 = 35.0
      {4, 20, "$0  GVR_JBS3.PFM    GVR_JBS3.PZK\n00   20.0\n01   20\n02   15\n03  35.0\n"},
      {0, 20, "$0  GVR_JBS1.PFM\n"},
      {7, 20, "$0  GVR_JBS1.PFM\n"},
  };
  for (const PhiCase& c : cases) {
    SCOPED_TRACE(c.formula * 100 + c.n);
    g_ground_sections[0].phi_formula = c.formula;
    g_ground_sections[0].n_value = c.n;
    BearingResult r = reaction(10, 262.717, 59.043, 16.1, 0);
    r.spread_width[0] = 12.573;
    r.spread_p1[0] = 228.954;
    const std::string text =
        list_of([&](std::FILE* list) { check_sand_bearing(list, 0, 0, &r, 0, 0); });
    EXPECT_EQ(text.substr(0, std::string(c.head).size()), c.head);
    EXPECT_NE(text.find(std::string(c.head) + "04   30\n"), std::string::npos);
  }
}

// The equivalent route: width a1' + a2', q = qG, no embedment or
// overburden: qa = 0.4 x 0.5 x 9.5 x 8 x 15.7 = 238.64 -> 238.640; q =
// 250 > qa: OUT.
TEST_F(GroundBearingTest, SandOnTheEquivalentRoute) {
  BearingResult r{};
  r.front_equivalent_width[0] = 3.0;
  r.back_equivalent_width[0] = 5.0;
  r.bottom_pressure[0] = 250.0;
  const std::string text = list_of([&](std::FILE* list) { check_sand_bearing(list, 0, 0, &r, 0, 1); });
  EXPECT_DOUBLE_EQ(r.allowable_sand[0], 238.64);
  EXPECT_NE(text.find("10   8.000\n11  10.000x 0.000x 18.40)\n12   9.000x 0.000\n"
                      "14   238.640\n15  250.000\n16  ＞\n17  ＯＵＴ\n"),
            std::string::npos)
      << text;
}

// The whole list of the trapezoid case (first row of the reaction table)
// with one sand section under the port standard.
TEST_F(GroundBearingTest, WholeListOfACase) {
  CheckPointForces& f = g_check_point_forces[0];
  f.v_without = 1608.795, f.h_without = 465.015, f.mr_without = 8545.700, f.md_without = 2199.312;
  g_stability_results[0].base_width[0] = g_stability_results[0].base_width[1] = 10.0;
  BearingResult pair[2] = {};
  ASSERT_EQ(run_bearing_pass(pair), 0);
  EXPECT_EQ(read_file("GVR070HSJ.PDT"),
            "支持力検討       〈常  時 L.W.L.〉\n"
            "  26  12  16   9  30   0        DATA\n"
            "$1  GVR_HSJ6.PFM\n"
            "00  2-6.支持力の検討\n"
            "$0  GVR_HSJ0.PFM    GVR_HSJ0.PZK\n"
            "00    8545.700\n01    2199.312\n02  1608.795\n03   3.945\n04  10.000\n05   1.055\n"
            "$0  GVR_HSJ1.PFM    GVR_HSJ1.PZK\n"
            "00   1.055\n01  10.000\n02  1608.795\n03   262.717\n04    59.043\n10   1.667\n"
            "$0  GVR_HSJ4.PFM\n00   262.717\n01   500.000\n02  ≦\n03  ＯＫ\n"
            "$1  GVR_JBK0.PFM    GVR_JBK0.PZK\n"
            "$0  GVR_JBK1.PFM\n"
            "$0  GVR_JBK2.PFM\n00  a) \n"
            "$1  GVR_JBS7.PFM\n00  Ａ断面\n01  （砂質土）\n"
            "$0  GVR_JBS2.PFM    GVR_JBS2.PZK\n"
            "00  -12.000\n01  [砂質土地盤]\n02   465.015\n03  1608.795\n04   16.1\n13   16.1\n"
            "05  10.000\n06   2.000\n07  12.573\n08  262.717\n09  10.000x 2.000\n"
            "10  228.954\n11   59.043\n12   66.961\n"
            "$0  GVR_JBS1.PFM\n"
            "04   30\n05   15.70\n06   18.40\n07  0.5\n08   2.5\n09   9.500\n10  12.573\n"
            "11  10.000x 2.000x 18.40)\n12   9.000x 1.000\n14   531.252\n15  228.954\n"
            "16  ≦\n17  ＯＫ\n"
            "$E\n");
  EXPECT_EQ(pair[0].equivalent_route[0], 0);
  EXPECT_DOUBLE_EQ(pair[0].allowable_sand[0], 531.252);
}

// The introduction by the kinds of ground that occur, and the groups of the
// sections: letters Ａ to Ｅ, no group for a type outside 1..5.
TEST_F(GroundBearingTest, IntroductionAndSectionGroups) {
  struct IntroCase {
    const char* name;
    std::vector<int> types;
    int standard;
    const char* introduction;
  };
  const std::vector<IntroCase> cases = {
      {"sand only", {1, 1}, 1,
       "$1  GVR_JBK0.PFM    GVR_JBK0.PZK\n$0  GVR_JBK1.PFM\n$0  GVR_JBK2.PFM\n00  a) \n"},
      {"sand and clay", {2}, 1,
       "$1  GVR_JBK0.PFM    GVR_JBK0.PZK\n$1  GVR_JBK1.PFM\n$0  GVR_JBK2.PFM\n00  a) \n"
       "$0  GVR_JBK5.PFM\n00  b) \n"},
      {"clay and improved ground, fishing ports", {3, 5}, 2,
       "$1  GVR_JBK0.PFM    GVR_JBK0.PZK\n$1  GVR_JBK1.PFM\n$0  GVR_JBK3.PFM\n00  a) \n"
       "$0  GVR_JBK4.PFM\n00  b) \n"},
      {"all three kinds", {5, 3, 0, 2, 4}, 1,
       "$1  GVR_JBK0.PFM    GVR_JBK0.PZK\n$0  GVR_JBK1.PFM\n$0  GVR_JBK2.PFM\n00  a) \n"
       "$0  GVR_JBK5.PFM\n00  b) \n$0  GVR_JBK6.PFM\n00  c) \n"},
      {"no kind", {0}, 1, "$1  GVR_JBK0.PFM    GVR_JBK0.PZK\n$1  GVR_JBK1.PFM\n"},
  };
  for (const IntroCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_design_standard = c.standard;
    g_ground_section_count = static_cast<int>(c.types.size());
    for (int i = 0; i < g_ground_section_count; ++i) {
      set_sand_section(i);
      g_ground_sections[i].ground_type = c.types[i];
      g_ground_sections[i].dn[0] = 3.0;
      g_ground_sections[i].dn[1] = 1.5;
      set_clay(i, 30.0, -20.0, 1.5);
      set_piles(i, 20.0, -12.0);
    }
    CheckPointForces& f = g_check_point_forces[0];
    f.v_without = 1608.795, f.h_without = 465.015;
    BearingResult r = reaction(10, 262.717, 59.043, 0, 0);
    const std::string text = list_of([&](std::FILE* list) { check_bearing_by_ground_type(list, 0, &r, 0); });
    EXPECT_EQ(text.substr(0, std::string(c.introduction).size()), c.introduction) << text;
    EXPECT_DOUBLE_EQ(r.inclination, 16.1);
    const char* letters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"};
    const char* type_lines[] = {"", "（砂質土）", "（砂質土＋粘性土）", "（粘性土）",
                                "（砂質土＋改良地盤）", "（改良地盤）"};
    for (int i = 0; i < g_ground_section_count; ++i) {
      const std::string group = std::string("$1  GVR_JBS7.PFM\n00  ") + letters[i] + "断面\n01  ";
      if (c.types[i] < 1) {
        EXPECT_EQ(text.find(group), std::string::npos) << i;
        EXPECT_EQ(r.spread_width[i], 0.0);
        continue;
      }
      EXPECT_NE(text.find(group + type_lines[c.types[i]] + "\n"), std::string::npos) << i;
      EXPECT_GT(r.spread_width[i], 0.0) << i;
      if (c.types[i] == GROUND_CLAY) {
        // Clay ground: DN1, DN2 replace DS1, DS2; the clay check reads the
        // layer-2 members.
        EXPECT_EQ(g_ground_sections[i].ds[0], 3.0);
        EXPECT_EQ(g_ground_sections[i].ds[1], 1.5);
        EXPECT_EQ(r.layer2_width[i], r.spread_width[i]);
        EXPECT_EQ(r.layer2_p1[i], r.spread_p1[i]);
        EXPECT_NE(text.find("01  [粘性土地盤]\n"), std::string::npos);
      }
    }
  }
}

// Outside the standards 1 to 3 sand and clay sections take the equivalent
// route: the mound spread is not written, the sand check takes qG 171.561
// over a1' + a2' = 5.859 + 4.684 = 10.543 (worked in the equivalent-reaction
// test): qa = 0.4 x 0.5 x 9.5 x 10.543 x 15.7 = 314.4973 -> 314.497.
TEST_F(GroundBearingTest, EquivalentRouteOutsideTheStandards) {
  g_design_standard = 4;
  CheckPointForces& f = g_check_point_forces[0];
  f.v_without = 1608.795, f.h_without = 465.015;
  BearingResult r = trapezoid_reaction();
  const std::string text = list_of([&](std::FILE* list) { check_bearing_by_ground_type(list, 0, &r, 0); });
  EXPECT_EQ(r.equivalent_route[0], 1);
  EXPECT_DOUBLE_EQ(r.spread_width[0], 5.859 + 4.684);
  EXPECT_DOUBLE_EQ(r.spread_p1[0], 171.561);
  EXPECT_DOUBLE_EQ(r.allowable_sand[0], 314.497);
  EXPECT_EQ(text.find("GVR_JBS2"), std::string::npos);
  EXPECT_NE(text.find("$0  GVR_JG04.PFM    GVR_JG04.PZK\n"), std::string::npos);
  EXPECT_NE(text.find("$0  GVR_JBS1.PFM\n"), std::string::npos);
  EXPECT_NE(text.find("10  10.543\n11  10.000x 0.000x 18.40)\n12   9.000x 0.000\n14   314.497\n"
                      "15  171.561\n16  ≦\n17  ＯＫ\n"),
            std::string::npos)
      << text;
}

// A spread width of 0 or less (an inclination beyond 60°: tan 100° + tan
// -40° = -6.5 per metre of mound) and a safety factor of 0 are refused.
TEST_F(GroundBearingTest, RefusedSpreadWidthAndFactor) {
  BearingResult r = reaction(10, 262.717, 59.043, 70.0, 0);
  expect_refused(run_catching_end([&] {
                   std::FILE* list = std::fopen("list", "w");
                   compute_mound_bottom_reaction(list, 0, 0, &r, 0);
                 }),
                 {utf8(u8"Ａ断面")});
  g_safety_factors.bearing_sand[0] = 0.0;
  r = reaction(10, 262.717, 59.043, 16.1, 0);
  r.spread_width[0] = 12.573;
  expect_refused(run_catching_end([&] {
                   std::FILE* list = std::fopen("list", "w");
                   check_sand_bearing(list, 0, 0, &r, 0, 0);
                 }),
                 {utf8(u8"Ａ断面")});
}

}  // namespace

namespace {

// The directive lines ("$…") of a page list, in order.
std::string directives_of(const std::string& text) {
  std::string directives;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (text[start] == '$') directives += text.substr(start, end - start + 1);
    start = end + 1;
  }
  return directives;
}

// Five design sections A to E of types 1 to 5 under the trapezoid reaction
// of the whole-list case (b 10, p 262.717/59.043, θ 16.1, x 3.945, q'
// 203.904, s 1.055), each built from values worked in the tests of its
// step: A sand (DS1 2, DS2 1); B sand over clay (DN1 3, DN2 2, cr 30 at
// -20, k 1.5); C clay (DN1 2, DN2 1, c 25 at -12, k 1.2); D sand over
// improved ground (DN1 3, DN2 2, cs 25 at -15); E improved ground (cs 20 at
// -12); γb 19/9.5; the second layer from the mound bottom.
class FiveSectionPassTest : public GroundBearingTest {
 protected:
  static void set_five_sections() {
    g_ground_section_count = 5;
    for (int i = 0; i < 5; ++i) {
      set_sand_section(i);
      GroundSection& g = g_ground_sections[i];
      g.ground_type = i + 1;
      g.gamma_b[0] = 19.0;
      g.dn[0] = 3.0, g.dn[1] = 2.0;
    }
    set_clay(1, 30.0, -20.0, 1.5);
    g_ground_sections[2].dn[0] = 2.0, g_ground_sections[2].dn[1] = 1.0;
    set_clay(2, 25.0, -12.0, 1.2);
    set_piles(3, 25.0, -15.0);
    set_piles(4, 20.0, -12.0);
    CheckPointForces& f = g_check_point_forces[0];
    f.v_without = 1608.795, f.h_without = 465.015, f.mr_without = 8545.700, f.md_without = 2199.312;
    g_stability_results[0].base_width[0] = g_stability_results[0].base_width[1] = 10.0;
  }
};

struct PassCase {
  int standard;
  std::string directives;  // after the reaction groups
  int equivalent_route[5];
  double allowable_sand[5];
  double allowable_clay[5];
  std::vector<std::string> lines;  // lines of the list, in this order
};

TEST_F(FiveSectionPassTest, EveryGroundTypeUnderTwoStandards) {
  const std::string jbs2 = "$0  GVR_JBS2.PFM    GVR_JBS2.PZK\n";
  const std::vector<PassCase> cases = {
      // Port standard: every section on the spread route (12.573,
      // 228.954); sand 531.252; the second layer 16.433, 203.675; clay B
      // 74.297 (c0 22.5, worked in the clay test), C 66.543 (B 12.573); SCP
      // D 759.726, E 467.999.
      {1,
       "$1  GVR_JBK0.PFM    GVR_JBK0.PZK\n$0  GVR_JBK1.PFM\n$0  GVR_JBK2.PFM\n$0  GVR_JBK5.PFM\n"
       "$0  GVR_JBK6.PFM\n"
       "$1  GVR_JBS7.PFM\n" + jbs2 + "$0  GVR_JBS1.PFM\n"
       "$1  GVR_JBS7.PFM\n" + jbs2 + "$0  GVR_JBS1.PFM\n" + jbs2 +
       "$0  GVR_JBS5.PFM\n$0  GVR_JBS6.PFM\n"
       "$1  GVR_JBS7.PFM\n" + jbs2 + "$0  GVR_JBS5.PFM\n$0  GVR_JBS6.PFM\n"
       "$1  GVR_JBS7.PFM\n" + jbs2 + "$0  GVR_JBS1.PFM\n" + jbs2 +
       "$0  GVR_SCP1.PFM\n$0  GVR_SCP3.PFM\n$0  GVR_SCP4.PFM\n"
       "$1  GVR_JBS7.PFM\n" + jbs2 + "$0  GVR_SCP0.PFM\n$0  GVR_SCP3.PFM\n$0  GVR_SCP4.PFM\n$E\n",
       {0, 0, 0, 0, 0},
       {531.252, 531.252, 0, 531.252, 0},
       {0, 74.297, 66.543, 759.726, 467.999},
       {"00  Ｂ断面\n", "07  16.433\n08  228.954\n09   9.500x 3.000\n10  203.675\n",
        "05  16.433\n06   22.500\n07   9.000x 2.000\n09    74.297\n",
        "00  Ｃ断面\n01  （粘性土）\n", "01  [粘性土地盤]\n", "09    66.543\n",
        "00  Ｄ断面\n", "01  [ＳＣＰ改良地盤]\n", "04   759.726\n05  203.675\n06  ≦\n",
        "00  Ｅ断面\n", "01  [ＳＣＰ改良地盤]\n", "04   467.999\n05  228.954\n06  ≦\n"}},
      // Standard 4: A and C on the equivalent route (qG 171.561 over
      // 10.543; C has the same mound of 2 m once DN1, DN2 are copied):
      // sand 314.497, clay C 64.511 (H/B formula over 10.543, no
      // overburden); B 85.822; D: H/B = (25/1.5)/16.433 = 1.014, qc =
      // 0.15 x (1.84 x 1.5 x 16.433 + 5.52 x 25) = 0.15 x 183.35508 =
      // 27.503262 -> 27.503, qa = 718.687 + 27.503 + 18 = 764.190; E
      // 471.464.
      {4,
       "$1  GVR_JBK0.PFM    GVR_JBK0.PZK\n$0  GVR_JBK1.PFM\n$0  GVR_JBK2.PFM\n$0  GVR_JBK3.PFM\n"
       "$0  GVR_JBK4.PFM\n"
       "$1  GVR_JBS7.PFM\n$0  GVR_JG05.PFM\n$0  GVR_JG02.PFM\n$0  GVR_JG03.PFM\n"
       "$0  GVR_JG04.PFM    GVR_JG04.PZK\n$0  GVR_JBS1.PFM\n"
       "$1  GVR_JBS7.PFM\n" + jbs2 + "$0  GVR_JBS1.PFM\n" + jbs2 +
       "$0  GVR_JBS5.PFM\n$0  GVR_JBS6.PFM\n"
       "$1  GVR_JBS7.PFM\n$0  GVR_JG05.PFM\n$0  GVR_JG02.PFM\n$0  GVR_JG03.PFM\n"
       "$0  GVR_JG04.PFM    GVR_JG04.PZK\n$0  GVR_JBS5.PFM\n$0  GVR_JBS6.PFM\n"
       "$1  GVR_JBS7.PFM\n" + jbs2 + "$0  GVR_JBS1.PFM\n" + jbs2 +
       "$0  GVR_SCP1.PFM\n$0  GVR_SCP3.PFM\n$0  GVR_SCP4.PFM\n"
       "$1  GVR_JBS7.PFM\n" + jbs2 + "$0  GVR_SCP0.PFM\n$0  GVR_SCP3.PFM\n$0  GVR_SCP4.PFM\n$E\n",
       {1, 0, 1, 0, 0},
       {314.497, 531.252, 0, 531.252, 0},
       {0, 85.822, 64.511, 764.19, 471.464},
       {"00  Ａ断面\n", "38  10.543\n", "14   314.497\n15  171.561\n16  ≦\n",
        "00  Ｂ断面\n", "09    85.822\n", "00  Ｃ断面\n", "38  10.543\n",
        "05  10.543\n06   25.000\n07   9.000x 0.000\n09    64.511\n",
        "00  171.561\n01    64.511\n02  ＞\n03  ＯＵＴ\n", "00  Ｄ断面\n", "08    27.503\n",
        "04   764.190\n", "00  Ｅ断面\n", "04   471.464\n"}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.standard);
    set_five_sections();
    g_design_standard = c.standard;
    BearingResult pair[2] = {};
    ASSERT_EQ(run_bearing_pass(pair), 0);
    const std::string text = read_file("GVR070HSJ.PDT");
    const std::string reaction_groups =
        "$1  GVR_HSJ6.PFM\n$0  GVR_HSJ0.PFM    GVR_HSJ0.PZK\n$0  GVR_HSJ1.PFM    GVR_HSJ1.PZK\n"
        "$0  GVR_HSJ4.PFM\n";
    EXPECT_EQ(directives_of(text), reaction_groups + c.directives);
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      const std::size_t found = text.find(line, at);
      EXPECT_NE(found, std::string::npos) << line << " after " << at << "\n" << text;
      if (found != std::string::npos) at = found + line.size();
    }
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(pair[0].equivalent_route[i], c.equivalent_route[i]);
      EXPECT_DOUBLE_EQ(pair[0].allowable_sand[i], c.allowable_sand[i]);
      EXPECT_DOUBLE_EQ(pair[0].allowable_clay[i], c.allowable_clay[i]);
    }
  }
}

}  // namespace
