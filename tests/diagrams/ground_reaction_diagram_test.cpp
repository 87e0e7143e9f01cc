#include "diagrams/ground_reaction_diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "diagrams/drawing_kit.h"
#include "model/ground_sections.h"
#include "tests/diagrams/ground_reaction_test.h"

namespace {

const std::string HEADER = "  26  12  16   9  30   0        DATA\n";
const std::string FRAME =
    "L  100  300 4000  300 0 3\n"
    "L 4000  300 4000 6200 0 3\n"
    "L 4000 6200  100 6200 0 3\n"
    "L  100 6200  100  300 0 3\n"
    "L  100  600 4000  600 0 3\n"
    "K  200  510  120  120    0 2\n";

// Without a design section: one page of the base reaction, byte for byte. A
// triangle (case 1) over b = 2.5 of B = 12, p1 200, d 0.833, e 5.167, θ 0.
//   W = H = max(b, B) = 12; s = min(2840/12, 5100/12) = 236.667; ps = 500/200
//   = 2.5. X = 1.5·70 + 300 = 405, Y = 1800.
//   Xb = 405 + trunc(236.667 × 2.5 = 591.67) = 996; PA = 1800 + 500 = 2300,
//   PB = 1800 (p2 = 0: no text).
//   Arrows: n = 591, r = 91, first at 405 + 191/2 = 500, then every 100 to
//   900; fall 500/591 = 0.846024: h = 2300 - trunc((x - 405) × 0.846024) =
//   2300 - 80, -164, -249, -334, -418.
//   xd = 405 + trunc(236.667 × 0.833 = 197.14) = 602; x text "x= 0.833m"
//   (9 bytes) at ((602 + 405)/2 - 630/4 = 346, 1520 - 21).
//   xe = 405 + trunc(236.667 × 6.0 = 1420) = 1825, 1223 units from xd: a
//   dimension on the row 1800 - 4·70; "e= 5.167m" at (602 + 35, 1499).
//   θ 0: the arrow from (602, 1800 - 210) to (602, 1800), no arc, "θ= 0.0°"
//   at (602 + 0 + 35, 1800 - 140 + 35).
TEST_F(GroundReactionTest, PageWithoutDesignSectionByteForByte) {
  BearingResult& r = pair[0];
  r.p1 = 200.0;
  r.p2 = 0.0;
  r.base_width = 12.0;
  r.reaction_width = 2.5;
  r.resultant_distance = 0.833;
  r.eccentricity = 5.167;
  r.reversed_distance = 11.167;
  r.inclination = 0.0;
  r.reaction_case = 1;

  ASSERT_EQ(write_ground_reaction_diagram(pair), 0);

  EXPECT_EQ(read_file("GVR09JZM.PDT"),
            "地盤反力図　　　 〈常  時 L.W.L.〉\n" + HEADER +
                "$1                  M_JZM000.PZK\n"
                "$E\n");
  EXPECT_EQ(read_file("M_JZM000.PZK"),
            "M_JZM000.PZK\n"
            "46  65\n" +
                FRAME +
                "《 地盤反力図 》\n"
                "L  405 1800  405 2300 0 2\n"
                "L  405 2300  996 1800 0 2\n"
                "L  996 1800  996 1800 0 2\n"
                "L  996 1800  405 1800 0 2\n"
                "K  370 2293   70   70   90 2\n"
                "200.000 kN/m\\U2\n"
                "Y  405 1380  996 1380   35   17 2\n"
                "K  560 1359   70   70    0 2\n"
                " 2.500 m\n"
                "L  405 1800  405 1310 0 2\n"
                "L  996 1800  996 1310 0 2\n"
                "Y  500 1800  500 2220   35   17 1\n"
                "Y  600 1800  600 2136   35   17 1\n"
                "Y  700 1800  700 2051   35   17 1\n"
                "Y  800 1800  800 1966   35   17 1\n"
                "Y  900 1800  900 1882   35   17 1\n"
                "L 3450 1800 3800 1800 0 2\n"
                "K 3485 1779   70   70    0 2\n"
                " -10.000\n"
                "L  602 1800  602 1450 0 2\n"
                "Y  602 1520  405 1520   35   17 2\n"
                "K  346 1499   70   70    0 2\n"
                "x= 0.833m\n"
                "L 1825 1800 1825 1450 0 2\n"
                "Y 1825 1520  602 1520   35   17 2\n"
                "K  637 1499   70   70    0 2\n"
                "e= 5.167m\n"
                "Y  602 1590  602 1800   35   17 1\n"
                "K  637 1695   70   70    0 2\n"
                "θ= 0.0°\n");
}

// Section A, sand on the spread route (the worked example):
//   s = min(2840/14.991 = 189.447, 5100/2.5 = 2040) = 189.447;
//   ps = min(trunc(189.447 × 2.5 × 0.8 = 378.9)/245.6 = 1.5390879,
//            trunc((4700 - 473.6) × 0.8 = 3381.1)/190 = 17.79) = 1.5390879;
//   t1 = tan(30° + 9.3°) = 0.81849; X1 = 405 + trunc(0.81849 × 2.5 × 189.447
//   = 387.7) = 792; Xb = 792 + trunc(189.447 × 12 = 2273.4) = 3065;
//   PA = 1800 + trunc(245.6 × 1.5390879 = 378.0) = 2178, PB = 1800 +
//   trunc(120.3 × 1.5390879 = 185.2) = 1985.
class SectionAPage : public GroundReactionTest {
 protected:
  void SetUp() override {
    GroundReactionTest::SetUp();
    g_ground_section_count = 1;
    set_ground(0, GROUND_SAND, 2.5, 0.0);
    pair[0] = section_a_reaction();
  }
  std::string page() {
    EXPECT_EQ(write_ground_reaction_diagram(pair), 0);
    return read_file("M_JZM0A0.PZK");
  }
};

TEST_F(SectionAPage, BaseReaction) {
  const std::string p = page();
  EXPECT_TRUE(page_has(p, "K  200  510  120  120    0 2\n《 地盤反力図 》〈 Ａ断面 〉"));
  EXPECT_NEAR(g_drawing_scale, 189.447, 0.001);
  EXPECT_NEAR(g_reaction_pressure_scale, 1.5390879, 1e-7);
  EXPECT_NEAR(g_front_spread_tangent, std::tan((30.0 + 9.3) * M_PI / 180.0), 1e-12);
  for (const char* record : {
           "L  792 1800  792 2178 0 2", "L  792 2178 3065 1985 0 2",
           "L 3065 1985 3065 1800 0 2", "L 3065 1800  792 1800 0 2",
           // p1 at (X - 35, PA - 7), p2 at (Xb + 105, PB - 7), upright.
           "K  757 2171   70   70   90 2\n245.600 kN/m\\U2",
           "K 3170 1978   70   70   90 2\n120.300 kN/m\\U2",
           // b on the row 1800 - 420; "12.000 m" at (1928 - 8·70/4, 1380 - 21).
           "Y  792 1380 3065 1380   35   17 2", "K 1788 1359   70   70    0 2\n12.000 m",
           // 22 arrows: n = 2273, r = 73, first at 792 + 173/2 = 878, fall
           // 193/2273; h(878) = 2178 - trunc(86 × 0.08491) = 2171, h(2978) =
           // 2178 - trunc(2186 × 0.08491 = 185.6) = 1993.
           "Y  878 1800  878 2171   35   17 1", "Y 2978 1800 2978 1993   35   17 1",
           // xd = 792 + trunc(189.447 × 5.2 = 985.1) = 1777: "x= 5.200m" at
           // ((1777 + 792)/2 - 157, 1499).
           "L 1777 1800 1777 1450 0 2", "Y 1777 1520  792 1520   35   17 2",
           "K 1127 1499   70   70    0 2\nx= 5.200m",
           // xe = 792 + trunc(189.447 × 6.0 = 1136.7) = 1928, 151 > 105 from
           // xd: a dimension; "e= 0.800m" at (1777 + 35, 1499).
           "L 1928 1800 1928 1450 0 2", "Y 1928 1520 1777 1520   35   17 2",
           "K 1812 1499   70   70    0 2\ne= 0.800m",
           // θ: tan 9.3° × 210 = 34.4; sin 9.3° × 140 = 22.6, cos × 140 = 138.2.
           "Y 1811 1590 1777 1800   35   17 1", "P 1799 1662 1777 1800 1777 1660 2",
           "K 1834 1697   70   70    0 2\nθ= 9.3°",
           "L 3450 1800 3800 1800 0 2", "K 3485 1779   70   70    0 2\n -10.000"}) {
    EXPECT_TRUE(page_has(p, record)) << record;
  }
  // 22 + 28 load arrows and the inclination arrow.
  EXPECT_EQ(count_of(p, "   35   17 1\n"), 51);
}

// The mound bottom at 1800 + trunc(189.447 × 2.5 = 473.6) = 2273: Xr = 405 +
// trunc(14.991 × 189.447 = 2840) = 3245, PA = 2273 + trunc(190 × 1.5390879 =
// 292.4) = 2565, PB = 2273 + trunc(110 × 1.5390879 = 169.3) = 2442.
TEST_F(SectionAPage, SpreadToTheMoundBottom) {
  const std::string p = page();
  for (const char* record : {
           "L  405 2273  405 2565 0 2", "L  405 2565 3245 2442 0 2",
           "L 3245 2442 3245 2273 0 2", "L 3245 2273  405 2273 0 2",
           // The spread lines up to the ends of the base reaction.
           "L  405 2273  792 1800 0 2", "L 3245 2273 3065 1800 0 2",
           // qa at (min(405, 792 - 105) - 35, 2565 - 7); qb at (max(3245,
           // 3065 + 105) + 35 + 70, 2442 - 7).
           "K  370 2558   70   70   90 2\n190.000 kN/m\\U2",
           "K 3350 2435   70   70   90 2\n110.000 kN/m\\U2",
           // No layer below: the row 2565 + 140 = 2705, "14.991 m" at (1825 -
           // 140, 2705 - 21), extension lines from PA + 35, PB + 35 to 2740.
           "Y  405 2705 3245 2705   35   17 2", "K 1685 2684   70   70    0 2\n14.991 m",
           "L  405 2600  405 2740 0 2", "L 3245 2477 3245 2740 0 2",
           // n = 2840, r = 40: first at 475, last at 3175; fall 123/2840:
           // 2565 - trunc(70 × 0.04331) = 2562, 2565 - trunc(2770 × 0.04331 =
           // 119.97) = 2446.
           "Y  475 2273  475 2562   35   17 1", "Y 3175 2273 3175 2446   35   17 1",
           "L 3450 2273 3800 2273 0 2", "K 3485 2252   70   70    0 2\n -12.500"}) {
    EXPECT_TRUE(page_has(p, record)) << record;
  }
}

// A reversed triangle exchanges p1 and p2 and the spread values, and
// measures x' from the back end:
//   PA = 1800 + trunc(120.3 × ps) = 1985, PB = 2178;
//   xd = 3065 - trunc(189.447 × 6.8 = 1288.2) = 1777, "x'= 6.800m" (10 bytes)
//   at ((1777 + 3065)/2 - 175, 1499);
//   xe = 3065 - trunc(189.447 × (0.8 + 6.8) = 1439.8) = 1626; "e= 0.800m" at
//   (1777 - 10·70/2, 1499).
//   Layer: qa = 110 at PA 2442, qb = 190 at PB 2565; the width row from PB.
TEST_F(SectionAPage, ReversedTriangleExchangesAndMeasuresFromTheBack) {
  pair[0].reaction_case = 4;
  const std::string p = page();
  for (const char* record : {
           "L  792 1800  792 1985 0 2", "L  792 1985 3065 2178 0 2",
           "K  757 1978   70   70   90 2\n120.300 kN/m\\U2",
           "K 3170 2171   70   70   90 2\n245.600 kN/m\\U2",
           "Y 1777 1520 3065 1520   35   17 2", "K 2246 1499   70   70    0 2\nx'= 6.800m",
           "Y 1626 1520 1777 1520   35   17 2", "K 1427 1499   70   70    0 2\ne= 0.800m",
           "L  405 2442 3245 2565 0 2", "K  370 2435   70   70   90 2\n110.000 kN/m\\U2",
           "K 3350 2558   70   70   90 2\n190.000 kN/m\\U2",
           "Y  405 2705 3245 2705   35   17 2"}) {
    EXPECT_TRUE(page_has(p, record)) << record;
  }
}

// A reversed trapezoid still measures x from the front; its e row lies at
// 1800 - 350 + 35 = 1485 with the text left of xd.
TEST_F(SectionAPage, ReversedTrapezoidMeasuresFromTheFront) {
  pair[0].reaction_case = 3;
  const std::string p = page();
  EXPECT_TRUE(page_has(p, "L  792 1800  792 1985 0 2"));
  EXPECT_TRUE(page_has(p, "Y 1777 1520  792 1520   35   17 2"));
  EXPECT_TRUE(page_has(p, "Y 1928 1485 1777 1485   35   17 2"));
  EXPECT_TRUE(page_has(p, "K 1427 1464   70   70    0 2\ne= 0.800m"));
}

// A uniform reaction under the spread switch spreads at 30° (X1 = 405 +
// trunc(tan 30° × 2.5 × 189.447 = 273.4) = 678) and draws no inclination.
TEST_F(SectionAPage, UniformReactionUnderTheSpreadSwitch) {
  pair[0].reaction_case = 2;
  g_negative_eccentricity_spread_mode = 1;
  const std::string p = page();
  EXPECT_TRUE(page_has(p, "L  678 1800  678 2178 0 2"));
  EXPECT_TRUE(page_has(p, "L  405 2273  678 1800 0 2"));
  EXPECT_EQ(p.find("θ="), std::string::npos);
  EXPECT_EQ(p.find("\nP "), std::string::npos);
  // Without the switch the same reaction keeps its inclination.
  g_negative_eccentricity_spread_mode = 0;
  EXPECT_TRUE(page_has(page(), "K 1834 1697   70   70    0 2\nθ= 9.3°"));
}

// The e mark: xe - xd = trunc(189.447 × (5.2 + e)) - 985; e 0.555: 1090 -
// 985 = 105 ≤ 1.5·70, a plain fine line; e 0.56: 1091 - 985 = 106, a
// dimension.
TEST_F(SectionAPage, EccentricityMarkOfAtMostOneAndAHalfCharacters) {
  pair[0].eccentricity = 0.555;
  EXPECT_TRUE(page_has(page(), "L 1882 1520 1777 1520 0 1"));
  pair[0].eccentricity = 0.56;
  EXPECT_TRUE(page_has(page(), "Y 1883 1520 1777 1520   35   17 2"));
}

// ---- Pages, titles and lists ----------------------------------------------------

// Sections of types 1, 7 and 3: no page for the type outside 1..5, and the
// third section keeps its letter C. With the bearing flag and a segment on
// the wall base, variant 1 follows variant 0 and both titles say so.
TEST_F(GroundReactionTest, PagesPerVariantAndDesignSection) {
  g_ground_section_count = 3;
  set_ground(0, GROUND_SAND, 2.5, 0.0);
  set_ground(1, 7, 2.5, 0.0);
  set_ground(2, GROUND_CLAY, 0.0, 2.5);
  g_wall_surcharge_flags[0] = 1;
  g_wall_surcharge[0].segment_count = 1;
  for (BearingResult& r : pair) {
    r = section_a_reaction();
    r.layer2_width[2] = 14.991;
    r.layer2_p1[2] = 190.0;
    r.layer2_p2[2] = 110.0;
  }
  ASSERT_EQ(write_ground_reaction_diagram(pair), 0);
  EXPECT_EQ(read_file("GVR09JZM.PDT"),
            "地盤反力図　　　 〈常  時 L.W.L.〉\n" + HEADER +
                "$1                  M_JZM0A0.PZK\n"
                "$1                  M_JZM0C0.PZK\n"
                "$1                  M_JZM0A1.PZK\n"
                "$1                  M_JZM0C1.PZK\n"
                "$E\n");
  EXPECT_FALSE(file_exists("M_JZM0B0.PZK"));
  EXPECT_TRUE(page_has(read_file("M_JZM0A0.PZK"),
                       "K  200  510  120  120    0 2\n《 地盤反力図 》〈 Ａ断面 〉壁体上の上載荷重を考慮しない場合"));
  EXPECT_TRUE(page_has(read_file("M_JZM0C0.PZK"),
                       "K  200  510  120  120    0 2\n《 地盤反力図 》〈 Ｃ断面 〉壁体上の上載荷重を考慮しない場合"));
  EXPECT_TRUE(page_has(read_file("M_JZM0C1.PZK"),
                       "K  200  510  120  120    0 2\n《 地盤反力図 》〈 Ｃ断面 〉壁体上の上載荷重を考慮した場合"));
  // Clay: the base reaction spread over DN1 = 2.5 to the layer-2 values,
  // drawn as the sand page is.
  EXPECT_TRUE(page_has(read_file("M_JZM0C0.PZK"), "K  370 2558   70   70   90 2\n190.000 kN/m\\U2"));
}

TEST_F(GroundReactionTest, TitlesWithoutDesignSection) {
  pair[0] = pair[1] = section_a_reaction();
  g_wall_surcharge_flags[0] = 1;
  g_wall_surcharge[0].segment_count = 1;
  ASSERT_EQ(write_ground_reaction_diagram(pair), 0);
  EXPECT_TRUE(page_has(read_file("M_JZM000.PZK"),
                       "K  200  510  120  120    0 2\n《 地盤反力図 》 壁体上の上載荷重を考慮しない場合"));
  EXPECT_TRUE(page_has(read_file("M_JZM001.PZK"),
                       "K  200  510  120  120    0 2\n《 地盤反力図 》 壁体上の上載荷重を考慮した場合"));
  // The flag without a segment on the wall base: variant 0 alone.
  g_wall_surcharge[0].segment_count = 0;
  ASSERT_EQ(write_ground_reaction_diagram(pair), 0);
  EXPECT_EQ(read_file("GVR09JZM.PDT"), "地盤反力図　　　 〈常  時 L.W.L.〉\n" + HEADER +
                                           "$1                  M_JZM000.PZK\n$E\n");
  EXPECT_TRUE(page_has(read_file("M_JZM000.PZK"), "K  200  510  120  120    0 2\n《 地盤反力図 》"));
}

// No design section, B = b = 12: s = min(2840/12, 5100/12) = 236.667, ps =
// 500/245.6 = 2.0358; Xb = 405 + trunc(236.667 × 12 = 2840) = 3245, PA =
// 1800 + trunc(245.6 × 2.0358 = 500) = 2300, PB = 1800 + trunc(120.3 ×
// 2.0358 = 244.9) = 2044.
TEST_F(GroundReactionTest, WithoutDesignSectionTheFigureIsAsWideAsTheLargerWidth) {
  pair[0] = section_a_reaction();
  ASSERT_EQ(write_ground_reaction_diagram(pair), 0);
  const std::string p = read_file("M_JZM000.PZK");
  EXPECT_TRUE(page_has(p, "L  405 2300 3245 2044 0 2"));
  EXPECT_NEAR(g_drawing_scale, 2840.0 / 12.0, 1e-9);
}

// The wave-recession pass titles the list with the design tide's name and
// numbers it 4 + the design tide.
TEST_F(GroundReactionTest, WaveRecessionList) {
  set_case_under_way(1, 2, 0, 1);
  std::strcpy(g_recession_conditions.tide_name[1], "H.W.L.");
  pair[0] = section_a_reaction();
  ASSERT_EQ(write_ground_reaction_diagram(pair), 0);
  EXPECT_EQ(read_file("GVR59JZM.PDT"), "地盤反力図　　　　[引波時 H.W.L.]\n" + HEADER +
                                           "$1                  M_JZM500.PZK\n$E\n");
}

TEST_F(GroundReactionTest, NothingWithoutCheckPoint) {
  g_check_point_count = 0;
  EXPECT_EQ(write_ground_reaction_diagram(pair), -1);
  EXPECT_TRUE(files_with_extension(".PDT").empty());
}

// ---- Scales ---------------------------------------------------------------------

struct ScaleCase {
  const char* name;
  int type;  // 0: no design section
  double ds1, dn1, b, big_b, p1, spread_width, spread_p1, layer2_width, layer2_p1;
  int status;
  double s, ps;
};

// s = min((3400 - 560)/W, 5100/H); ps by ground type; a term whose divisor is
// not positive is left out.
const ScaleCase SCALE_CASES[] = {
    // b > B: W = H = 13.
    {"WiderReaction", 0, 0, 0, 13.0, 12.0, 250.0, 0, 0, 0, 0, 0, 2840.0 / 13, 500.0 / 250},
    // Sand over clay, W 20, H 5.5: s = 142; ps = min(trunc(142 × 2.5 × 0.8)
    // = 284 / 245.6, trunc(142 × 3 × 0.8 = 340.8) / 190), and trunc((4700 -
    // 781) × 0.8 = 3135.2) / 150 = 20.9 is not smaller.
    {"SandOverClay", GROUND_SAND_OVER_CLAY, 2.5, 3.0, 12, 12, 245.6, 14.0, 190.0, 20.0, 150.0, 0,
     142.0, 284.0 / 245.6},
    // The same with a large layer-2 reaction: 3135 / 5000 is smaller.
    {"SandOverScpLayerTwoSmallest", GROUND_SAND_OVER_SCP, 2.5, 3.0, 12, 12, 245.6, 14.0, 190.0,
     20.0, 5000.0, 0, 142.0, 3135.0 / 5000},
    // A narrow layer 2: 2840/2 = 1420 is not smaller than 5100/5.5 = 927.27;
    // the depth then fills 5100 units and the last term, trunc((4700 -
    // 5100) × 0.8) / 150, is negative: no figure.
    {"DepthLimits", GROUND_SAND_OVER_CLAY, 2.5, 3.0, 12, 12, 245.6, 14.0, 190.0, 2.0, 150.0, -1,
     5100.0 / 5.5, 0.0},
    // Clay, W 16, H = DN1 4: s = 177.5; ps = min(trunc(177.5 × 4 × 0.8) = 568
    // / 245.6, trunc((4700 - 710) × 0.8) = 3192 / 150).
    {"Clay", GROUND_CLAY, 0.0, 4.0, 12, 12, 245.6, 0, 0, 16.0, 150.0, 0, 177.5, 568.0 / 245.6},
    // A zero spread reaction leaves its term out: ps = 378 / 245.6.
    {"ZeroSpreadReaction", GROUND_SAND, 2.5, 0, 12, 12, 245.6, 14.991, 0.0, 0, 0, 0,
     2840.0 / 14.991, 378.0 / 245.6},
    // A zero width leaves s = 5100/2.5 = 2040, and then 4700 - 5100 leaves ps
    // = min(4080/245.6, -320/190) negative: no figure.
    {"ZeroWidth", GROUND_SAND, 2.5, 0, 12, 12, 245.6, 0.0, 190.0, 0, 0, -1, 2040.0, 0.0},
    // No width and no depth: no scale at all.
    {"NoWidthNoDepth", GROUND_SAND, 0.0, 0, 12, 12, 245.6, 0.0, 190.0, 0, 0, -1, 0.0, 0.0},
    // A zero p1 without design section: no pressure scale.
    {"ZeroReaction", 0, 0, 0, 12.0, 12.0, 0.0, 0, 0, 0, 0, -1, 2840.0 / 12, 0.0},
};

class Scales : public GroundReactionTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(Scales, ByGroundType) {
  const ScaleCase& c = GetParam();
  BearingResult r{};
  r.reaction_width = c.b;
  r.base_width = c.big_b;
  r.p1 = c.p1;
  r.spread_width[0] = c.spread_width;
  r.spread_p1[0] = c.spread_p1;
  r.layer2_width[0] = c.layer2_width;
  r.layer2_p1[0] = c.layer2_p1;
  const int j = c.type == 0 ? NO_DESIGN_SECTION : 0;
  if (c.type != 0) set_ground(0, c.type, c.ds1, c.dn1);
  EXPECT_EQ(compute_ground_reaction_scales(j, r), c.status);
  EXPECT_NEAR(g_drawing_scale, c.s, 1e-9);
  if (c.status == 0) {
    EXPECT_NEAR(g_reaction_pressure_scale, c.ps, 1e-12);
  }
  EXPECT_TRUE(std::isfinite(g_drawing_scale) && std::isfinite(g_reaction_pressure_scale));
}

INSTANTIATE_TEST_SUITE_P(GroundReaction, Scales, ::testing::ValuesIn(SCALE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A zero spread width leaves the page with its frame and title only.
TEST_F(SectionAPage, PageWithoutScaleKeepsFrameAndTitle) {
  pair[0].spread_width[0] = 0.0;
  EXPECT_EQ(page(), "M_JZM0A0.PZK\n46  65\n" + FRAME + "《 地盤反力図 》〈 Ａ断面 〉\n");
}

}  // namespace
