#include "calc/result_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "loads/bearing_pass.h"
#include "model/design_model.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"
#include "run/work_areas.h"
#include "tests/support/case_step_test.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

// Two check points, (1.0, +1.5) and (0.0, -10.0), one design section of sand
// over clay (DS1 2.0, DN1 3.0) and both surcharge variants of the bearing
// check computed: the values of a L.W.L. ordinary case, filled by hand.
class ResultTablesTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    set_case_under_way(0, TIDE_LWL, CONDITION_ORDINARY, 0);
    std::strcpy(g_data_name, "SAMPLE01");
    g_design_standard = 1;
    g_check_point_count = 2;
    g_ground_section_count = 1;
    g_wall_surcharge_flags[0] = 1;
    g_wall_surcharge_flags[1] = 0;
    g_lwl = 0.0;
    g_hwl = 1.8;
    allocate_work_areas();
    g_check_points[0].x = 1.0;
    g_check_points[0].level = 1.5;
    g_check_points[1].x = 0.0;
    g_check_points[1].level = -10.0;
    g_ground_sections[0].ground_type = GROUND_SAND_OVER_CLAY;
    g_ground_sections[0].ds[0] = 2.0;
    g_ground_sections[0].dn[0] = 3.0;
    // Required factors [ordinary, seismic].
    g_safety_factors.sliding[0] = 1.2;
    g_safety_factors.sliding[1] = 1.0;
    g_safety_factors.overturning[0] = 1.2;
    g_safety_factors.overturning[1] = 1.1;
    g_safety_factors.allowable_toe_pressure[0] = 500.0;
    g_safety_factors.allowable_toe_pressure[1] = 600.0;
    g_safety_factors.eccentric_inclined_load[0] = 1.0;
    g_safety_factors.eccentric_inclined_load[1] = 1.2;

    set_stability(0, {1.523, 1.4}, {2.1, 2.0}, {1, 0});
    set_stability(1, {1.301, 1.25}, {1.876, 1.8}, {1, 1});

    set_bearing(pair[0], 312.448, 280.5, 150.25);
    set_bearing(pair[1], 330.0, 290.0, 160.0);
  }

  static void set_stability(int p, std::pair<double, double> sliding,
                            std::pair<double, double> overturning, std::pair<int, int> flags) {
    StabilityResult& s = g_stability_results[p];
    s.sliding_safety[0] = sliding.first;
    s.sliding_safety[1] = sliding.second;
    s.overturning_safety[0] = overturning.first;
    s.overturning_safety[1] = overturning.second;
    s.page_flags[0] = flags.first;
    s.page_flags[1] = flags.second;
  }

  static void set_bearing(BearingResult& b, double p1, double p1_first, double p1_second) {
    b.valid = 1;
    b.p1 = p1;
    b.spread_p1[0] = p1_first;
    b.allowable_sand[0] = 498.123;
    b.layer2_p1[0] = p1_second;
    b.allowable_clay[0] = 233.456;
  }

  BearingResult pair[2] = {};
};

// The L.W.L. ordinary case creates the file with its header; the H.W.L.
// seismic case (variant 1 not computed) is appended without one and takes
// the seismic required factors.
TEST_F(ResultTablesTest, ResultTableHoldsAHeaderAndOneBlockPerCase) {
  EXPECT_EQ(write_result_csv(0, pair), 0);
  set_case_under_way(0, TIDE_HWL, CONDITION_SEISMIC, 0);
  pair[1].valid = 0;
  EXPECT_EQ(write_result_csv(1, pair), 0);

  // Header: 2 check points, 1 section, standard 1 - 1 = 0, flags 1 and 0.
  // Sections: level of the base -10.0; -10.0 - DS1 2.0 = -12.0;
  // -12.0 - DN1 3.0 = -15.0.
  EXPECT_EQ(read_file("GVRRES.CSV"),
            "   2,   1,   0,   1,   0,\"SAMPLE01\"\n"
            "0\n"
            "   0.000\n"
            "L.W.L.\n"
            "   1.000,   1.500,   1,   0\n"
            "   0.000, -10.000,   1,   1\n"
            "   1.523,   1.200,   2.100,   1.200\n"
            "   1.400,   1.200,   2.000,   1.200\n"
            "   1.301,   1.200,   1.876,   1.200\n"
            "   1.250,   1.200,   1.800,   1.200\n"
            "1,1\n"
            " -10.000, 312.448, 500.000\n"
            " -10.000, 330.000, 500.000\n"
            "1, -12.000, 498.123, 280.500, -15.000, 233.456, 150.250,   0.000,   0.000,   0.000\n"
            "1, -12.000, 498.123, 290.000, -15.000, 233.456, 160.000,   0.000,   0.000,   0.000\n"
            "3\n"
            "   1.800\n"
            "H.W.L.\n"
            "   1.000,   1.500,   1,   0\n"
            "   0.000, -10.000,   1,   1\n"
            "   1.523,   1.000,   2.100,   1.100\n"
            "   1.400,   1.000,   2.000,   1.100\n"
            "   1.301,   1.000,   1.876,   1.100\n"
            "   1.250,   1.000,   1.800,   1.100\n"
            "1,0\n"
            " -10.000, 312.448, 600.000\n"
            "1, -12.000, 498.123, 280.500, -15.000, 233.456, 150.250,   0.000,   0.000,   0.000\n");
}

