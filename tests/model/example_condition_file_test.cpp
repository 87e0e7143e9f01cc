/*
 * Checks that reading the example caisson quay wall's condition file fills the design model's
 * globals with the file's values. The groups covered are names and design conditions, safety
 * factors, surcharge, backfill, ground, other forces, embankment, dimension points, wave
 * recession, dynamic water and case flags. The fixture copies the data set and reads the file once
 * per test in SetUp, so each test only inspects the globals that `read_condition_file` left
 * behind. Slots the file leaves unused are checked for zeros as well as the used ones for their
 * values.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/condition_file.h"
#include "model/design_model.h"
#include "tests/support/design_model_test.h"
#include "tests/support/example_data.h"

namespace {

// The condition file of the example data set: a caisson quay wall of -11 m
// on a rubble mound over sand, crest +3.0 m, caisson from -12.0 m to +1.0 m,
// check points at the caisson top and base. The file has CR LF line ends.
class ExampleConditionFileTest : public DesignModelTest {
 protected:
  // The base fixture's SetUp runs first so that the copy and the read below happen in the state it
  // prepares; no test calls the reader itself.
  void SetUp() override {
    DesignModelTest::SetUp();
    copy_data_set(examples_folder() / "caisson_quay_wall");
    read_condition_file();
  }
};

// Wraps a character-array field in std::string so EXPECT_EQ compares its contents rather than
// pointers; an empty field then equals "".
std::string text_of(const char* field) { return field; }

TEST_F(ExampleConditionFileTest, NamesDateAndDesignConditions) {
  EXPECT_EQ(text_of(g_data_name), "ケーソン式岸壁（－１１ｍ）標準断面");
  EXPECT_EQ(text_of(g_project_name), "南港地区岸壁（－１１ｍ）改良設計業務");
  // The six fields are compared one by one, in the order stored in `g_run_date_time`.
  const int date_time[6] = {24, 4, 15, 10, 30, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g_run_date_time[i], date_time[i]);
  EXPECT_EQ(g_design_standard, 1);
  EXPECT_EQ(g_seismic_enabled, 1);
  // "1.80,0.00,0.60,...": R.W.L. = L.W.L. + (H.W.L. - L.W.L.)/3.
  EXPECT_EQ(g_hwl, 1.80);
  EXPECT_EQ(g_lwl, 0.00);
  // Read from the file, and consistent with the rule above: 0.00 + (1.80 - 0.00) / 3 = 0.60.
  EXPECT_EQ(g_rwl, 0.60);
  EXPECT_EQ(g_sweep_rwl_rule, 1);
  EXPECT_EQ(g_kh_method, 2);
  EXPECT_EQ(g_kh_earth_pressure, 0.15);
  EXPECT_EQ(g_apparent_kh_input, 0.25);
  EXPECT_EQ(g_kh_inertia, 0.15);
  EXPECT_EQ(g_backfill_type, 1);
  EXPECT_EQ(g_l_block_file_surcharge, 0);
  EXPECT_EQ(g_water_unit_weight, 10.1);
  EXPECT_EQ(g_ground_section_count, 1);
  EXPECT_EQ(g_check_point_count, 2);
}

TEST_F(ExampleConditionFileTest, SafetyFactors) {
  const SafetyFactors& f = g_safety_factors;
  EXPECT_EQ(f.sliding[0], 1.2);
  EXPECT_EQ(f.sliding[1], 1.0);
  EXPECT_EQ(f.overturning[0], 1.2);
  EXPECT_EQ(f.overturning[1], 1.1);
  EXPECT_EQ(f.bearing_sand[0], 2.5);
  EXPECT_EQ(f.bearing_sand[1], 1.5);
  EXPECT_EQ(f.bearing_clay[0], 1.2);
  EXPECT_EQ(f.bearing_clay[1], 1.0);
  EXPECT_EQ(f.bearing_scp[0], 1.2);
  EXPECT_EQ(f.bearing_scp[1], 1.0);
  EXPECT_EQ(f.allowable_toe_pressure[0], 500.0);
  EXPECT_EQ(f.allowable_toe_pressure[1], 600.0);
  EXPECT_EQ(f.eccentric_inclined_load[0], 1.0);
  EXPECT_EQ(f.eccentric_inclined_load[1], 1.0);
}

TEST_F(ExampleConditionFileTest, OneSurchargeZoneWithoutEnd) {
  const SurchargeZones& z = g_surcharge_zones;
  EXPECT_EQ(z.start_x[0], 0.0);
  // Zone 0 runs from 0.0 to 999.0; every later stored zone must keep an end of 0.0 and zero
  // intensities.
  EXPECT_EQ(z.end_x[0], 999.0);
  // Columns: L.W.L. ordinary 20, seismic 10, H.W.L. ordinary 20, seismic 10, recession 20.
  const double intensity[SURCHARGE_CASES] = {20.0, 10.0, 20.0, 10.0, 20.0};
  // For each of the five columns, only zone 0 carries a load; each zone from 1 up must read 0.0.
  for (int column = 0; column < SURCHARGE_CASES; ++column) {
    EXPECT_EQ(z.intensity[0][column], intensity[column]);
    for (int zone = 1; zone < STORED_SURCHARGE_ZONES; ++zone)
      EXPECT_EQ(z.intensity[zone][column], 0.0);
  }
  for (int zone = 1; zone < STORED_SURCHARGE_ZONES; ++zone) EXPECT_EQ(z.end_x[zone], 0.0);
}

TEST_F(ExampleConditionFileTest, BackfillOfOneMaterial) {
  const BackfillSoil& s = g_backfill_soil;
  EXPECT_EQ(s.beta, 0.0);
  EXPECT_EQ(s.phi[0], 30.0);
  EXPECT_EQ(s.delta[0][0], 15.0);
  EXPECT_EQ(s.delta[0][1], 15.0);
  EXPECT_EQ(s.unit_weight[0][0], 18.0);
  EXPECT_EQ(s.unit_weight[0][1], 10.0);
  EXPECT_EQ(s.unit_weight[0][2], 20.0);
  // A backfill of one material leaves every layer from index 1 up at zero.
  for (int i = 1; i < MAX_SOIL_LAYERS; ++i) {
    EXPECT_EQ(s.phi[i], 0.0);
    EXPECT_EQ(s.unit_weight[i][2], 0.0);
  }
}

TEST_F(ExampleConditionFileTest, SandyGroundBelowTheMound) {
  const GroundSection& g = g_ground_sections[0];
  EXPECT_EQ(g.ground_type, GROUND_SAND);
  EXPECT_EQ(g.gamma_a[0], 18.0);
  EXPECT_EQ(g.gamma_a[1], 10.0);
  EXPECT_EQ(g.gamma_b[0], 18.0);
  EXPECT_EQ(g.gamma_b[1], 10.0);
  EXPECT_EQ(g.gamma_c[0], 18.0);
  EXPECT_EQ(g.gamma_c[1], 10.0);
  EXPECT_EQ(g.ds[0], 2.0);
  EXPECT_EQ(g.ds[1], 1.0);
  EXPECT_EQ(g.dn[0], 0.0);
  EXPECT_EQ(g.beta, 0.5);
  EXPECT_EQ(g.nr, 15.7);
  EXPECT_EQ(g.nq, 18.4);
  EXPECT_EQ(g.phi, 30.0);
  EXPECT_EQ(g.n_value, 15.0);
  EXPECT_EQ(g.phi_formula, 0);
  EXPECT_EQ(g.c, 0.0);
  EXPECT_EQ(g.c_ref, 0.0);
  EXPECT_EQ(g.pile_clay_c_ref, 0.0);
  // Only the one section the file declares is filled; every other section keeps ground type 0 and
  // zero unit weights.
  for (int s = 1; s < MAX_GROUND_SECTIONS; ++s) {
    EXPECT_EQ(g_ground_sections[s].ground_type, 0);
    EXPECT_EQ(g_ground_sections[s].gamma_c[0], 0.0);
  }
}

TEST_F(ExampleConditionFileTest, BollardPullInTheOrdinaryCases) {
  // Counts "1,0,0,1,0": one force in L.W.L. and H.W.L. ordinary.
  const int counts[OTHER_FORCE_SLOTS] = {1, 0, 0, 1, 0};
  for (int slot = 0; slot < OTHER_FORCE_SLOTS; ++slot) {
    EXPECT_EQ(g_other_force_counts[slot], counts[slot]);
    for (int j = 0; j < MAX_OTHER_FORCES; ++j) {
      const OtherForceItem& force = g_other_force_items[j][slot];
      // Only item 0 of a slot whose count is 1 holds the pull (slots 0 and 3 here); every other
      // item of every slot must be empty and zero.
      const bool pull = (j == 0 && counts[slot] == 1);
      EXPECT_EQ(text_of(force.name), pull ? "船舶牽引力" : "");
      EXPECT_EQ(force.vertical, 0.0);
      EXPECT_EQ(force.horizontal, pull ? 25.0 : 0.0);
      EXPECT_EQ(force.x, 0.0);
      EXPECT_EQ(force.y, pull ? 3.0 : 0.0);
    }
  }
}

TEST_F(ExampleConditionFileTest, NoEmbankment) {
  EXPECT_EQ(g_embankment_shape.count, 0);
  EXPECT_EQ(g_embankment_shape_mode, 0);
  EXPECT_EQ(g_embankment_layer_count, 0);
  EXPECT_EQ(g_embankment_failure_angle_mode, 0);
}

TEST_F(ExampleConditionFileTest, DimensionLinePoints) {
  const DimensionPoints& d = g_dimension_points;
  const struct {
    int group;
    int count;
    double x[6];
    double y[6];
  } groups[] = {
      {DIMENSION_UPPER, 3, {0.0, 4.0, 10.0}, {3.0, 3.0, 1.0}},
      {DIMENSION_LOWER, 4, {-1.0, 0.0, 10.0, 11.0}, {-12.0, -12.0, -12.0, -12.0}},
      {DIMENSION_RIGHT_INNER, 3, {10.0, 10.0, 10.0}, {3.0, 1.0, -12.0}},
      {DIMENSION_RIGHT_OUTER, 3, {11.0, 11.0, 11.0}, {3.0, -12.0, -14.0}},
      {DIMENSION_ELEVATION, 6, {0, 0, 0, 0, 0, 0}, {3.0, 1.8, 0.0, -11.0, -12.0, -14.0}},
  };
  // Entries past each group's listed values are zero in `groups`, because aggregate initialization
  // fills them. For example, the upper group gives 3 points, so x[3] to x[5] are 0.0.
  for (const auto& g : groups) {
    SCOPED_TRACE(g.group);
    EXPECT_EQ(d.count[g.group], g.count);
    // Every stored point past a group's count must be zero too, so a leftover value from a longer
    // group would fail here.
    for (int k = 0; k < MAX_DIMENSION_POINTS; ++k) {
      EXPECT_EQ(d.x[g.group][k], k < 6 ? g.x[k] : 0.0);
      EXPECT_EQ(d.y[g.group][k], k < 6 ? g.y[k] : 0.0);
    }
  }
}

TEST_F(ExampleConditionFileTest, WaveRecessionAtHwlAndLwl) {
  const RecessionConditions& r = g_recession_conditions;
  EXPECT_EQ(r.enabled, 1);
  EXPECT_EQ(r.wave_formula, 1);
  // Tide slots 0 and 1 are enabled with identical waves; slots 2 and 3 are disabled and hold
  // zeros.
  const int enabled[4] = {1, 1, 0, 0};
  const double level[4] = {1.80, 0.00, 0.0, 0.0}, height[4] = {2.0, 2.0, 0, 0},
               period[4] = {6.0, 6.0, 0, 0}, wavelength[4] = {56.16, 56.16, 0, 0},
               seabed_h[4] = {-11.0, -11.0, 0, 0}, seabed_d[4] = {-12.0, -12.0, 0, 0};
  // Slot 2 keeps its name although it is disabled; slot 3 has none.
  const char* names[4] = {"H.W.L", "L.W.L", "任意潮位", ""};
  for (int t = 0; t < RECESSION_TIDE_SLOTS; ++t) {
    EXPECT_EQ(r.tide_enabled[t], enabled[t]);
    EXPECT_EQ(r.tide_level[t], level[t]);
    EXPECT_EQ(text_of(r.tide_name[t]), names[t]);
    EXPECT_EQ(r.wavelength_mode[t], 0);
    EXPECT_EQ(r.uplift_off[t], 0);
    EXPECT_EQ(r.residual_water_off[t], 0);
    EXPECT_EQ(r.wave_height[t], height[t]);
    EXPECT_EQ(r.wave_period[t], period[t]);
    EXPECT_EQ(r.wavelength[t], wavelength[t]);
    EXPECT_EQ(r.seabed_level_h[t], seabed_h[t]);
    EXPECT_EQ(r.seabed_level_d[t], seabed_d[t]);
  }
  // Toe points: caisson top (0, +1.0) to (10, +1.0); base with its
  // footings (-1, -12.0) to (11, -12.0).
  const UpliftToePoints* toe = g_uplift_toe_points;
  // Each check point's toe points are a pair of (x, y) ends; for example, the caisson base runs
  // from (-1, -12.0) to (11, -12.0), footings included.
  EXPECT_EQ(toe[0].x[0], 0.0);
  EXPECT_EQ(toe[0].y[0], 1.0);
  EXPECT_EQ(toe[0].x[1], 10.0);
  EXPECT_EQ(toe[0].y[1], 1.0);
  EXPECT_EQ(toe[1].x[0], -1.0);
  EXPECT_EQ(toe[1].y[0], -12.0);
  EXPECT_EQ(toe[1].x[1], 11.0);
  EXPECT_EQ(toe[1].y[1], -12.0);
  // Beyond the two check points, only the second x of each entry is checked for zero.
  for (int i = 2; i < MAX_CHECK_POINTS; ++i) EXPECT_EQ(toe[i].x[1], 0.0);
  EXPECT_EQ(g_recession_rwl_rule, 0);
  EXPECT_EQ(g_decimal_places, 2);
  EXPECT_EQ(g_recession_uplift_mode, 0);
}

TEST_F(ExampleConditionFileTest, DynamicWaterCrestAndCases) {
  EXPECT_EQ(g_dynamic_water_enabled, 1);
  EXPECT_EQ(g_dynamic_water_ground_mode, 0);
  EXPECT_EQ(g_dynamic_water_ground_level, 0.0);
  EXPECT_EQ(g_crest_level_input, 3.0);
  EXPECT_EQ(g_crest_mode, 1);
  // g_case_flags is indexed [tide][seismic]; all four combinations are set to 1 in the file.
  for (int tide = 0; tide < 2; ++tide)
    for (int seismic = 0; seismic < 2; ++seismic) EXPECT_EQ(g_case_flags[tide][seismic], 1);
  EXPECT_EQ(g_wall_surcharge_flags[0], 1);
  EXPECT_EQ(g_wall_surcharge_flags[1], 1);
  EXPECT_EQ(g_earth_pressure_source, 0);
  EXPECT_EQ(g_sweep_enabled, 0);
  // The sweep step is read and kept even though the sweep itself is off.
  EXPECT_EQ(g_sweep_step, 0.10);
  EXPECT_EQ(g_check_point_naming, 0);
  EXPECT_EQ(g_earth_pressure_component_mode, 0);
  EXPECT_EQ(g_seismic_rwl_intensity_mode, 0);
  EXPECT_EQ(g_negative_vertical_pressure_mode, 0);
  EXPECT_EQ(g_multi_surcharge_weight_mode, 0);
  EXPECT_EQ(g_residual_water_bottom_mode, 0);
  EXPECT_EQ(g_negative_eccentricity_reaction_mode, 0);
  EXPECT_EQ(g_negative_eccentricity_spread_mode, 0);
  EXPECT_EQ(g_back_spread_angle_mode, 0);
  EXPECT_EQ(g_second_layer_reaction_mode, 0);
}

}  // namespace
