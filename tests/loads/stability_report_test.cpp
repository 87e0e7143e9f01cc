/*
 * Tests the stability report writer: the table and formula pages for one check point, and the full
 * report that lists its pages and sets the page flags. The fixture loads the forces, totals,
 * allowable factors and stored results of one check point into shared globals. Each test then
 * changes globals such as the design standard, the case under way, the wall surcharge or the
 * results before writing. page_written has the writer record a page name in a fresh list file,
 * then reads that page back. Expected pages are built from shared string pieces for the force
 * table and the check frame.
 */
#include "loads/stability_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/loads/loads_step_test.h"
#include "tests/support/file_text.h"

namespace {

// Check point a at -10.000 with μ 0.6 and base width 10.000; the forces of
// the ordinary L.W.L. case without other forces set by hand: V 112.345 +
// 2486.250 - 1009.800 = 1588.795, H 398.765 + 31.250 = 430.015, MR 1123.450
// + 12431.250 - 5049.000 = 8505.700, MD 1634.937 + 109.375 = 1744.312.
// Allowable factors: sliding 1.2 / 1.0, overturning 1.2 / 1.1.
class StabilityReportTest : public LoadsStepTest {
 protected:
  // The base SetUp runs first so that the values set below replace its defaults rather than being
  // overwritten by them.
  void SetUp() override {
    LoadsStepTest::SetUp();
    // The -1009.800 passed here is the value printed in the buoyancy row of ORDINARY_WEIGHT, with
    // its moment -5049.000.
    set_ordinary_forces(-1009.800);
    // Under standard 1 the full report writes table pages; tests that need formula pages switch to
    // standard 3, where the same check point prints 49 lines instead of 22.
    g_design_standard = 1;
    // These two numbers reach the list file as its "00  2-5" line.
    set_page_list_heading(2, 5);
    // Index 0 holds the allowable values of the ordinary case and index 1 those of the seismic
    // case; the seismic test therefore prints ≧1.10 and ＜1.00 instead of 1.20.
    g_safety_factors.sliding[0] = 1.2, g_safety_factors.sliding[1] = 1.0;
    g_safety_factors.overturning[0] = 1.2, g_safety_factors.overturning[1] = 1.1;
    // The totals match the sums worked in the class comment, so the total row agrees with the rows
    // above it.
    set_totals(0, 1588.795, 430.015, 8505.700, 1744.312);
    StabilityResult& r = g_stability_results[0];
    // Both entries of the base width are 10, and the formula page prints 10.000 for B.
    r.base_width[0] = r.base_width[1] = 10.0;
    // 1588.795 x 0.6 / 430.015 = 2.21685 -> 2.216; 8505.7 / 1744.312 =
    // 4.87625 -> 4.876.
    r.sliding_safety[0] = 2.216;
    // The page prints these stored factors as given and does not recompute them, so each test sets
    // them to the value its page should show.
    r.overturning_safety[0] = 4.876;
  }

  // Variant 0 fills the totals without surcharge on the wall; any other value fills the totals
  // with it, which the variant-1 pages read.
  static void set_totals(int variant, double v, double h, double mr, double md) {
    CheckPointForces& f = g_check_point_forces[0];
    if (variant == 0)
      f.v_without = v, f.h_without = h, f.mr_without = mr, f.md_without = md;
    else
      f.v_with = v, f.h_with = h, f.mr_with = mr, f.md_with = md;
  }

  // One row of surcharge on the wall at the check point: V 95.000, MV
  // 498.750.
  static void set_wall_surcharge() {
    // The segment lists and their sums are given the same values (95 and 498.75), and the page
    // prints them as the "上 載 荷 重" row.
    WallSurcharge& s = g_wall_surcharge[0];
    s.segment_count = 1;
    s.v = {95.0};
    s.h = {0.0};
    s.mv = {498.75};
    s.mh = {0.0};
    s.sum_v = 95.0, s.sum_mv = 498.75;
  }