// From design standard 3 the overturning pair is the allowable eccentricity
// and |e|; the header states the standard counted from 0, also for a value
// whose predecessor does not fit in an int.
TEST_F(ResultTablesTest, DesignStandardDecidesTheOverturningPairAndIsStatedFromZero) {
  struct Case {
    int standard;
    const char* header_start;
    const char* first_factor_line;
  };
  const Case cases[] = {
      {1, "   2,   1,   0,", "   1.523,   1.200,   2.100,   1.200\n"},
      {2, "   2,   1,   1,", "   1.523,   1.200,   2.100,   1.200\n"},
      // ea 2.0, e -0.523: |e| = 0.523.
      {3, "   2,   1,   2,", "   1.523,   1.200,   2.000,   0.523\n"},
      {4, "   2,   1,   3,", "   1.523,   1.200,   2.000,   0.523\n"},
      {INT_MIN, "   2,   1,-2147483649,", "   1.523,   1.200,   2.100,   1.200\n"},
  };
  g_stability_results[0].allowable_eccentricity[0] = 2.0;
  g_stability_results[0].eccentricity[0] = -0.523;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.standard);
    g_design_standard = c.standard;
    write_result_csv(0, pair);
    const std::string text = read_file("GVRRES.CSV");
    EXPECT_EQ(text.rfind(c.header_start, 0), 0u) << text;
    EXPECT_NE(text.find("   0.000, -10.000,   1,   1\n" + std::string(c.first_factor_line)),
              std::string::npos)
        << text;
  }
}

// One ten-field line per section by its ground type, with section k given
// DS1 = k + 1 and DN1 = k + 0.5 below the base at -10.0, qa of the first
// layer 100 + k, of the second 200 + k, P1' 300 + k, P1'' 400 + k. Variant 1
// is not computed: no second base line and no lines of its own.
TEST_F(ResultTablesTest, EachGroundTypeHasItsOwnSectionLine) {
  const int types[] = {GROUND_SAND, GROUND_CLAY, GROUND_SAND_OVER_SCP, GROUND_SCP, 6};
  g_ground_section_count = 5;
  pair[1].valid = 0;
  for (int k = 0; k < 5; ++k) {
    g_ground_sections[k].ground_type = types[k];
    g_ground_sections[k].ds[0] = k + 1.0;
    g_ground_sections[k].dn[0] = k + 0.5;
    pair[0].allowable_sand[k] = 100.0 + k;
    pair[0].allowable_clay[k] = 200.0 + k;
    pair[0].spread_p1[k] = 300.0 + k;
    pair[0].layer2_p1[k] = 400.0 + k;
  }
  write_result_csv(0, pair);
  const std::string text = read_file("GVRRES.CSV");
  // Sand: -10 - 1 = -11. Clay: -10 - DN1 1.5 = -11.5. Sand over SCP:
  // -10 - 3 = -13, -13 - 2.5 = -15.5. SCP: -10 - 4 = -14 with the second
  // layer's qa and P1'. Type 6: no line.
  const std::string tail =
      "1,0\n"
      " -10.000, 312.448, 500.000\n"
      "0, -11.000, 100.000, 300.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000\n"
      "2,   0.000,   0.000,   0.000, -11.500, 201.000, 401.000,   0.000,   0.000,   0.000\n"
      "3, -13.000, 102.000, 302.000,   0.000,   0.000,   0.000, -15.500, 202.000, 402.000\n"
      "4,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000, -14.000, 203.000, 303.000\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
}

