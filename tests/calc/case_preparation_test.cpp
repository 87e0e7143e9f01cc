/*
 * Tests the steps that prepare each load case, all of which work on shared globals: saving and
 * restoring the backfill soil and check points, clearing bearing results and case work areas,
 * deriving the residual water level of a recession tide, and deciding which surcharge zones act.
 * Each test sets the globals a step reads, calls that step, then checks both what it wrote and
 * what it had to leave alone. Records are often filled with a byte pattern first, so a member that
 * was cleared reads zero and a member that was kept reads pattern_double(). The parameterised
 * suites take tables of cases and name each instance after the case's name field.
 */
#include "calc/case_preparation.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/wedge_conversion_point.h"
#include "run/work_areas.h"
#include "tests/support/case_step_test.h"
#include "tests/support/record_bytes.h"

namespace {

// Adds nothing to CaseStepTest; it only groups these tests under one name.
class CasePreparationTest : public CaseStepTest {};

// ---- save_restore_conditions ----------------------------------------------

TEST_F(CasePreparationTest, RestoreBringsBackSoilAndAllFifteenCheckPoints) {
  // These values are set before the save so that the restore can be told apart from the changes
  // made afterwards; slot 14, beyond the count of 2, shows that the whole array is saved and not
  // only the counted check points.
  g_check_point_count = 2;
  g_backfill_soil.beta = 5.0;
  g_backfill_soil.phi[3] = 30.0;
  g_check_points[0].level = -3.0;
  g_check_points[14].pressure_point_count = 4;  // a slot beyond the count
  save_restore_conditions(SAVE_CONDITIONS);

  // What a case's steps change lasts for that case only.
  g_backfill_soil.beta = 0.0;
  g_backfill_soil.phi[3] = 35.0;
  g_check_points[0].level = -9.0;
  g_check_points[14].pressure_point_count = 5;
  save_restore_conditions(RESTORE_CONDITIONS);
  EXPECT_EQ(g_backfill_soil.beta, 5.0);
  EXPECT_EQ(g_backfill_soil.phi[3], 30.0);
  EXPECT_EQ(g_check_points[0].level, -3.0);
  EXPECT_EQ(g_check_points[14].pressure_point_count, 4);

  // Any flag but 0 restores; the saved copy stays for every later case.
  g_check_points[0].level = -7.0;
  // No save comes before this call, so the -3.0 can only come from the copy taken by the first
  // save.
  save_restore_conditions(7);
  EXPECT_EQ(g_check_points[0].level, -3.0);
}

// ---- clear_bearing_results ------------------------------------------------

TEST_F(CasePreparationTest, BearingClearKeepsTheReversedDistanceAndTheRouteMembers) {
  // The function takes a pair, and both records get the same pattern, so every member can be
  // checked against either 0.0 or the pattern value.
  BearingResult pair[2];
  fill_with_pattern(pair[0]);
  fill_with_pattern(pair[1]);
  // This is the double that the fill pattern yields; finding it in a member marks that member as
  // left alone.
  const double kept = pattern_double();
  clear_bearing_results(pair);
  for (const BearingResult& result : pair) {
    // Cleared: the base reaction, the case and flag, the eight quantities.
    EXPECT_EQ(result.p1, 0.0);
    EXPECT_EQ(result.p2, 0.0);
    EXPECT_EQ(result.base_width, 0.0);
    EXPECT_EQ(result.reaction_width, 0.0);
    EXPECT_EQ(result.resultant_distance, 0.0);
    EXPECT_EQ(result.eccentricity, 0.0);
    EXPECT_EQ(result.inclination, 0.0);
    EXPECT_EQ(result.reaction_case, 0);
    EXPECT_EQ(result.valid, 0);
    for (int k = 0; k < MAX_GROUND_SECTIONS; ++k) {
      EXPECT_EQ(result.spread_width[k], 0.0);
      EXPECT_EQ(result.spread_p1[k], 0.0);
      EXPECT_EQ(result.spread_p2[k], 0.0);
      EXPECT_EQ(result.layer2_width[k], 0.0);
      EXPECT_EQ(result.layer2_p1[k], 0.0);
      EXPECT_EQ(result.layer2_p2[k], 0.0);
      EXPECT_EQ(result.allowable_sand[k], 0.0);
      EXPECT_EQ(result.allowable_clay[k], 0.0);
    }
    // Kept until the bearing step writes them again.
    EXPECT_EQ(result.reversed_distance, kept);
    EXPECT_EQ(result.half_effective_width, kept);
    EXPECT_EQ(result.effective_pressure, kept);
    EXPECT_EQ(result.effective_width, kept);
    for (int k = 0; k < MAX_GROUND_SECTIONS; ++k) {
      EXPECT_EQ(result.bottom_spread_pressure[k], kept);
      EXPECT_EQ(result.front_equivalent_width[k], kept);
      EXPECT_EQ(result.bottom_pressure[k], kept);
      EXPECT_EQ(result.route_depth_difference[k], kept);
      // Checked only as nonzero: the patterned bytes must still be there, whatever value they
      // spell.
      EXPECT_NE(result.equivalent_route[k], 0);
    }
    EXPECT_EQ(result.reaction_eccentricity, kept);
  }
}

// ---- clear_case_work_areas ------------------------------------------------

TEST_F(CasePreparationTest, CaseClearZeroesTheTotalsOfTheCheckPointsInUseOnly) {
  // Two check points are in use but three records are patterned; the third shows that the clear
  // stops at the count.
  g_check_point_count = 2;
  // The work areas are allocated after the count is set and before they are patterned.
  allocate_work_areas();
  for (int k = 0; k < 3; ++k) fill_with_pattern(g_check_point_forces[k]);
  clear_case_work_areas();
  EXPECT_TRUE(all_bytes_zero(g_check_point_forces[0]));
  EXPECT_TRUE(all_bytes_zero(g_check_point_forces[1]));
  EXPECT_EQ(g_check_point_forces[2].sum_ph, pattern_double());  // the spare record
}

TEST_F(CasePreparationTest, CaseClearKeepsTheWedgeGeometryUntilItIsWrittenAgain) {
  g_check_point_count = 1;
  allocate_work_areas();
  // The first and the very last element of the store are checked even though only one check point
  // is in use, so the clear must cover the whole store.
  WedgeConversionPoint& first = g_wedge_conversion_store[0][0][0];
  WedgeConversionPoint& last = g_wedge_conversion_store[MAX_CHECK_POINTS - 1][MAX_SOIL_LAYERS - 1][1];
  fill_with_pattern(first);
  fill_with_pattern(last);
  clear_case_work_areas();
  const double kept = pattern_double();
  for (const WedgeConversionPoint* point : {&first, &last}) {
    // expected starts zeroed and takes the pattern only in the geometry members and the total
    // weight; the memcmp then requires every other byte, including the polygon count, the weights
    // and the surcharge, to be zero.
    WedgeConversionPoint expected{};
    for (int k = 0; k < MAX_WEDGE_POLYGONS; ++k) {
      expected.centre_x[k] = expected.centre_y[k] = kept;
      expected.left_x[k] = expected.left_y[k] = kept;
      expected.right_x[k] = expected.right_y[k] = kept;
    }
    expected.total_weight = kept;
    EXPECT_EQ(std::memcmp(point, &expected, sizeof expected), 0);
    EXPECT_EQ(point->polygon_count, 0);
    EXPECT_EQ(point->weight[2], 0.0);
    EXPECT_EQ(point->equivalent_surcharge, 0.0);
    EXPECT_EQ(point->centre_x[3], kept);
    EXPECT_EQ(point->total_weight, kept);
  }
}

// ---- set_recession_rwl ----------------------------------------------------

struct RecessionRwlCase {
  // Used by PrintTo and by the name generator, so each name must be a distinct, valid test name.
  const char* name;
  // Picks the formula shown in the table comment; any value outside 0..3 keeps the level as read.
  int rule;
  // The step clamps this to 0..9 before rounding.
  int decimal_places;
  double tide;  // level of the design tide
  double hwl;
  double lwl;
  double rwl;   // as read
  // Compared within 1e-12.
  double expected;
};

// Prints only the label, so gtest messages show the case name instead of the raw bytes of the
// struct.
void PrintTo(const RecessionRwlCase& c, std::ostream* out) { *out << c.name; }

// With T 0.90, H.W.L. 1.80, L.W.L. 0.00:
//   rule 0: 0.90 + (1.80 − 0.90)/3     = 1.20
//   rule 1: 0.90 + 2 (1.80 − 0.90)/3   = 1.50
//   rule 2: 0.00 + (0.90 − 0.00)/3     = 0.30
//   rule 3: 0.00 + 2 (0.90 − 0.00)/3   = 0.60
// 0 places round to whole metres (1.5 halves to the even 2).
const RecessionRwlCase RECESSION_RWL_CASES[] = {
    {"Rule0Places2", 0, 2, 0.90, 1.80, 0.00, 0.50, 1.20},
    {"Rule1Places2", 1, 2, 0.90, 1.80, 0.00, 0.50, 1.50},
    {"Rule2Places2", 2, 2, 0.90, 1.80, 0.00, 0.50, 0.30},
    {"Rule3Places2", 3, 2, 0.90, 1.80, 0.00, 0.50, 0.60},
    {"Rule0Places0", 0, 0, 0.90, 1.80, 0.00, 0.50, 1.0},
    {"Rule1Places0", 1, 0, 0.90, 1.80, 0.00, 0.50, 2.0},
    {"Rule2Places0", 2, 0, 0.90, 1.80, 0.00, 0.50, 0.0},
    {"Rule3Places0", 3, 0, 0.90, 1.80, 0.00, 0.50, 1.0},
    {"Rule0Places1", 0, 1, 0.90, 1.80, 0.00, 0.50, 1.2},
    {"Rule3Places1", 3, 1, 0.90, 1.80, 0.00, 0.50, 0.6},
    {"Rule1Places3", 1, 3, 0.90, 1.80, 0.00, 0.50, 1.5},
    {"Rule2Places3", 2, 3, 0.90, 1.80, 0.00, 0.50, 0.3},
    // 1.00 + (2.00 − 1.00)/3 = 1.3333… to three places: 1.333.
    {"ThirdToThreePlaces", 0, 3, 1.00, 2.00, 0.00, 0.00, 1.333},
    // −1.0 + (0.5 − (−1.0))/3 = −0.5.
    {"Rule2BelowDatum", 2, 3, 0.50, 2.00, -1.00, 0.00, -0.5},
    // Any other rule keeps the level as read, rounded: 1.23456 → 1.235.
    {"Rule9KeepsTheLevelRounded", 9, 3, 0.90, 1.80, 0.00, 1.23456, 1.235},
    {"RuleMinus1KeepsTheLevel", -1, 2, 0.90, 1.80, 0.00, 1.23456, 1.23},
    // Places outside 0..9 are taken as the nearer end: never a zero unit.
    {"NegativePlacesRoundToMetres", 0, -2, 0.90, 1.80, 0.00, 0.50, 1.0},
    {"VeryNegativePlacesRoundToMetres", 0, -400, 0.90, 1.80, 0.00, 0.50, 1.0},
    {"HugePlacesKeepNineDecimals", 0, 400, 0.90, 1.80, 0.00, 0.50, 1.2},
};

class RecessionRwlTest : public CasePreparationTest,
                         public ::testing::WithParamInterface<RecessionRwlCase> {};

TEST_P(RecessionRwlTest, ResidualWaterLevelOfTheDesignTide) {
  const RecessionRwlCase& c = GetParam();
  // Pass 1, tide index 2 and recession case 1 together make the step take its tide from
  // tide_level[1].
  g_recession_pass = 1;
  g_tide_index = 2;
  g_recession_case = 1;
  g_recession_conditions.tide_level[0] = 9.0;  // other slots must not be read
  g_recession_conditions.tide_level[1] = c.tide;
  g_recession_conditions.tide_level[2] = -9.0;
  g_recession_rwl_rule = c.rule;
  g_decimal_places = c.decimal_places;
  g_hwl = c.hwl;
  g_lwl = c.lwl;
  g_rwl = c.rwl;
  // The step returns 0 for every row, including the out-of-range rules and places.
  EXPECT_EQ(set_recession_rwl(), 0);
  // A non-finite level ends the case here, before the comparisons below.
  ASSERT_TRUE(std::isfinite(g_rwl));
  EXPECT_NEAR(g_rwl, c.expected, 1e-12);
  // The result is a whole number of steps.
  const int places = c.decimal_places < 0 ? 0 : (c.decimal_places > 9 ? 9 : c.decimal_places);
  // For 1.333 at three places this is 1333.0, which must lie within 1e-6 of a whole number.
  const double steps = g_rwl * std::pow(10.0, places);
  EXPECT_NEAR(steps, std::round(steps), 1e-6);
}

// The generator turns each case's name into the suffix of the test name, for example
// Rules/RecessionRwlTest.ResidualWaterLevelOfTheDesignTide/Rule0Places2.
INSTANTIATE_TEST_SUITE_P(Rules, RecessionRwlTest, ::testing::ValuesIn(RECESSION_RWL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- set_surcharge_flags --------------------------------------------------

enum ColumnsOfCase { LWL_CASE, HWL_CASE, RECESSION_CASE };

// The inputs for one zone; only one intensity column is set per zone, so a row shows which columns
// the step reads.
struct ZoneValues {
  double start_x;
  double end_x;
  int column;  // the case column that carries `intensity`
  double intensity;
};

struct SurchargeFlagCase {
  const char* name;
  ColumnsOfCase case_kind;
  int seismic;
  ZoneValues zones[3];
  // Holds 1 for each zone that acts in the case and 0 otherwise.
  int expected_active[3];
  // As the rows show, this is 1 when two or more zones act on level ground and 0 when only one
  // acts.
  int expected_partial;
};

void PrintTo(const SurchargeFlagCase& c, std::ostream* out) { *out << c.name; }

// No position and no intensity, so the zone never acts.
constexpr ZoneValues NO_ZONE = {0.0, 0.0, 0, 0.0};

// The zones acting in the case and the partial-surcharge flag.
void expect_acting_zones(const int (&active)[3], int partial) {
  for (int zone = 0; zone < 3; ++zone) {
    EXPECT_EQ(g_surcharge_zone_active[zone], active[zone]) << "zone " << zone;
  }
  EXPECT_EQ(g_partial_surcharge_count, partial);
}

const SurchargeFlagCase SURCHARGE_FLAG_CASES[] = {
    // A zone with a position and no intensity still acts.
    {"PositionAloneActs", LWL_CASE, 0, {{0.0, 0.0, 0, 10.0}, {5.0, 10.0, 0, 0.0}, NO_ZONE}, {1, 1, 0}, 1},
    {"OneZoneIsNotPartial", LWL_CASE, 0, {{0.0, 0.0, 1, 10.0}, NO_ZONE, NO_ZONE}, {1, 0, 0}, 0},
    {"ThreeZonesArePartial", HWL_CASE, 0, {{0.0, 4.0, 2, 10.0}, {4.0, 8.0, 2, 5.0}, {8.0, 999.0, 2, 2.0}}, {1, 1, 1}, 1},
    // L.W.L. cases look at columns 0 and 1, H.W.L. cases at 2 and 3: both
    // conditions of a tide get the same flags.
    {"HwlIntensityIsNotLookedAtForLwl", LWL_CASE, 1, {{0.0, 0.0, 2, 10.0}, {0.0, 0.0, 3, 10.0}, {0.0, 0.0, 4, 10.0}}, {0, 0, 0}, 0},
    {"LwlSeismicColumnActsInTheOrdinaryCase", LWL_CASE, 0, {{0.0, 0.0, 1, 10.0}, {0.0, 0.0, 0, 10.0}, NO_ZONE}, {1, 1, 0}, 1},
    {"HwlSeismicColumnActsInTheOrdinaryCase", HWL_CASE, 0, {{0.0, 0.0, 3, 10.0}, {0.0, 0.0, 0, 10.0}, NO_ZONE}, {1, 0, 0}, 0},
    {"RecessionLooksAtColumnFourOnly", RECESSION_CASE, 0, {{0.0, 0.0, 4, 10.0}, {0.0, 0.0, 0, 10.0}, {0.0, 0.0, 2, 10.0}}, {1, 0, 0}, 0},
    // Magnitudes of 0.0001 and more count, whatever the sign.
    {"ThresholdAndSign", LWL_CASE, 0, {{0.0, 0.0, 0, 0.0001}, {0.0, 0.0, 0, 0.00009}, {0.0, 0.0, 1, -0.5}}, {1, 0, 1}, 1},
    {"NegativeStartActs", HWL_CASE, 1, {{-0.0001, 0.0, 0, 0.0}, {0.0, -0.00009, 0, 0.0}, NO_ZONE}, {1, 0, 0}, 0},
};

class SurchargeFlagTest : public CasePreparationTest,
                          public ::testing::WithParamInterface<SurchargeFlagCase> {
 protected:
  // Recession is pass 1 with tide index 2; L.W.L. and H.W.L. are pass 0 with tide index 0 and 1.
  static void set_case(ColumnsOfCase kind, int seismic) {
    g_recession_pass = kind == RECESSION_CASE ? 1 : 0;
    g_tide_index = kind == LWL_CASE ? 0 : (kind == HWL_CASE ? 1 : 2);
    g_seismic_case = seismic;
  }
};

TEST_P(SurchargeFlagTest, ZonesActingInTheCase) {
  const SurchargeFlagCase& c = GetParam();
  for (int zone = 0; zone < 3; ++zone) {
    g_surcharge_zones.start_x[zone] = c.zones[zone].start_x;
    g_surcharge_zones.end_x[zone] = c.zones[zone].end_x;
    // Only the column named in the row is written here.
    g_surcharge_zones.intensity[zone][c.zones[zone].column] = c.zones[zone].intensity;
  }
  // Zone 3 is never looked at.
  g_surcharge_zones.start_x[3] = 1.0;
  g_surcharge_zones.intensity[3][0] = 10.0;
  set_case(c.case_kind, c.seismic);
  // Copied before the call so that the memcmp can show the step changed none of the zone data.
  const SurchargeZones before = g_surcharge_zones;
  EXPECT_EQ(set_surcharge_flags(), 0);
  expect_acting_zones(c.expected_active, c.expected_partial);
  // A level ground surface leaves the zones as they are.
  EXPECT_EQ(std::memcmp(&before, &g_surcharge_zones, sizeof before), 0);
}

INSTANTIATE_TEST_SUITE_P(Zones, SurchargeFlagTest, ::testing::ValuesIn(SURCHARGE_FLAG_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CasePreparationTest, SlopedGroundKeepsZoneZeroAloneForTheRestOfTheRun) {
  // β = 0.0006 rounds to 0.001: the ground surface is sloped.
  g_backfill_soil.beta = 0.0006;
  for (int zone = 0; zone < 3; ++zone) {
    // Gives zones running from 2 to 6, 6 to 10 and 10 to 14.
    g_surcharge_zones.start_x[zone] = 2.0 + 4.0 * zone;
    g_surcharge_zones.end_x[zone] = 6.0 + 4.0 * zone;
    for (int column = 0; column < SURCHARGE_CASES; ++column) {
      // Each intensity is 10 plus the zone plus the column; for example, zone 0 in column 3 is
      // 13.0.
      g_surcharge_zones.intensity[zone][column] = 10.0 + zone + column;
    }
  }
  // Tide index 0 is the L.W.L. case.
  g_tide_index = 0;
  set_surcharge_flags();
  // The flags of this call were decided before the zones were cleared.
  expect_acting_zones({1, 1, 1}, 0);
  EXPECT_EQ(g_surcharge_zones.start_x[0], 2.0);
  // Zone 0 keeps its start of 2.0 and its intensities, but its end is set to 999.0.
  EXPECT_EQ(g_surcharge_zones.end_x[0], 999.0);
  for (int column = 0; column < SURCHARGE_CASES; ++column) {
    EXPECT_EQ(g_surcharge_zones.intensity[0][column], 10.0 + column);
  }
  // Every field of zones 1 and 2 is zeroed.
  for (int zone = 1; zone < 3; ++zone) {
    EXPECT_EQ(g_surcharge_zones.start_x[zone], 0.0);
    EXPECT_EQ(g_surcharge_zones.end_x[zone], 0.0);
    for (int column = 0; column < SURCHARGE_CASES; ++column) {
      EXPECT_EQ(g_surcharge_zones.intensity[zone][column], 0.0);
    }
  }

  // A later case (here H.W.L. seismic) finds zones 1 and 2 gone.
  g_tide_index = 1;
  g_seismic_case = 1;
  set_surcharge_flags();
  // Only zone 0 is left, and with a single zone the partial count is 0.
  expect_acting_zones({1, 0, 0}, 0);
  EXPECT_EQ(g_surcharge_zones.end_x[0], 999.0);
  // 13.0 is 10 + 0 + 3, the value zone 0 held in column 3 before the clear.
  EXPECT_EQ(g_surcharge_zones.intensity[0][3], 13.0);
}

TEST_F(CasePreparationTest, AlmostLevelGroundKeepsEveryZone) {
  // β = 0.0004 rounds to 0.000: level.
  g_backfill_soil.beta = 0.0004;
  // Zone 1 acts by its position and zone 0 by its intensity, so two zones act and the count is 1;
  // on level ground zone 1 keeps its start and zone 0 keeps its end of 0.0.
  g_surcharge_zones.start_x[1] = 5.0;
  g_surcharge_zones.end_x[1] = 10.0;
  g_surcharge_zones.intensity[0][0] = 10.0;
  set_surcharge_flags();
  EXPECT_EQ(g_partial_surcharge_count, 1);
  EXPECT_EQ(g_surcharge_zones.start_x[1], 5.0);
  EXPECT_EQ(g_surcharge_zones.end_x[0], 0.0);
}

}  // namespace