  static std::string page_written(int variant, bool bearing_only, bool table) {
    write_file("list", "");
    // The file is opened in append mode, as the writer adds its entry to the list file rather than
    // replacing it.
    std::FILE* list = std::fopen("list", "a");
    if (table)
      write_stability_table_page(0, list, bearing_only, variant);
    else
      write_stability_formula_page(0, list, bearing_only, variant);
    std::fclose(list);
    // The entry is "$0  " followed by the page name, so the 11 characters from offset 4 are the
    // name, for example "M_ANT0A.PFM".
    const std::string name = read_file("list").substr(4, 11);
    return read_file(name);
  }
};

// These rows for earth pressure and residual water pressure are shared by the ordinary and
// recession cases. The seismic case changes the earth pressure row, so that test spells out its
// table in full.
const std::string FORCE_HEAD =
    "   ┌──────────┬─────┬─────┬──────┬──────┐\n"
    "   │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│\n"
    "   ├──────────┼─────┼─────┼──────┼──────┤\n"
    "   │土       圧         │   112.345│   398.765│    1123.450│    1634.937│\n"
    "   │残 留 水 圧         │─────│    31.250│──────│     109.375│\n";
// The seismic case adds the inertia force to the wall weight row, so these rows are reused only
// where no horizontal inertia force appears.
const std::string ORDINARY_WEIGHT =
    "   │壁 体 重 量         │  2486.250│─────│   12431.250│──────│\n"
    "   │浮       力         │ -1009.800│─────│   -5049.000│──────│\n";
const std::string FORCE_TOTAL_RULE = "   ├──────────┼─────┼─────┼──────┼──────┤\n";
const std::string FORCE_END = "   └──────────┴─────┴─────┴──────┴──────┘\n";
// The head of the sliding and overturning check frame; the three value rows between it and
// CHECK_END make up the 9 check lines of a table page.
const std::string CHECK_HEAD =
    "   ┌───────────────────┬┬───────────────┐\n"
    "   │             滑        動             ││          転      倒          │\n"
    "   ├───────────────┬───┼┼───────────┬───┤\n"
    "   │         安全率   Ｆ          │許容値││      安全率  Ｆ      │許容値│\n"
    "   ├──────────┬────┼───┼┼──────┬────┼───┤\n";
const std::string CHECK_END = "   └──────────┴────┴───┴┴──────┴────┴───┘\n";
// The two leading newlines count among the page's lines, and both forms use this heading when
// there is no surcharge on the wall.
const std::string HEADING = "\n\n    a点 < -10.000m 面 >\n";

// The page starts with its name and its line count, here 13 + 9 = 22.
TEST_F(StabilityReportTest, TableFormOrdinaryCase) {
  // 13 lines of frame and force table, 9 of the checks: 22.
  EXPECT_EQ(page_written(0, false, true),
            "M_ANT0A.PFM\n22\n" + HEADING + FORCE_HEAD + ORDINARY_WEIGHT + FORCE_TOTAL_RULE +
                "   │合       計         │  1588.795│   430.015│    8505.700│    1744.312│\n" +
                FORCE_END + CHECK_HEAD +
                "   │ 0.600 x   1588.795 │        │      ││    8505.700│        │      │\n"
                "   │──────────│   2.216│≧1.20││──────│   4.876│≧1.20│\n"
                "   │        430.015     │        │      ││    1744.312│        │      │\n" +
                CHECK_END);
}

// A factor equal to its allowable value is "≧"; a factor 0 (MD exactly 0)
// is "＜".
TEST_F(StabilityReportTest, TableFormSignsAtTheLimits) {
  // A factor exactly at its allowable value of 1.2 prints ≧, and an overturning factor of 0 prints
  // ＜.
  g_stability_results[0].sliding_safety[0] = 1.2;
  g_stability_results[0].overturning_safety[0] = 0.0;
  EXPECT_NE(page_written(0, false, true)
                .find("   │──────────│   1.200│≧1.20││──────│   0.000│＜1.20│\n"),
            std::string::npos);
}

TEST_F(StabilityReportTest, TableFormSeismicWithDynamicWaterAndAForce) {
  // Seismic: PH 520.400 (2196.088), inertia 372.938 (2424.097), dynamic
  // water 88.375 (353.500), "牽引力" V 20 (MV 40) and H 35 (MH 455).
  // V 1608.795, H 1047.963, MR 8545.700, MD 5538.060; F 965.277 / 1047.963
  // = 0.92110 -> 0.921 < 1.00; MR/MD 1.54309 -> 1.543 >= 1.10.
  // Lines: 22 + 1 force + 1 dynamic water = 24.
  set_case_under_way(0, 0, 1, 0);
  // With the switch on, the seismic pass adds a 動 水 圧 row; the recession test below shows that
  // pass does not.
  g_dynamic_water_enabled = 1;
  CheckPointForces& f = g_check_point_forces[0];
  f.sum_ph = 520.400, f.sum_mph = 2196.088, f.sum_wh = 372.938, f.sum_mwh = 2424.097;
  f.dynamic_p = 88.375, f.dynamic_m = 353.500;
  // One other force in the L.W.L. seismic list adds a named row after dynamic water, giving 24
  // lines.
  g_other_force_counts[OTHER_FORCE_LWL_SEISMIC] = 1;
  std::strcpy(g_other_force_items[0][OTHER_FORCE_LWL_SEISMIC].name, "牽引力");
  CheckPointOtherForces& o = g_check_point_other_forces[0];
  o.v[0] = 20.0, o.mv[0] = 40.0, o.h[0] = 35.0, o.mh[0] = 455.0;
  set_totals(0, 1608.795, 1047.963, 8545.700, 5538.060);
  g_stability_results[0].sliding_safety[0] = 0.921;
  g_stability_results[0].overturning_safety[0] = 1.543;
  EXPECT_EQ(page_written(0, false, true),
            "M_ANT1A.PFM\n24\n" + HEADING +
                "   ┌──────────┬─────┬─────┬──────┬──────┐\n"
                "   │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│\n"
                "   ├──────────┼─────┼─────┼──────┼──────┤\n"
                "   │土       圧         │   112.345│   520.400│    1123.450│    2196.088│\n"
                "   │残 留 水 圧         │─────│    31.250│──────│     109.375│\n"
                "   │壁 体 重 量         │  2486.250│   372.938│   12431.250│    2424.097│\n"
                "   │浮       力         │ -1009.800│─────│   -5049.000│──────│\n"
                "   │動 水 圧            │─────│    88.375│──────│     353.500│\n"
                "   │牽引力              │    20.000│    35.000│      40.000│     455.000│\n" +
                FORCE_TOTAL_RULE +
                "   │合       計         │  1608.795│  1047.963│    8545.700│    5538.060│\n" +
                FORCE_END + CHECK_HEAD +
                "   │ 0.600 x   1608.795 │        │      ││    8545.700│        │      │\n"
                "   │──────────│   0.921│＜1.00││──────│   1.543│≧1.10│\n"
                "   │       1047.963     │        │      ││    5538.060│        │      │\n" +
                CHECK_END);
}

TEST_F(StabilityReportTest, TableFormRecessionCase) {
  // Wave force 15.500 (62.000), uplift -40.000 (-200.000): V 1548.795, H
  // 445.515, MR 8305.700, MD 1806.312; F 929.277 / 445.515 = 2.08585 ->
  // 2.085, MR/MD 4.59815 -> 4.598. Lines 22 + 2 = 24; no dynamic water line
  // in the recession pass even with the switch on.
  set_case_under_way(1, 2, 0, 0);
  g_dynamic_water_enabled = 1;
  CheckPointForces& f = g_check_point_forces[0];
  f.wave_p = 15.5, f.wave_m = 62.0, f.uplift_p = -40.0, f.uplift_m = -200.0;
  set_totals(0, 1548.795, 445.515, 8305.700, 1806.312);
  g_stability_results[0].sliding_safety[0] = 2.085;
  g_stability_results[0].overturning_safety[0] = 4.598;
  EXPECT_EQ(page_written(0, false, true),
            "M_ANT4A.PFM\n24\n" + HEADING + FORCE_HEAD + ORDINARY_WEIGHT +
                "   │引 き 波 波 力      │─────│    15.500│──────│      62.000│\n"
                "   │負 の 揚 圧 力      │   -40.000│─────│    -200.000│──────│\n" +
                FORCE_TOTAL_RULE +
                "   │合       計         │  1548.795│   445.515│    8305.700│    1806.312│\n" +
                FORCE_END + CHECK_HEAD +
                "   │ 0.600 x   1548.795 │        │      ││    8305.700│        │      │\n"
                "   │──────────│   2.085│≧1.20││──────│   4.598│≧1.20│\n"
                "   │        445.515     │        │      ││    1806.312│        │      │\n" +
                CHECK_END);
}

// With the surcharge on the wall (V 95.000, MV 498.750): V 1683.795, MR
// 9004.450. A bearing-only page is the frame alone: 22 + 1 - 9 = 14.
const std::string WITH_SURCHARGE_TABLE =
    FORCE_HEAD + ORDINARY_WEIGHT +
    "   │上 載 荷 重         │    95.000│─────│     498.750│──────│\n" + FORCE_TOTAL_RULE +
    "   │合       計         │  1683.795│   430.015│    9004.450│    1744.312│\n" + FORCE_END;

TEST_F(StabilityReportTest, BearingOnlyPages) {
  // The surcharge and the totals that include it are both needed; variant 1 reads the totals with
  // surcharge.
  set_wall_surcharge();
  set_totals(1, 1683.795, 430.015, 9004.450, 1744.312);
  EXPECT_EQ(page_written(1, true, true),
            "M_ANZ0A.PFM\n14\n\n\n    a点 < -10.000m 面 >  壁体上の上載荷重を考慮した場合\n" +
                WITH_SURCHARGE_TABLE);
  // The formula form: 49 + 1 - 36 = 14, with its own heading.
  g_design_standard = 3;
  // Under standard 3 the formula-form bearing-only page keeps the same table and 14 lines but has
  // a different heading suffix.
  EXPECT_EQ(page_written(1, true, false),
            "M_ANZ0A.PFM\n14\n\n\n    a点 < -10.000m 面 >  "
            "支持力検討では次表の壁体上の上載荷重を考慮した値を使用する\n" +
                WITH_SURCHARGE_TABLE);
}

TEST_F(StabilityReportTest, FormulaForm) {
  // Standard 3: d = (8505.700 - 1744.312) / 1588.795 = 4.25567 -> 4.256,
  // e = 5 - 4.256 = 0.744 (up), B/6 = 1.66667 -> 1.666; |e| <= B/6: OK.
  // F 2.216 >= 1.2: OK. 13 lines of frame, 36 of the formulas: 49.
  g_design_standard = 3;
  StabilityResult& r = g_stability_results[0];
  // The formula page prints the eccentricity check rather than an overturning factor, so this 0
  // does not appear on the page.
  r.overturning_safety[0] = 0.0;
  // d, e and B/6 are printed exactly as stored: 4.256, 0.744 and 1.666.
  r.resultant_distance[0] = 4.256;
  r.eccentricity[0] = 0.744;
  r.allowable_eccentricity[0] = 1.666;
  EXPECT_EQ(page_written(0, false, false),
            "M_ANT0A.PFM\n49\n" + HEADING + FORCE_HEAD + ORDINARY_WEIGHT + FORCE_TOTAL_RULE +
                "   │合       計         │  1588.795│   430.015│    8505.700│    1744.312│\n" +
                FORCE_END +
                "\n"
                "\n"
                "   [1] 滑  動\n"
                "            μ･Ｖ       0.600 x   1588.795\n"
                "     Ｆ ＝ ──── ＝ ────────── ＝ 2.216\n"
                "              Ｈ               430.015\n"
                "\n"
                "     Ｆ ＝ 2.216  ≧  安全率 ＝ 1.200   ..... OK\n"
                "\n"
                "     ここに\n"
                "       Ｖ：荷重の鉛直合力                          (kN/m)\n"
                "       Ｈ：荷重の水平合力                          (kN/m)\n"
                "       μ：摩擦係数\n"
                "\n"
                "\n"
                "   [2] 転  倒\n"
                "            Ｍ$SR$Z － Ｍ$SD$Z         8505.700 -    1744.312\n"
                "     ｄ ＝ ────── ＝ ─────────────  ＝  4.256\n"
                "                Ｖ                   1588.795\n"
                "            Ｂ            10.000\n"
                "     ｅ ＝ ── － ｄ ＝ ──── -  4.256             ＝  0.744\n"
                "            ２               2\n"
                "      Ｂ      10.000\n"
                "     ── ＝ ────                                  ＝  1.666\n"
                "      ６        ６\n"
                "\n"
                "                           Ｂ\n"
                "     │ｅ│＝  0.744  ≦  ── ＝  1.666  ..... OK\n"
                "                           ６\n"
                "\n"
                "     ここに\n"
                "       Ｍ$SR$Z：鉛直合力によるモーメント                (kN･m/m)\n"
                "       Ｍ$SD$Z：水平合力によるモーメント                (kN･m/m)\n"
                "        ｅ：合力の偏心量                            (m)\n"
                "        Ｂ：壁体底面幅                              (m)\n"
                "        ｄ：検討点から合力の作用点までの距離        (m)\n");
}

// The checks of the formula form at their limits: a factor below its
// allowable value is OUT; |e| equal to the allowable eccentricity is OK, a
// negative e is taken by its magnitude; a seismic case divides by 3.
TEST_F(StabilityReportTest, FormulaChecksAtTheirLimits) {
  g_design_standard = 3;
  // The seismic case brings in the sliding allowable 1.0 and the divisor 3 in the B/3 fraction.
  set_case_under_way(0, 0, 1, 0);
  StabilityResult& r = g_stability_results[0];
  r.sliding_safety[0] = 0.999;
  // A negative e prints by its magnitude, and |e| equal to the allowable 3.333 still passes.
  r.eccentricity[0] = -3.333;
  r.allowable_eccentricity[0] = 3.333;
  const std::string page = page_written(0, false, false);
  EXPECT_NE(page.find("     Ｆ ＝ 0.999  ＜  安全率 ＝ 1.000   ..... OUT\n"), std::string::npos);
  EXPECT_NE(page.find("     │ｅ│＝  3.333  ≦  ── ＝  3.333  ..... OK\n"), std::string::npos);
  EXPECT_NE(page.find("      ３        ３\n"), std::string::npos);
  // 3.334, just above the allowable value, turns the eccentricity check to ＞ and OUT.
  r.eccentricity[0] = 3.334;
  EXPECT_NE(page_written(0, false, false).find("     │ｅ│＝  3.334  ＞  ── ＝  3.333  ..... OUT\n"),
            std::string::npos);
}

// Pages and flags by the two surcharge-on-wall flags, with two check points:
// a without segments, b (at +1.500, the last) with one.
TEST_F(StabilityReportTest, PagesAndFlagsBySurchargeFlags) {
  // Adds check point b at +1.500; use_check_points(2) makes it the last point that the report
  // writes.
  set_check_point(1, 0.0, 1.5, 9.0, 3.0, {});
  use_check_points(2);
  g_wall_surcharge[1].segment_count = 1;
  g_wall_surcharge[1].v = {95.0};
  g_wall_surcharge[1].h = {0.0};
  g_wall_surcharge[1].mv = {498.75};
  g_wall_surcharge[1].mh = {0.0};
  struct FlagCase {
    int flag0, flag1;
    const char* entries;
    int b_flag1;
    const char* b_heading;
  };
  // flag0 adds an M_ANZ0B page for b, which has a segment; flag1 makes that page a full 23-line
  // page (22 plus the surcharge row) and sets b's second page flag.
  const FlagCase cases[] = {
      {0, 0, "$0  M_ANT0A.PFM\n$0  M_ANT0B.PFM\n", 0, "    b点 <  +1.500m 面 >\n"},
      {1, 0, "$0  M_ANT0A.PFM\n$0  M_ANT0B.PFM\n$0  M_ANZ0B.PFM\n", 0,
       "    b点 <  +1.500m 面 >  壁体上の上載荷重を考慮しない場合\n"},
      {1, 1, "$0  M_ANT0A.PFM\n$0  M_ANT0B.PFM\n$0  M_ANZ0B.PFM\n", 1,
       "    b点 <  +1.500m 面 >  壁体上の上載荷重を考慮しない場合\n"},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.flag0 * 10 + c.flag1);
    g_wall_surcharge_flags[0] = c.flag0;
    g_wall_surcharge_flags[1] = c.flag1;
    // Seeding a's second flag with 7 shows that the report resets it to 0, because a has no
    // segment.
    g_stability_results[0].page_flags[1] = 7;
    // The report returns 0 when it completes, and writes the GVR05ANT.PDT list checked next.
    ASSERT_EQ(write_stability_report(), 0);
    EXPECT_EQ(read_file("GVR05ANT.PDT"),
              std::string("壁体の安定検討　 〈常  時 L.W.L.〉\n"
                          "  26  12  16   9  30   0        DATA\n"
                          "$1  GVR_ANT0.PFM\n"
                          "00  2-5\n") +
                  c.entries);
    // Each check point's first page flag is set to 1 in every flag case.
    EXPECT_EQ(g_stability_results[0].page_flags[0], 1);
    EXPECT_EQ(g_stability_results[0].page_flags[1], 0);
    EXPECT_EQ(g_stability_results[1].page_flags[0], 1);
    EXPECT_EQ(g_stability_results[1].page_flags[1], c.b_flag1);
    // b's heading gains the "not considered" suffix only when flag0 is 1.
    EXPECT_NE(read_file("M_ANT0B.PFM").find(c.b_heading), std::string::npos);
    // Check point a has no segment: its heading stays plain.
    EXPECT_NE(read_file("M_ANT0A.PFM").find("    a点 < -10.000m 面 >\n"), std::string::npos);
    if (c.flag1 == 1) {
      EXPECT_EQ(read_file("M_ANZ0B.PFM").substr(0, 16), "M_ANZ0B.PFM\n23\n\n");  // full page
    } else if (c.flag0 == 1) {
      EXPECT_EQ(read_file("M_ANZ0B.PFM").substr(0, 16), "M_ANZ0B.PFM\n14\n\n");  // bearing only
    }
    // Removing the page keeps a file left from one case from being read in the next.
    std::remove("M_ANZ0B.PFM");
  }
}

TEST_F(StabilityReportTest, FormulaFormListAndRecessionTitle) {
  g_design_standard = 3;
  // The recession case with tide index 2 puts that tide's name into the list title.
  set_case_under_way(1, 2, 0, 2);
  std::strcpy(g_recession_conditions.tide_name[2], "朔望平均満潮位");
  write_stability_report();
  const std::string list = read_file("GVR65ANT.PDT");
  EXPECT_EQ(list.substr(0, list.find('\n')), "壁体の安定検討　　[引波時 朔望平均満潮位]");
  EXPECT_NE(list.find("$1  GVR_ANT1.PFM\n00  2-5\n$0  M_ANT6A.PFM\n"), std::string::npos);
  // The formula page of the recession pass has 49 lines plus its 2 extra force rows: 51.
  EXPECT_EQ(read_file("M_ANT6A.PFM").substr(0, 15), "M_ANT6A.PFM\n51\n");  // 49 + 2
}

}  // namespace