// In the wave-recession pass the block is numbered 4 + the design tide,
// headed by the tide's level and name, and takes the ordinary factors.
TEST_F(ResultTablesTest, RecessionCaseIsHeadedByItsDesignTide) {
  set_case_under_way(1, 2, 0, 1);
  g_recession_conditions.tide_level[1] = 1.234;
  std::strcpy(g_recession_conditions.tide_name[1], "任意潮位");
  g_check_point_count = 1;
  g_ground_section_count = 0;
  g_check_points[0].level = -8.0;
  write_result_csv(0, pair);
  EXPECT_EQ(read_file("GVRRES.CSV"),
            "   1,   0,   0,   1,   0,\"SAMPLE01\"\n"
            "5\n"
            "   1.234\n"
            "任意潮位\n"
            "   1.000,  -8.000,   1,   0\n"
            "   1.523,   1.200,   2.100,   1.200\n"
            "   1.400,   1.200,   2.000,   1.200\n"
            "1,1\n"
            "  -8.000, 312.448, 500.000\n"
            "  -8.000, 330.000, 500.000\n");

  write_base_reaction_csv(0, pair);
  const std::string reaction = read_file("GVRHSK.CSV");
  EXPECT_NE(reaction.find("\n5,0,1,1.234,任意潮位\n"), std::string::npos) << reaction;
  EXPECT_NE(reaction.find("\n5,1,1,1.234,任意潮位\n"), std::string::npos) << reaction;
}

// Header with the run's date, then both variants of the case, variant 1
// not computed (valid 0) and still written.
TEST_F(ResultTablesTest, BaseReactionTableHoldsBothVariantsOfEveryCase) {
  const int date[6] = {26, 12, 16, 9, 30, 0};
  std::memcpy(g_run_date_time, date, sizeof date);
  g_case_flags[0][0] = 1;
  g_case_flags[1][1] = 1;
  CheckPointForces& last = g_check_point_forces[1];
  last.v_without = 1608.795;
  last.h_without = 465.015;
  last.v_with = 1700.5;
  last.h_with = 470.25;
  g_stability_results[1].base_width[0] = 10.0;
  g_stability_results[1].base_width[1] = 10.0;
  BearingResult& without = pair[0];
  without.reaction_width = 10.0;
  without.resultant_distance = 3.945;
  without.eccentricity = 1.055;
  without.p1 = 262.717;
  without.p2 = 59.043;
  without.reaction_case = 0;
  BearingResult& with = pair[1];
  with = BearingResult{};
  with.reaction_case = 2;  // uniform: x = b/2 = 5.437/2 = 2.7185, printed 2.719
  with.reaction_width = 5.437;
  with.p1 = 200.0;
  with.p2 = 200.0;

  write_base_reaction_csv(0, pair);
  set_case_under_way(0, TIDE_HWL, CONDITION_SEISMIC, 0);
  write_base_reaction_csv(1, pair);
  // Header: standard 1 - 1 = 0, 2 planned cases, 1 section.
  EXPECT_EQ(read_file("GVRHSK.CSV"),
            "Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ\n"
            "   0,   2,   1,  26,  12,  16,   9,  30,   0,\"SAMPLE01\"\n"
            "0,0,1,0.000,L.W.L\n"
            "1608.795,465.015,10.000,10.000,3.945,1.055,262.717,59.043,1.000,0,0,0,45\n"
            "0,1,0,0.000,L.W.L\n"
            "1700.500,470.250,10.000,5.437,2.719,0.000,200.000,200.000,1.000,0,0,0,45\n"
            "3,0,1,1.800,H.W.L\n"
            "1608.795,465.015,10.000,10.000,3.945,1.055,262.717,59.043,1.200,0,0,0,45\n"
            "3,1,0,1.800,H.W.L\n"
            "1700.500,470.250,10.000,5.437,2.719,0.000,200.000,200.000,1.200,0,0,0,45\n");
}

// x by the reaction case: d (0, 1), the reversed distance (3, 4), b/2
// unrounded (2: 5.125/2 = 2.5625 prints 2.562, the even neighbour).
TEST_F(ResultTablesTest, ReactionCaseChoosesWhereTheResultantActs) {
  struct Case {
    int reaction_case;
    double b;
    const char* x;
  };
  const Case cases[] = {{0, 10.0, "3.945"}, {1, 10.0, "3.945"}, {2, 5.437, "2.719"},
                        {2, 5.125, "2.562"}, {3, 10.0, "6.055"}, {4, 10.0, "6.055"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reaction_case);
    pair[0].reaction_case = c.reaction_case;
    pair[0].reaction_width = c.b;
    pair[0].resultant_distance = 3.945;
    pair[0].reversed_distance = 6.055;
    write_base_reaction_csv(0, pair);
    const std::string text = read_file("GVRHSK.CSV");
    char b[16];
    std::snprintf(b, sizeof b, "%1.3f", c.b);
    EXPECT_NE(text.find(std::string(",0.000,") + b + "," + c.x + ","), std::string::npos) << text;
  }
}

// Planned cases: the case flags set, plus the first three design tides
// switched on when the wave-recession check is; a run without design
// sections states one.
TEST_F(ResultTablesTest, HeaderCountsThePlannedCases) {
  g_case_flags[0][0] = 1;
  g_case_flags[0][1] = 1;
  g_case_flags[1][1] = 1;
  g_recession_conditions.tide_enabled[0] = 1;
  g_recession_conditions.tide_enabled[2] = 1;
  g_recession_conditions.tide_enabled[3] = 1;  // the fourth tide is never computed
  g_ground_section_count = 0;
  struct Case {
    int recession;
    const char* header;
  };
  for (const Case& c : {Case{1, "   0,   5,   1,"}, Case{0, "   0,   3,   1,"}}) {
    g_recession_conditions.enabled = c.recession;
    write_base_reaction_csv(0, pair);
    const std::string text = read_file("GVRHSK.CSV");
    EXPECT_NE(text.find("\n" + std::string(c.header)), std::string::npos) << text;
  }
}

// A base reaction that came out negative: the bearing step cancels the
// bearing check of the variant and leaves it not valid, so both tables
// carry it as a variant that was not computed. The wall base (-10.000)
// carries V 1500, H 300, MR 7500 and a large MD 9000 over B 10: d = -1.000,
// e = 6.000, a triangle with p1 = (1500/-1) x 2/3 = -1000.000 and b = 3 x
// -1 = -3.000 (worked in the base-reaction test); variant 1 does not exist
// (no loading segment at the base).
TEST_F(ResultTablesTest, NegativeBaseReactionIsCarriedAsNotComputed) {
  pair[0] = BearingResult{};
  pair[1] = BearingResult{};
  CheckPointForces& last = g_check_point_forces[1];
  last.v_without = 1500.0;
  last.h_without = 300.0;
  last.mr_without = 7500.0;
  last.md_without = 9000.0;
  g_stability_results[1].base_width[0] = 10.0;
  g_stability_results[1].base_width[1] = 10.0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_bearing_pass(pair), -1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(pair[0].valid, 0);
  EXPECT_NE(read_file("GVR070HSJ.PDT")
                .find("$0  GVR_HSJ4.PFM\n00  -1000.000\n01   500.000\n02  ≦\n03  ＯＵＴ\n$E\n"),
            std::string::npos);

  write_result_csv(0, pair);
  // Validity 0 of both variants; the base line of variant 0, which every
  // block has, keeps its p1; no section line of either variant (a valid
  // variant here would have the sand-over-clay line with qa = P1' = 0.000,
  // its bearing check never made).
  const std::string result = read_file("GVRRES.CSV");
  const std::string result_tail =
      "   1.250,   1.200,   1.800,   1.200\n"
      "0,0\n"
      " -10.000,-1000.000, 500.000\n";
  ASSERT_GE(result.size(), result_tail.size());
  EXPECT_EQ(result.substr(result.size() - result_tail.size()), result_tail) << result;

  write_base_reaction_csv(0, pair);
  // Both pairs with validity 0: variant 0 with the reaction as the page
  // shows it (x = d for a triangle), variant 1 as it was cleared.
  const std::string reaction = read_file("GVRHSK.CSV");
  const std::string reaction_tail =
      "0,0,0,0.000,L.W.L\n"
      "1500.000,300.000,10.000,-3.000,-1.000,6.000,-1000.000,0.000,1.000,0,0,0,45\n"
      "0,1,0,0.000,L.W.L\n"
      "0.000,0.000,10.000,0.000,0.000,0.000,0.000,0.000,1.000,0,0,0,45\n";
  ASSERT_GE(reaction.size(), reaction_tail.size());
  EXPECT_EQ(reaction.substr(reaction.size() - reaction_tail.size()), reaction_tail) << reaction;
}

// A table that cannot be opened, to create or to append, ends the run.
TEST_F(ResultTablesTest, TableThatCannotBeOpenedEndsTheRun) {
  std::filesystem::create_directory("GVRRES.CSV");
  std::filesystem::create_directory("GVRHSK.CSV");
  for (int append : {0, 1}) {
    expect_refused(run_catching_end([&] { write_result_csv(append, pair); }),
                   {utf8(u8"ファイル (GVRRES.CSV) がオープンできません。")});
    expect_refused(run_catching_end([&] { write_base_reaction_csv(append, pair); }),
                   {"GVRHSK.CSV"});
  }
}

}  // namespace
