#include "model/condition_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/design_model.h"
#include "tests/model/condition_file_variants.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

// The variant file with n embankment layers: fixed part lines 1 to 123,
// section 1 lines 124 to 161, section 2 lines 162 to 179, section 3 lines
// 180 to 329 + n.
constexpr int LAYERS = 2;
constexpr int COMPLETE_LINES = 329 + LAYERS;

class ConditionFileTest : public DesignModelTest {
 protected:

  // Writes `text` as "gvrjkn.cal" and reads it.
  void read_text(const std::string& text) {
    write_file("gvrjkn.cal", text);
    read_condition_file();
  }

  // Reads the variant file with line `number` replaced by `content`.
  void read_with_line(int number, const std::string& content, int layers = LAYERS) {
    std::vector<std::string> lines = complete_condition_lines(layers);
    lines[number - 1] = content;
    read_text(join_lines(lines, static_cast<int>(lines.size()), true));
  }

  // Reads `text` expecting the run to end.
  static RunOutcome read_expecting_end(const std::string& text) {
    write_file("gvrjkn.cal", text);
    return run_catching_end([] { read_condition_file(); });
  }

  // Reads the variant file with line `number` replaced by `content`,
  // expecting the run to end.
  static RunOutcome read_with_line_expecting_end(int number, const std::string& content) {
    reset_design_model();
    std::vector<std::string> lines = complete_condition_lines(LAYERS);
    lines[number - 1] = content;
    return read_expecting_end(join_lines(lines, COMPLETE_LINES, true));
  }
};

// A line of the variant file replaced, and what the "error" box says after
// the title of the file.
struct LineRefusal {
  int line;
  const char* content;
  const char8_t* message;
};

void expect_line_refused(const RunOutcome& outcome, const LineRefusal& c) {
  expect_refused(outcome, {utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) ") + utf8(c.message)});
}

std::string text_of(const char* field) { return field; }

// ---- The complete file ------------------------------------------------------

TEST_F(ConditionFileTest, VariantFileHasTheLayoutOfTheSections) {
  // The test data itself: 123 + 38 + 18 + (150 + n) lines.
  EXPECT_EQ(complete_condition_lines(0).size(), 329u);
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  ASSERT_EQ(lines.size(), static_cast<size_t>(COMPLETE_LINES));
  EXPECT_EQ(lines[123 - 1], "6040,6041,6042,6043,6044,6045,6046,6047,6048,6049");
  EXPECT_EQ(lines[124 - 1], "1");
  EXPECT_EQ(lines[162 - 1], "11,12");
  EXPECT_EQ(lines[180 - 1], "1,2,3");
  EXPECT_EQ(lines[219 - 1], "2");
  EXPECT_EQ(lines[228 + LAYERS - 1], "1,2,3,4,5");
}

TEST_F(ConditionFileTest, CompleteFileFillsTheFixedPart) {
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  read_text(join_lines(lines, COMPLETE_LINES, true));
  EXPECT_EQ(text_of(g_data_name), "DATA-NAME");
  EXPECT_EQ(text_of(g_project_name), "PROJECT");
  const int date_time[6] = {24, 5, 17, 9, 30, 15};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g_run_date_time[i], date_time[i]);
  EXPECT_EQ(g_design_standard, 1);
  EXPECT_EQ(g_seismic_enabled, 1);
  EXPECT_EQ(g_hwl, 1.8);
  EXPECT_EQ(g_lwl, 0.2);
  EXPECT_EQ(g_rwl, 0.9);
  EXPECT_EQ(g_sweep_rwl_rule, 3);
  EXPECT_EQ(g_kh_method, 2);
  EXPECT_EQ(g_kh_earth_pressure, 0.15);
  EXPECT_EQ(g_apparent_kh_input, 0.12);
  EXPECT_EQ(g_kh_inertia, 0.1);
  // Lines 13, 16, 17 and 19 ("7", "7", "7.5", "7") are consumed unused.
  EXPECT_EQ(g_backfill_type, 1);
  EXPECT_EQ(g_l_block_file_surcharge, 1);
  EXPECT_EQ(g_water_unit_weight, 10.1);
  EXPECT_EQ(g_ground_section_count, 2);
  EXPECT_EQ(g_check_point_count, 3);
  const SafetyFactors& f = g_safety_factors;
  EXPECT_EQ(f.sliding[0], 1.2);
  EXPECT_EQ(f.sliding[1], 1.0);
  EXPECT_EQ(f.overturning[0], 1.3);
  EXPECT_EQ(f.overturning[1], 1.1);
  EXPECT_EQ(f.bearing_sand[0], 2.5);
  EXPECT_EQ(f.bearing_sand[1], 1.5);
  EXPECT_EQ(f.allowable_toe_pressure[0], 500.0);
  EXPECT_EQ(f.allowable_toe_pressure[1], 600.0);
  EXPECT_EQ(f.eccentric_inclined_load[0], 1.05);
  EXPECT_EQ(f.eccentric_inclined_load[1], 1.01);
  // Surcharge zones 0-3 (lines 27-30): columns 0 and 1 only.
  const double start[4] = {0, 5, 20, 30}, end[4] = {5, 20, 999, 40};
  for (int zone = 0; zone < 4; ++zone) {
    EXPECT_EQ(g_surcharge_zones.start_x[zone], start[zone]);
    EXPECT_EQ(g_surcharge_zones.end_x[zone], end[zone]);
    EXPECT_EQ(g_surcharge_zones.intensity[zone][SURCHARGE_LWL_ORDINARY], 10.0 * (zone + 1));
    EXPECT_EQ(g_surcharge_zones.intensity[zone][SURCHARGE_LWL_SEISMIC], 5.0 * (zone + 1));
  }
  EXPECT_EQ(g_surcharge_zones.intensity[3][SURCHARGE_HWL_ORDINARY], 0.0);
  // Backfill: member m of layer i is 100 (m + 1) + i.
  EXPECT_EQ(g_backfill_soil.beta, 2.5);
  for (int i = 0; i < MAX_SOIL_LAYERS; ++i) {
    EXPECT_EQ(g_backfill_soil.phi[i], 100 + i);
    EXPECT_EQ(g_backfill_soil.delta[i][0], 200 + i);
    EXPECT_EQ(g_backfill_soil.delta[i][1], 300 + i);
    EXPECT_EQ(g_backfill_soil.unit_weight[i][0], 400 + i);
    EXPECT_EQ(g_backfill_soil.unit_weight[i][1], 500 + i);
  }
  // Design section s: values b + 1 ... in line order, b = 1000 (s + 1).
  for (int s = 0; s < MAX_GROUND_SECTIONS; ++s) {
    const GroundSection& g = g_ground_sections[s];
    const double b = 1000.0 * (s + 1);
    EXPECT_EQ(g.ground_type, s + 1);
    EXPECT_EQ(g.gamma_a[0], b + 1);
    EXPECT_EQ(g.gamma_a[1], b + 2);
    EXPECT_EQ(g.gamma_b[0], b + 3);
    EXPECT_EQ(g.gamma_b[1], b + 4);
    EXPECT_EQ(g.ds[0], b + 5);
    EXPECT_EQ(g.ds[1], b + 6);
    EXPECT_EQ(g.dn[0], b + 7);
    EXPECT_EQ(g.dn[1], b + 8);
    EXPECT_EQ(g.beta, b + 9);
    EXPECT_EQ(g.nr, b + 10);
    EXPECT_EQ(g.nq, b + 11);
    EXPECT_EQ(g.phi, b + 12);
    EXPECT_EQ(g.n_value, b + 13);
    EXPECT_EQ(g.phi_formula, s + 1);
    EXPECT_EQ(g.k, b + 14);
    EXPECT_EQ(g.c, b + 15);
    EXPECT_EQ(g.replacement_ratio, b + 16);
    EXPECT_EQ(g.pile_phi, b + 17);
    EXPECT_EQ(g.pile_gamma, b + 18);
    EXPECT_EQ(g.pile_nr, b + 19);
    EXPECT_EQ(g.pile_nq, b + 20);
    EXPECT_EQ(g.pile_clay_k, b + 21);
    EXPECT_EQ(g.pile_clay_c, b + 22);
  }
  EXPECT_EQ(g_embankment_shape.count, 5);
  for (int i = 0; i < MAX_EMBANKMENT_POINTS; ++i) {
    EXPECT_EQ(g_embankment_shape.x[i], 700 + i);
    EXPECT_EQ(g_embankment_shape.y[i], 800 + i);
  }
  EXPECT_EQ(g_dimension_points.count[DIMENSION_UPPER], 3);
  EXPECT_EQ(g_dimension_points.count[DIMENSION_LOWER], 4);
}

TEST_F(ConditionFileTest, CompleteFileFillsTheOptionalSections) {
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  read_text(join_lines(lines, COMPLETE_LINES, true));
  const RecessionConditions& r = g_recession_conditions;
  EXPECT_EQ(r.enabled, 1);
  EXPECT_EQ(r.wave_formula, 1);
  const int tide_enabled[4] = {1, 1, 0, 0}, wavelength_mode[4] = {0, 1, 0, 1},
            uplift_off[4] = {1, 0, 1, 0}, residual_water_off[4] = {0, 0, 1, 1};
  const double tide_level[4] = {1.8, 0.2, 0.5, 0}, height[4] = {2, 2.5, 3, 3.5},
               period[4] = {6, 7, 8, 9}, wavelength[4] = {56, 60, 70, 80},
               seabed_h[4] = {-11, -11.5, -12, -12.5}, seabed_d[4] = {-12, -12.5, -13, -13.5};
  const char* names[4] = {"TIDE-A", "TIDE-B", "TIDE-C", "TIDE-D"};
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(r.tide_enabled[t], tide_enabled[t]);
    EXPECT_EQ(r.tide_level[t], tide_level[t]);
    EXPECT_EQ(text_of(r.tide_name[t]), names[t]);
    // Lines 132 to 138 ("9,9,9,9", "9.5", "9", "X1".."X4") are consumed unused.
    EXPECT_EQ(r.wavelength_mode[t], wavelength_mode[t]);
    EXPECT_EQ(r.uplift_off[t], uplift_off[t]);
    EXPECT_EQ(r.residual_water_off[t], residual_water_off[t]);
    EXPECT_EQ(r.wave_height[t], height[t]);
    EXPECT_EQ(r.wave_period[t], period[t]);
    EXPECT_EQ(r.wavelength[t], wavelength[t]);
    EXPECT_EQ(r.seabed_level_h[t], seabed_h[t]);
    EXPECT_EQ(r.seabed_level_d[t], seabed_d[t]);
  }
  for (int i = 0; i < MAX_CHECK_POINTS; ++i) {
    EXPECT_EQ(g_uplift_toe_points[i].x[0], i + 0.25);
    EXPECT_EQ(g_uplift_toe_points[i].y[0], -i);
    EXPECT_EQ(g_uplift_toe_points[i].x[1], 10 + i);
    EXPECT_EQ(g_uplift_toe_points[i].y[1], -i - 0.5);
  }
  // Section 2.
  for (int s = 0; s < MAX_GROUND_SECTIONS; ++s) {
    EXPECT_EQ(g_ground_sections[s].gamma_c[0], 10 * (s + 1) + 1);
    EXPECT_EQ(g_ground_sections[s].gamma_c[1], 10 * (s + 1) + 2);
  }
  EXPECT_EQ(g_dynamic_water_enabled, 1);
  EXPECT_EQ(g_safety_factors.bearing_clay[0], 1.25);
  EXPECT_EQ(g_safety_factors.bearing_clay[1], 1.05);
  EXPECT_EQ(g_safety_factors.bearing_scp[0], 1.35);
  EXPECT_EQ(g_safety_factors.bearing_scp[1], 1.15);
  for (int i = 0; i < MAX_SOIL_LAYERS; ++i) EXPECT_EQ(g_backfill_soil.unit_weight[i][2], 600 + i);
  EXPECT_EQ(g_dynamic_water_ground_mode, 1);
  EXPECT_EQ(g_dynamic_water_ground_level, -12.5);
  // Section 3: surcharge columns 2 to 4 of zones 0 to 2; zone 3 keeps 0.
  for (int zone = 0; zone < 3; ++zone) {
    EXPECT_EQ(g_surcharge_zones.intensity[zone][SURCHARGE_HWL_ORDINARY], zone + 1);
    EXPECT_EQ(g_surcharge_zones.intensity[zone][SURCHARGE_HWL_SEISMIC], zone + 4);
    EXPECT_EQ(g_surcharge_zones.intensity[zone][SURCHARGE_RECESSION], zone + 7);
  }
  EXPECT_EQ(g_surcharge_zones.intensity[3][SURCHARGE_RECESSION], 0.0);
  EXPECT_EQ(g_crest_level_input, 3.5);
  for (int s = 0; s < MAX_GROUND_SECTIONS; ++s) {
    EXPECT_EQ(g_ground_sections[s].c_ref, -1 - s);
    EXPECT_EQ(g_ground_sections[s].pile_clay_c_ref, -6 - s);
  }
  EXPECT_EQ(g_dimension_points.count[DIMENSION_RIGHT_INNER], 10);
  EXPECT_EQ(g_dimension_points.count[DIMENSION_RIGHT_OUTER], 20);
  EXPECT_EQ(g_dimension_points.count[DIMENSION_ELEVATION], 30);
  for (int g = 0; g < DIMENSION_POINT_GROUPS; ++g)
    for (int k = 0; k < MAX_DIMENSION_POINTS; ++k) {
      EXPECT_EQ(g_dimension_points.x[g][k], 1000 * g + k);
      EXPECT_EQ(g_dimension_points.y[g][k], 5000 + 1000 * g + k);
    }
  EXPECT_EQ(g_embankment_shape_mode, 1);
  EXPECT_EQ(g_embankment_layer_count, 2);
  EXPECT_EQ(g_earth_pressure_component_mode, 1);
  EXPECT_EQ(g_seismic_rwl_intensity_mode, 2);
  EXPECT_EQ(g_negative_vertical_pressure_mode, 3);
  EXPECT_EQ(g_multi_surcharge_weight_mode, 4);
  EXPECT_EQ(g_residual_water_bottom_mode, 5);
  EXPECT_EQ(g_negative_eccentricity_reaction_mode, 6);
  EXPECT_EQ(g_negative_eccentricity_spread_mode, 7);
  EXPECT_EQ(g_back_spread_angle_mode, 8);
  EXPECT_EQ(g_second_layer_reaction_mode, 9);
  EXPECT_EQ(g_recession_rwl_rule, 1);
  EXPECT_EQ(g_decimal_places, 2);
  EXPECT_EQ(g_recession_uplift_mode, 3);
  // "1,0,1,1": [L.W.L.][ordinary], [L.W.L.][seismic], [H.W.L.][ordinary], [H.W.L.][seismic].
  EXPECT_EQ(g_case_flags[0][0], 1);
  EXPECT_EQ(g_case_flags[0][1], 0);
  EXPECT_EQ(g_case_flags[1][0], 1);
  EXPECT_EQ(g_case_flags[1][1], 1);
  EXPECT_EQ(g_wall_surcharge_flags[0], 1);
  EXPECT_EQ(g_wall_surcharge_flags[1], 0);
  EXPECT_EQ(g_earth_pressure_source, 2);
  EXPECT_EQ(g_crest_mode, 1);
  EXPECT_EQ(g_sweep_enabled, 1);
  EXPECT_EQ(g_sweep_step, 0.1);
  EXPECT_EQ(g_check_point_naming, 1);
  EXPECT_EQ(g_embankment_failure_angle_mode, 1);
}

TEST_F(ConditionFileTest, SectionThreeReplacesEveryOtherForce) {
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  read_text(join_lines(lines, COMPLETE_LINES, true));
  // Counts "1,2,3,4,5" replace "3,2" of line 21 and "2" of line 172.
  for (int slot = 0; slot < OTHER_FORCE_SLOTS; ++slot)
    EXPECT_EQ(g_other_force_counts[slot], slot + 1);
  // All 100 forces are read whatever the counts say; force j of slot t is
  // "S<t>-<j>" with values 1000 t + 10 j + 1 .. + 4.
  for (int slot = 0; slot < OTHER_FORCE_SLOTS; ++slot)
    for (int j = 0; j < MAX_OTHER_FORCES; ++j) {
      const OtherForceItem& force = g_other_force_items[j][slot];
      const double base = 1000.0 * slot + 10.0 * j;
      EXPECT_EQ(text_of(force.name), "S" + std::to_string(slot) + "-" + std::to_string(j));
      EXPECT_EQ(force.vertical, base + 1);
      EXPECT_EQ(force.horizontal, base + 2);
      EXPECT_EQ(force.x, base + 3);
      EXPECT_EQ(force.y, base + 4);
    }
}

TEST_F(ConditionFileTest, WithoutSectionThreeTheForcesComeFromLines82To93And173To178) {
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  read_text(join_lines(lines, 179, true));
  EXPECT_EQ(g_other_force_counts[OTHER_FORCE_LWL_ORDINARY], 3);
  EXPECT_EQ(g_other_force_counts[OTHER_FORCE_LWL_SEISMIC], 2);
  EXPECT_EQ(g_other_force_counts[OTHER_FORCE_RECESSION], 2);
  EXPECT_EQ(g_other_force_counts[OTHER_FORCE_HWL_ORDINARY], 0);
  // Force j of slot t is "F<t><j>" with values 100 t + 10 j + 1 .. + 4.
  for (int slot : {OTHER_FORCE_LWL_ORDINARY, OTHER_FORCE_LWL_SEISMIC, OTHER_FORCE_RECESSION})
    for (int j = 0; j < 3; ++j) {
      const OtherForceItem& force = g_other_force_items[j][slot];
      EXPECT_EQ(text_of(force.name), "F" + std::to_string(slot) + std::to_string(j));
      EXPECT_EQ(force.vertical, 100 * slot + 10 * j + 1);
      EXPECT_EQ(force.y, 100 * slot + 10 * j + 4);
    }
  EXPECT_EQ(text_of(g_other_force_items[3][OTHER_FORCE_LWL_ORDINARY].name), "");
  EXPECT_EQ(text_of(g_other_force_items[0][OTHER_FORCE_HWL_ORDINARY].name), "");
}

TEST_F(ConditionFileTest, CompleteFileEndsWithBearingWorkValuesCleared) {
  g_ground_sections[2].back_slope_width = 4.0;
  g_ground_sections[2].work_flag = 1;
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  read_text(join_lines(lines, COMPLETE_LINES, true));
  EXPECT_EQ(g_ground_sections[2].back_slope_width, 0.0);
  EXPECT_EQ(g_ground_sections[2].work_flag, 0);
}

// ---- Cut files and the presence of the optional sections --------------------

struct CutCase {
  int lines;             // lines kept
  bool final_line_end;   // whether the last kept line has its line end
  // Probes into each section and the line that fills them.
  int enabled;           // 124
  const char* tide_name; // 128
  int tide_enabled;      // 126
  double toe_back_y;     // 161: check point 14, back toe
  double gamma_c_0;      // 162: γc of section 0 (default γb = 1003)
  double gamma_c_4;      // 166: γc' of section 4 (default γb' = 5004)
  int dynamic_water;     // 167
  double gamma_sat_15;   // 171
  double ground_level;   // 179
  double hwl_surcharge;  // 180: zone 0, H.W.L. ordinary
  int case_flag_hwl_seismic;  // 222 + n
  int ordinary_count;    // line 21 (3) or 228 + n (1)
  const char* first_force_name;  // line 82 ("F00") or 229 + n ("S0-0")
  const char* last_force_name;   // 327 + n: slot 4, force 9
  int failure_angle_mode;        // 329 + n
};

TEST_F(ConditionFileTest, SectionsArePresentOnlyWhenTheirFirstLineHasItsLineEnd) {
  const CutCase cases[] = {
      // Fixed part only: every section takes its defaults.
      {123, true, 2, "H.W.L", 2, 0, 1003, 5004, 0, 0, 0, 0, 0, 3, "F00", "", 0},
      {123, false, 2, "H.W.L", 2, 0, 1003, 5004, 0, 0, 0, 0, 0, 3, "F00", "", 0},
      // Line 124 without its line end: section 1 is absent.
      {124, false, 2, "H.W.L", 2, 0, 1003, 5004, 0, 0, 0, 0, 0, 3, "F00", "", 0},
      // Section 1 complete; section 2 absent takes γc := γb.
      {161, true, 1, "TIDE-A", 1, -14.5, 1003, 5004, 0, 0, 0, 0, 0, 3, "F00", "", 0},
      {161, false, 1, "TIDE-A", 1, -14.5, 1003, 5004, 0, 0, 0, 0, 0, 3, "F00", "", 0},
      {162, false, 1, "TIDE-A", 1, -14.5, 1003, 5004, 0, 0, 0, 0, 0, 3, "F00", "", 0},
      {179, true, 1, "TIDE-A", 1, -14.5, 11, 52, 1, 615, -12.5, 0, 0, 3, "F00", "", 0},
      {180, false, 1, "TIDE-A", 1, -14.5, 11, 52, 1, 615, -12.5, 0, 0, 3, "F00", "", 0},
      // A complete file reads completely with or without its last line end.
      {COMPLETE_LINES, true, 1, "TIDE-A", 1, -14.5, 11, 52, 1, 615, -12.5, 1, 1, 1, "S0-0",
       "S4-9", 1},
      {COMPLETE_LINES, false, 1, "TIDE-A", 1, -14.5, 11, 52, 1, 615, -12.5, 1, 1, 1, "S0-0",
       "S4-9", 1},
  };
  const std::vector<std::string> lines = complete_condition_lines(LAYERS);
  for (const CutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines, final line end " << c.final_line_end);
    reset_design_model();
    read_text(join_lines(lines, c.lines, c.final_line_end));
    const RecessionConditions& r = g_recession_conditions;
    EXPECT_EQ(r.enabled, c.enabled);
    EXPECT_EQ(text_of(r.tide_name[0]), c.tide_name);
    EXPECT_EQ(r.tide_enabled[0], c.tide_enabled);
    EXPECT_EQ(g_uplift_toe_points[14].y[1], c.toe_back_y);
    EXPECT_EQ(g_ground_sections[0].gamma_c[0], c.gamma_c_0);
    EXPECT_EQ(g_ground_sections[4].gamma_c[1], c.gamma_c_4);
    EXPECT_EQ(g_dynamic_water_enabled, c.dynamic_water);
    EXPECT_EQ(g_backfill_soil.unit_weight[15][2], c.gamma_sat_15);
    EXPECT_EQ(g_dynamic_water_ground_level, c.ground_level);
    EXPECT_EQ(g_surcharge_zones.intensity[0][SURCHARGE_HWL_ORDINARY], c.hwl_surcharge);
    EXPECT_EQ(g_case_flags[1][1], c.case_flag_hwl_seismic);
    EXPECT_EQ(g_other_force_counts[OTHER_FORCE_LWL_ORDINARY], c.ordinary_count);
    EXPECT_EQ(text_of(g_other_force_items[0][OTHER_FORCE_LWL_ORDINARY].name),
              c.first_force_name);
    EXPECT_EQ(text_of(g_other_force_items[9][OTHER_FORCE_HWL_SEISMIC].name), c.last_force_name);
    EXPECT_EQ(g_embankment_failure_angle_mode, c.failure_angle_mode);
  }
}

// A section whose first line is there but which ends before its last line
// would leave its last fields without their lines (and a line lost inside it
// shifts every later one): the file is refused, naming the first line
// missing. Blank lines that end a file are no section, and nothing but blank
// lines may follow the last section present.
TEST_F(ConditionFileTest, SectionThatEndsEarlyOrSurplusLinesAreRefused) {
  const struct {
    int lines;  // lines kept, each with its line end
    const char* tail;
    const char8_t* message;
  } cases[] = {
      // Section 1 (124-161) cut after its first line and inside it.
      {124, "", u8"が途中で終わっています。\n125 行目がありません。"},
      {140, "", u8"が途中で終わっています。\n141 行目がありません。"},
      // Section 2 (162-179) and section 3 (180-331) cut inside.
      {170, "", u8"が途中で終わっています。\n171 行目がありません。"},
      {180, "", u8"が途中で終わっています。\n181 行目がありません。"},
      {250, "", u8"が途中で終わっています。\n251 行目がありません。"},
      {COMPLETE_LINES - 1, "", u8"が途中で終わっています。\n331 行目がありません。"},
      // A blank line after the fixed part, then a line with a value: section
      // 1 is present (its first line is blank) and ends at line 125.
      {123, "\n7\n", u8"が途中で終わっています。\n126 行目がありません。"},
      // Lines that hold anything but blanks after the last line.
      {COMPLETE_LINES, "1\n", u8"の 332 行目は余分な行です。"},
      {COMPLETE_LINES, "\n\n  x\n", u8"の 334 行目は余分な行です。"},
  };
  const std::vector<std::string> lines = complete_condition_lines(LAYERS);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines and \"" << c.tail << "\"");
    reset_design_model();
    expect_refused(read_expecting_end(join_lines(lines, c.lines, true) + c.tail),
                   {utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) ") + utf8(c.message)});
  }
}

TEST_F(ConditionFileTest, BlankLinesAtTheEndAreNoSection) {
  const std::vector<std::string> lines = complete_condition_lines(LAYERS);
  // After the fixed part: every section takes its defaults.
  read_text(join_lines(lines, 123, true) + "\n \r\n\t\n");
  EXPECT_EQ(g_recession_conditions.enabled, 2);
  EXPECT_EQ(text_of(g_recession_conditions.tide_name[0]), "H.W.L");
  EXPECT_EQ(g_ground_sections[0].gamma_c[0], 1003);
  // After section 1: sections 2 and 3 take their defaults.
  reset_design_model();
  read_text(join_lines(lines, 161, true) + "\n");
  EXPECT_EQ(text_of(g_recession_conditions.tide_name[0]), "TIDE-A");
  EXPECT_EQ(g_ground_sections[4].gamma_c[1], 5004);
  // After a complete file.
  reset_design_model();
  read_text(join_lines(lines, COMPLETE_LINES, true) + "\n\n");
  EXPECT_EQ(g_embankment_failure_angle_mode, 1);
}

TEST_F(ConditionFileTest, AbsentSectionsTakeTheirDefaults) {
  const std::vector<std::string> lines = complete_condition_lines(LAYERS);
  read_text(join_lines(lines, 123, true));
  const RecessionConditions& r = g_recession_conditions;
  EXPECT_EQ(r.enabled, 2);
  EXPECT_EQ(r.wave_formula, 0);
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(r.tide_enabled[t], 2);
    EXPECT_EQ(r.tide_level[t], 0.0);
    EXPECT_EQ(r.wave_height[t], 0.0);
  }
  EXPECT_EQ(text_of(r.tide_name[0]), "H.W.L");
  EXPECT_EQ(text_of(r.tide_name[1]), "L.W.L");
  EXPECT_EQ(text_of(r.tide_name[2]), "任意潮位");
  EXPECT_EQ(text_of(r.tide_name[3]), "");
  for (int s = 0; s < MAX_GROUND_SECTIONS; ++s) {
    EXPECT_EQ(g_ground_sections[s].gamma_c[0], 1000.0 * (s + 1) + 3);
    EXPECT_EQ(g_ground_sections[s].gamma_c[1], 1000.0 * (s + 1) + 4);
  }
  EXPECT_EQ(g_safety_factors.bearing_clay[0], 0.0);
  EXPECT_EQ(g_other_force_counts[OTHER_FORCE_RECESSION], 0);
  for (int tide = 0; tide < 2; ++tide)
    for (int seismic = 0; seismic < 2; ++seismic) EXPECT_EQ(g_case_flags[tide][seismic], 0);
  EXPECT_EQ(g_earth_pressure_source, 0);
  EXPECT_EQ(g_sweep_enabled, 0);
  EXPECT_EQ(g_check_point_naming, 0);
}

TEST_F(ConditionFileTest, FileEndingInsideTheFixedPartIsRefused) {
  const std::vector<std::string> lines = complete_condition_lines(LAYERS);
  const struct {
    int lines;
    bool final_line_end;
    const char8_t* missing;
  } cases[] = {
      {0, false, u8"1 行目がありません。"},
      {1, true, u8"2 行目がありません。"},
      {50, true, u8"51 行目がありません。"},
      {122, true, u8"123 行目がありません。"},
      {122, false, u8"123 行目がありません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    reset_design_model();
    const RunOutcome outcome = read_expecting_end(join_lines(lines, c.lines, c.final_line_end));
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.status_word, "-1\n");
    EXPECT_NE(outcome.shown.find(utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) が途中で終わっています。")),
              std::string::npos)
        << outcome.shown;
    EXPECT_NE(outcome.shown.find(utf8(c.missing)), std::string::npos) << outcome.shown;
  }
}

// ---- Embankment layers ------------------------------------------------------

TEST_F(ConditionFileTest, LayerCountDecidesWhereTheSwitchesAre) {
  for (int layers : {0, 2}) {
    SCOPED_TRACE(layers);
    reset_design_model();
    const std::vector<std::string> lines = complete_condition_lines(layers);
    read_text(join_lines(lines, static_cast<int>(lines.size()), true));
    EXPECT_EQ(g_embankment_layer_count, layers);
    // Layer i: top 3 - i, γ 18 + i, γ' 10 + i; unused layers stay 0.
    for (int i = 0; i < MAX_EMBANKMENT_LAYERS; ++i) {
      EXPECT_EQ(g_embankment_layers[i].top_level, i < layers ? 3 - i : 0);
      EXPECT_EQ(g_embankment_layers[i].gamma, i < layers ? 18 + i : 0);
      EXPECT_EQ(g_embankment_layers[i].gamma_sub, i < layers ? 10 + i : 0);
    }
    // Line 220 + n holds the five earth-pressure switches "1,2,3,4,5".
    EXPECT_EQ(g_earth_pressure_component_mode, 1);
    EXPECT_EQ(g_residual_water_bottom_mode, 5);
    EXPECT_EQ(g_check_point_naming, 1);
    EXPECT_EQ(text_of(g_other_force_items[9][OTHER_FORCE_HWL_SEISMIC].name), "S4-9");
    EXPECT_EQ(g_embankment_failure_angle_mode, 1);
  }
}

// ---- Single lines -------------------------------------------------------------

// What stored files may hold and is read as it always was: a line that ends
// early leaves the targets it does not reach, surplus numbers are ignored,
// text lines and the lines nothing uses are taken as they are.
TEST_F(ConditionFileTest, LinesEndingEarlySurplusNumbersAndUnusedLinesReadAsBefore) {
  // Line 8: H.W.L., L.W.L., R.W.L. alone; then with five further values
  // of any number form.
  for (const char* line : {"3.5,-0.5,0.2", "3.5,-0.5,0.2,1e3,-.5,7,0,2."}) {
    SCOPED_TRACE(line);
    reset_design_model();
    read_with_line(8, line);
    EXPECT_EQ(g_hwl, 3.5);
    EXPECT_EQ(g_lwl, -0.5);
    EXPECT_EQ(g_rwl, 0.2);
    EXPECT_EQ(g_sweep_rwl_rule, 3);  // line 9 in step
  }
  // Line 24 (the bearing factors of sand, which the reader leaves to the
  // bearing check): an empty line leaves both safety factors at 0; a line
  // ending in empty values after its first leaves the second.
  const struct {
    const char* line;
    double ordinary, seismic;
  } early_ends[] = {{"", 0.0, 0.0}, {"1.2,", 1.2, 0.0}, {"1.2, ,", 1.2, 0.0}, {" ,", 0.0, 0.0}};
  for (const auto& c : early_ends) {
    SCOPED_TRACE(c.line);
    reset_design_model();
    read_with_line(24, c.line);
    EXPECT_EQ(g_safety_factors.bearing_sand[0], c.ordinary);
    EXPECT_EQ(g_safety_factors.bearing_sand[1], c.seismic);
    EXPECT_EQ(g_safety_factors.allowable_toe_pressure[0], 500.0);  // line 25 in step
  }
  // Line 21 carries further values after its two counts. Section 3
  // replaces both counts, so only the fixed part is read here.
  {
    reset_design_model();
    std::vector<std::string> lines = complete_condition_lines(LAYERS);
    lines[21 - 1] = "1,2,5.5,7";
    read_text(join_lines(lines, 123, true));
    EXPECT_EQ(g_other_force_counts[OTHER_FORCE_LWL_ORDINARY], 1);
    EXPECT_EQ(g_other_force_counts[OTHER_FORCE_LWL_SEISMIC], 2);
  }
  // Lines nothing uses (1 any text, 13 an integer, 99 eight values, 133 a
  // text read as a real) and text lines (the data name on line 2) are
  // taken whatever they hold.
  reset_design_model();
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  lines[1 - 1] = "any text";
  lines[2 - 1] = "1.5,l.0";
  lines[13 - 1] = "2.5";
  lines[99 - 1] = "9,,x";
  lines[133 - 1] = "9..5";
  read_text(join_lines(lines, COMPLETE_LINES, true));
  EXPECT_EQ(text_of(g_data_name), "1.5,l.0");
  EXPECT_EQ(g_l_block_file_surcharge, 1);  // line 14, just after
  EXPECT_EQ(g_embankment_shape.y[15], 815.0);  // line 98, just before
  EXPECT_EQ(g_recession_conditions.wavelength_mode[1], 1);  // line 139, after the unused lines
}

// A value present that is no number of its kind would be read as another
// value (the rest of its line dropped): refused wherever it stands, in the
// fixed part, in each optional section (also on a section's first line)
// and in the lists of values, naming the line and the text at fault.
TEST_F(ConditionFileTest, ValueReadAsAnotherValueIsRefusedNamingTheLineAndTheText) {
  const LineRefusal cases[] = {
      // Sliding factors, ordinary and seismic: a letter l for the digit 1.
      {22, "1.2,l.0", u8"の 22 行目の 2 番目の値 l.0 が数値ではありません。"},
      {20, "2x", u8"の 20 行目の 1 番目の値 2x が数値ではありません。"},
      {20, "2.5", u8"の 20 行目の 1 番目の値 2.5 が整数ではありません。"},
      {20, "1e300", u8"の 20 行目の 1 番目の値 1e300 が整数ではありません。"},
      {21, "1.5,2", u8"の 21 行目の 1 番目の値 1.5 が整数ではありません。"},
      {27, "0,,20,30", u8"の 27 行目の 2 番目の値が空欄です。\n後に値 20 が続いています。"},
      // A surplus value of line 8 (a letter O for a 0).
      {8, "1.8,0.2,0.9,9,O", u8"の 8 行目の 5 番目の値 O が数値ではありません。"},
      // φ of layers 8-15 (line 33), a list of eight.
      {33, "108,109,3..550,111,112,113,114,115",
       u8"の 33 行目の 3 番目の値 3..550 が数値ではありません。"},
      // The first line of each optional section, read before it is known
      // to be present, and a line within each.
      {124, "1O", u8"の 124 行目の 1 番目の値 1O が数値ではありません。"},
      {127, "1.8,0.2,0.5,18.O", u8"の 127 行目の 4 番目の値 18.O が数値ではありません。"},
      {162, "11,l2", u8"の 162 行目の 2 番目の値 l2 が数値ではありません。"},
      {179, "1,-12.5x", u8"の 179 行目の 2 番目の値 -12.5x が数値ではありません。"},
      {180, "1,2,3x", u8"の 180 行目の 3 番目の値 3x が数値ではありません。"},
      {228 + LAYERS, "1,2,3,4,5.0", u8"の 230 行目の 5 番目の値 5.0 が整数ではありません。"},
  };
  for (const LineRefusal& c : cases) {
    SCOPED_TRACE(c.content);
    expect_line_refused(read_with_line_expecting_end(c.line, c.content), c);
  }
}

// Line 6 of a design section mixes five reals and an integer: a real in the
// integer's place is refused, a line ending before it leaves it.
TEST_F(ConditionFileTest, DesignSectionLineSixMixesRealsAndAnInteger) {
  // Line 47 is line 6 of design section 0: β, Nr, Nq, φ, N, φ formula.
  const struct {
    const char* line;
    double n_value;
    int phi_formula;
  } cases[] = {
      {"0.5,1.2,3.4,30,15,2", 15, 2},
      {"0.5,1.2,3.4,30,15.5", 15.5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    reset_design_model();
    read_with_line(47, c.line);
    const GroundSection& s = g_ground_sections[0];
    EXPECT_EQ(s.beta, 0.5);
    EXPECT_EQ(s.nr, 1.2);
    EXPECT_EQ(s.nq, 3.4);
    EXPECT_EQ(s.phi, 30);
    EXPECT_EQ(s.n_value, c.n_value);
    EXPECT_EQ(s.phi_formula, c.phi_formula);
    EXPECT_EQ(s.k, 1014);  // line 48 stays in step
  }
  const LineRefusal refused[] = {
      {47, "0.5,1.2,3.4,30,15,2.7", u8"の 47 行目の 6 番目の値 2.7 が整数ではありません。"},
      {47, "0.5,1.2,3.4,30,15,x", u8"の 47 行目の 6 番目の値 x が数値ではありません。"},
  };
  for (const LineRefusal& c : refused) {
    SCOPED_TRACE(c.content);
    expect_line_refused(read_with_line_expecting_end(c.line, c.content), c);
  }
}

TEST_F(ConditionFileTest, TextsAreCutInBytesAtTheirWidth) {
  const std::string kanji32 =
      "岸壁岸壁岸壁岸壁岸壁岸壁岸壁岸壁岸壁岸壁岸壁岸壁岸壁岸壁岸壁岸壁";  // 64 bytes
  ASSERT_EQ(kanji32.size(), 64u);
  const struct {
    int line;
    std::string text;
    const char* field;
    std::string expected;
  } cases[] = {
      // Project name: 63 bytes.
      {5, std::string(70, 'P'), "project", std::string(63, 'P')},
      // A cut at 63 bytes splits the 32nd kanji: its first byte stays.
      {5, kanji32, "project", kanji32.substr(0, 63)},
      // Other-force name (line 82, force 0 of slot 0): 20 bytes.
      {82, std::string(30, 'F'), "force", std::string(20, 'F')},
      // Tide name (line 128, tide 0): 15 bytes.
      {128, std::string(20, 'T'), "tide", std::string(15, 'T')},
      {128, "任意潮位任意潮位", "tide", std::string("任意潮位任意潮位").substr(0, 15)},
      // The data name is not cut.
      {2, std::string(200, 'D'), "data", std::string(200, 'D')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    reset_design_model();
    std::vector<std::string> lines = complete_condition_lines(LAYERS);
    lines[c.line - 1] = c.text;
    // Stop after section 2 so that section 3 does not replace the forces.
    read_text(join_lines(lines, 179, true));
    const std::string field = std::string(c.field) == "project" ? text_of(g_project_name)
                              : std::string(c.field) == "force"
                                  ? text_of(g_other_force_items[0][0].name)
                              : std::string(c.field) == "tide"
                                  ? text_of(g_recession_conditions.tide_name[0])
                                  : text_of(g_data_name);
    EXPECT_EQ(field, c.expected);
  }
  // The next field of a cut tide name is untouched.
  EXPECT_EQ(text_of(g_recession_conditions.tide_name[1]), "TIDE-B");
}

TEST_F(ConditionFileTest, LineLongerThan254CharactersIsRefused) {
  // Such a line would be read in pieces of 255 characters, each counting as
  // a line, and every later line out of step. 254 characters fit one read
  // (DataNameOf254CharactersFitsOneLine); 255 do not.
  std::string long_name;
  for (int i = 0; i < 300; ++i) long_name += static_cast<char>('a' + i % 26);
  const struct {
    int line;
    std::string content;
  } cases[] = {
      {327 + LAYERS, long_name},  // the name of the last force
      {2, std::string(255, 'D')},  // the data name
      {8, "1.8," + std::string(251, '0')},  // a numeric line of 255 characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = complete_condition_lines(LAYERS);
    lines[c.line - 1] = c.content;
    reset_design_model();
    expect_refused(read_expecting_end(join_lines(lines, COMPLETE_LINES, true)),
                   {utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) の ") + std::to_string(c.line) +
                    utf8(u8" 行目が長すぎます。\n1 行は 254 バイトまでです。")});
  }
}

TEST_F(ConditionFileTest, DataNameOf254CharactersFitsOneLine) {
  // 254 characters and the line end fill one read of 255 bytes; the data
  // name is not cut.
  const std::string name(254, 'D');
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  lines[2 - 1] = name;
  read_text(join_lines(lines, COMPLETE_LINES, true));
  EXPECT_EQ(text_of(g_data_name), name);
  EXPECT_EQ(g_run_date_time[0], 24);
  EXPECT_EQ(g_embankment_failure_angle_mode, 1);
}

TEST_F(ConditionFileTest, CarriageReturnLineFeedReadsLikeLineFeed) {
  const std::vector<std::string> lines = complete_condition_lines(LAYERS);
  const auto snapshot = [] {
    std::string bytes;
    const auto add = [&bytes](const auto& table) {
      bytes.append(reinterpret_cast<const char*>(&table), sizeof table);
    };
    add(g_data_name), add(g_project_name), add(g_run_date_time), add(g_tide_levels);
    add(g_rwl), add(g_backfill_soil), add(g_safety_factors), add(g_surcharge_zones);
    add(g_ground_sections), add(g_other_force_items), add(g_other_force_counts);
    add(g_embankment_shape), add(g_dimension_points), add(g_recession_conditions);
    add(g_uplift_toe_points), add(g_embankment_layers), add(g_case_flags);
    add(g_crest_level_input), add(g_sweep_step), add(g_check_point_naming);
    return bytes;
  };
  read_text(join_lines(lines, COMPLETE_LINES, true, "\n"));
  const std::string with_line_feed = snapshot();
  reset_design_model();
  read_text(join_lines(lines, COMPLETE_LINES, true, "\r\n"));
  EXPECT_TRUE(snapshot() == with_line_feed);
  EXPECT_EQ(text_of(g_data_name), "DATA-NAME");
}

// ---- Missing file and refused counts ------------------------------------------

TEST_F(ConditionFileTest, MissingFileIsReportedWithStatusMinusOne) {
  const RunOutcome outcome = run_catching_end([] { read_condition_file(); });
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status_word, "-1\n");
  EXPECT_EQ(outcome.shown, utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) が見つかりません。\n"
                        u8"インストールが正常に行われていない可能性があります。\n"));
}

TEST_F(ConditionFileTest, FileIsFoundIgnoringTheCaseOfItsName) {
  const std::vector<std::string> lines = complete_condition_lines(LAYERS);
  write_file("GVRJKN.CAL", join_lines(lines, 123, true));
  read_condition_file();
  EXPECT_EQ(text_of(g_data_name), "DATA-NAME");
}

TEST_F(ConditionFileTest, CountsBeyondTheirTablesAreRefused) {
  const struct {
    int line;
    const char* content;
    const char8_t* message;
  } cases[] = {
      {18, "6", u8"検討断面数 (6) が範囲外です。\n範囲は 0～5 です。"},
      {18, "-1", u8"検討断面数 (-1) が範囲外です。"},
      {20, "16", u8"検討点数 (16) が範囲外です。\n範囲は 0～15 です。"},
      {20, "-1", u8"検討点数 (-1) が範囲外です。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.content);
    const RunOutcome outcome = read_with_line_expecting_end(c.line, c.content);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.status_word, "-1\n");
    EXPECT_NE(outcome.shown.find(utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) の")), std::string::npos)
        << outcome.shown;
    EXPECT_NE(outcome.shown.find(utf8(c.message)), std::string::npos) << outcome.shown;
  }
}

// The counts of the items in use of a table (other forces, embankment points
// and layers, dimension-line points) may be neither below 0, which would
// read as no item and drop them (a traction force of 25 kN left out of the
// sliding check), nor beyond their table. Each is refused as its line is
// read, naming the line and the count as written.
TEST_F(ConditionFileTest, CountsOfTableItemsOutsideTheirRangeAreRefused) {
  const int n = LAYERS;
  const LineRefusal cases[] = {
      {21, "11,0", u8"の 21 行目のその他の外力数 (常時 L.W.L.) (11) が範囲外です。\n範囲は 0～10 です。"},
      {21, "-1,2", u8"の 21 行目のその他の外力数 (常時 L.W.L.) (-1) が範囲外です。\n範囲は 0～10 です。"},
      {21, "3,-2", u8"の 21 行目のその他の外力数 (地震時 L.W.L.) (-2) が範囲外です。\n範囲は 0～10 です。"},
      {21, "0,11", u8"の 21 行目のその他の外力数 (地震時 L.W.L.) (11) が範囲外です。\n範囲は 0～10 です。"},
      {94, "17", u8"の 94 行目の盛土形状の点数 (17) が範囲外です。\n範囲は 0～16 です。"},
      {94, "-1", u8"の 94 行目の盛土形状の点数 (-1) が範囲外です。\n範囲は 0～16 です。"},
      {103, "51,0", u8"の 103 行目の寸法線用構成点数 (上部用) (51) が範囲外です。\n範囲は 0～50 です。"},
      {103, "0,-1", u8"の 103 行目の寸法線用構成点数 (下部用) (-1) が範囲外です。\n範囲は 0～50 です。"},
      {103, "0,51", u8"の 103 行目の寸法線用構成点数 (下部用) (51) が範囲外です。\n範囲は 0～50 です。"},
      {172, "-3", u8"の 172 行目のその他の外力数 (引き波時) (-3) が範囲外です。\n範囲は 0～10 です。"},
      {172, "11", u8"の 172 行目のその他の外力数 (引き波時) (11) が範囲外です。\n範囲は 0～10 です。"},
      {187, "-1,0,0", u8"の 187 行目の寸法線用構成点数 (右側用(内側)) (-1) が範囲外です。\n範囲は 0～50 です。"},
      {187, "51,0,0", u8"の 187 行目の寸法線用構成点数 (右側用(内側)) (51) が範囲外です。\n範囲は 0～50 です。"},
      {187, "0,51,0", u8"の 187 行目の寸法線用構成点数 (右側用(外側)) (51) が範囲外です。\n範囲は 0～50 です。"},
      {187, "0,0,-5", u8"の 187 行目の寸法線用構成点数 (標高用) (-5) が範囲外です。\n範囲は 0～50 です。"},
      {187, "0,0,51", u8"の 187 行目の寸法線用構成点数 (標高用) (51) が範囲外です。\n範囲は 0～50 です。"},
      {219, "6", u8"の 219 行目の盛土土層数 (6) が範囲外です。\n範囲は 0～5 です。"},
      {219, "-1", u8"の 219 行目の盛土土層数 (-1) が範囲外です。\n範囲は 0～5 です。"},
      // The example's damage: the L.W.L. ordinary and H.W.L. ordinary
      // counts below 0 would have dropped its traction force.
      {228 + n, "-1,0,0,-1,0", u8"の 230 行目のその他の外力数 (常時 L.W.L.) (-1) が範囲外です。\n範囲は 0～10 です。"},
      {228 + n, "11,0,0,0,0", u8"の 230 行目のその他の外力数 (常時 L.W.L.) (11) が範囲外です。\n範囲は 0～10 です。"},
      {228 + n, "0,0,-1,0,0", u8"の 230 行目のその他の外力数 (引き波時) (-1) が範囲外です。\n範囲は 0～10 です。"},
      {228 + n, "0,0,0,11,0", u8"の 230 行目のその他の外力数 (常時 H.W.L.) (11) が範囲外です。\n範囲は 0～10 です。"},
      {228 + n, "0,0,0,0,11", u8"の 230 行目のその他の外力数 (地震時 H.W.L.) (11) が範囲外です。\n範囲は 0～10 です。"},
      {228 + n, "0,0,0,0,-2147483648", u8"の 230 行目のその他の外力数 (地震時 H.W.L.) (-2147483648) が範囲外です。\n範囲は 0～10 です。"},
  };
  for (const LineRefusal& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.content);
    expect_line_refused(read_with_line_expecting_end(c.line, c.content), c);
  }
}

// A count of 0 is no item, as the tables allow; the full table is read.
TEST_F(ConditionFileTest, CountsAtTheEndsOfTheirRangeAreKept) {
  const int n = LAYERS;
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  lines[21 - 1] = "0,10";
  lines[94 - 1] = "16";
  lines[103 - 1] = "0,50";
  lines[172 - 1] = "0";
  lines[187 - 1] = "50,0,50";
  lines[228 + n - 1] = "10,0,10,0,0";
  ASSERT_EQ(read_expecting_end(join_lines(lines, COMPLETE_LINES, true)).exit_code, -100);
  EXPECT_EQ(g_embankment_shape.count, 16);
  EXPECT_EQ(g_dimension_points.count[0], 0);
  EXPECT_EQ(g_dimension_points.count[1], 50);
  EXPECT_EQ(g_dimension_points.count[2], 50);
  EXPECT_EQ(g_dimension_points.count[3], 0);
  EXPECT_EQ(g_other_force_counts[0], 10);
  EXPECT_EQ(g_other_force_counts[1], 0);
  EXPECT_EQ(g_other_force_counts[2], 10);
}

// A switch whose other values have no meaning, and would misprint or
// compute one thing while the report says another, is refused as read.
TEST_F(ConditionFileTest, SwitchesOutsideTheirSetAreRefused) {
  const int n = LAYERS;
  const LineRefusal cases[] = {
      // 7 - g_seismic_enabled would number the safety factors 1-7 or 1-4.
      {7, "0", u8"の地震時の検討スイッチ (0) が範囲外です。\n範囲は 1～2 です。"},
      {7, "3", u8"の地震時の検討スイッチ (3) が範囲外です。"},
      {7, "-2147483648", u8"の地震時の検討スイッチ (-2147483648) が範囲外です。"},
      {218, "2", u8"の盛土形状スイッチ (2) が範囲外です。\n範囲は 0～1 です。"},
      {223 + n, "2,0", u8"の壁体上の上載荷重スイッチ (支持力計算) (2) が範囲外です。"},
      {223 + n, "0,-1", u8"の壁体上の上載荷重スイッチ (滑動/転倒の計算) (-1) が範囲外です。"},
      {224 + n, "3", u8"の土圧計算スイッチ (3) が範囲外です。\n範囲は 0～2 です。"},
      {226 + n, "2,0.1", u8"の連続計算(L.W.L.～H.W.L.)スイッチ (2) が範囲外です。"},
  };
  for (const LineRefusal& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.content);
    expect_line_refused(read_with_line_expecting_end(c.line, c.content), c);
  }
}

TEST_F(ConditionFileTest, SwitchesWithAMeaningForEveryValueAreKept) {
  const int n = LAYERS;
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  lines[7 - 1] = "2";
  lines[9 - 1] = "-5";   // sweep R.W.L. rule: any value but 3 is 1/3
  lines[10 - 1] = "4";   // k' method: any other value, point formula
  lines[124 - 1] = "0";  // recession check: any value but 1 is off
  lines[218 - 1] = "0";
  lines[221 + n - 1] = "6,7,8,9,17,2,3";  // recession R.W.L. rule 17: the level as read
  lines[223 + n - 1] = "1,1";
  lines[224 + n - 1] = "0";
  lines[226 + n - 1] = "0,0.1";
  read_text(join_lines(lines, COMPLETE_LINES, true));
  EXPECT_EQ(g_seismic_enabled, 2);
  EXPECT_EQ(g_sweep_rwl_rule, -5);
  EXPECT_EQ(g_kh_method, 4);
  EXPECT_EQ(g_recession_conditions.enabled, 0);
  EXPECT_EQ(g_embankment_shape_mode, 0);
  EXPECT_EQ(g_recession_rwl_rule, 17);
  EXPECT_EQ(g_wall_surcharge_flags[1], 1);
  EXPECT_EQ(g_earth_pressure_source, 0);
  EXPECT_EQ(g_sweep_enabled, 0);
  EXPECT_EQ(g_embankment_failure_angle_mode, 1);
}

// Values that are numbers but that no quay wall comes near: the reader
// names the file, the line and the value.
TEST_F(ConditionFileTest, ValuesOutOfRangeAreRefusedNamingTheLine) {
  const LineRefusal cases[] = {
      {31, "1e308", u8"の 31 行目の値 1e308 が範囲外です。\n実数の絶対値は 1000000 までです。"},
      {8, "1.8,-1000000.5,0.9", u8"の 8 行目の値 -1000000.5 が範囲外です。"},
      {21, "4294967297,0",
       u8"の 21 行目の値 4294967297 が範囲外です。\n整数の範囲は -2147483648～2147483647 です。"},
  };
  for (const LineRefusal& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.content);
    expect_line_refused(read_with_line_expecting_end(c.line, c.content), c);
  }
}

// Values of a design section that no ground can have below 0, checked where
// the section is in use and its ground type computes with them. The variant
// file gives design section s (1 to 5 here) ground type s and φ formula s;
// its lines 6, 7 and 8 are lines 39 + 8s (β, Nr, Nq, φ, N, formula), 40 + 8s
// (k, c) and 41 + 8s (α, φs, γs, Nr, Nq, ks, cs). The SCP lines of sections
// 4 and 5 (lines 73, 81) carry an α of 0.5 and a φs of 30 degrees, values a
// ground can have, and so does a given φ (30, 35) where a case gives one.
struct DesignSectionValueCase {
  const char* label;
  int section_count;  // line 18
  std::vector<std::pair<int, std::string>> lines;
  const char8_t* refusal;  // after the file title; null: the file is read
};

const DesignSectionValueCase DESIGN_SECTION_VALUE_CASES[] = {
    // Mean N value of a sandy layer whose φ comes from N by formula 1 to 5.
    {"N of type 1, formula 1", 5, {{47, "1009,1010,1011,1012,-0.5,1"}},
     u8"の 47 行目の検討断面 1 の平均Ｎ値 Ｎ (-0.5) が 0 未満です。"},
    {"N of type 2, formula 5", 5, {{55, "2009,2010,2011,2012, -3.25,5"}},
     u8"の 55 行目の検討断面 2 の平均Ｎ値 Ｎ (-3.25) が 0 未満です。"},
    {"N of type 4, formula 4", 5, {{71, "4009,4010,4011,4012,-1e-3,4"}},
     u8"の 71 行目の検討断面 4 の平均Ｎ値 Ｎ (-1e-3) が 0 未満です。"},
    // Cohesion and its rate of increase of a clay layer.
    {"k of type 2", 5, {{56, "-0.1,2015"}},
     u8"の 56 行目の検討断面 2 の粘着力増加係数 ｋ (-0.1) が 0 未満です。"},
    {"c of type 3", 5, {{64, "3014,-1.50"}},
     u8"の 64 行目の検討断面 3 の粘着力 ｃ (-1.50) が 0 未満です。"},
    // Those of the clay between the sand piles.
    {"ks of type 4", 5, {{73, "0.5,30,4018,4019,4020,-2,4022"}},
     u8"の 73 行目の検討断面 4 の砂杭間粘性土の粘着力増加係数 ｋ (-2) が 0 未満です。"},
    {"cs of type 5", 5, {{81, "0.5,30,5018,5019,5020,5021,-25"}},
     u8"の 81 行目の検討断面 5 の砂杭間粘性土の粘着力 ｃ (-25) が 0 未満です。"},

    // 0 is a value a ground can have.
    {"0 everywhere", 5,
     {{47, "1009,1010,1011,1012,0,1"}, {56, "0,0"}, {64, "-0,0.0"},
      {73, "0.5,30,4018,4019,4020,0,0"}, {81, "0.5,30,5018,5019,5020,0,-0"}},
     nullptr},
    // Values the ground type does not compute with.
    {"N of types 3 and 5", 5, {{63, "3009,3010,3011,3012,-1,3"}, {79, "5009,5010,5011,5012,-1,5"}},
     nullptr},
    {"N of a sandy layer with the given φ", 5,
     {{47, "1009,1010,1011,30,-1,6"}, {55, "2009,2010,2011,35,-1,0"}}, nullptr},
    {"k, c of types 1, 4 and 5", 5, {{48, "-1,-1"}, {72, "-1,-1"}, {80, "-1,-1"}}, nullptr},
    {"ks, cs of types 1, 2 and 3", 5,
     {{49, "1016,1017,1018,1019,1020,-1,-1"}, {57, "2016,2017,2018,2019,2020,-1,-1"},
      {65, "3016,3017,3018,3019,3020,-1,-1"}},
     nullptr},
    {"a ground type outside 1 to 5", 5,
     {{74, "0"}, {79, "5009,5010,5011,5012,-1,1"}, {80, "-1,-1"}, {81, "5016,5017,5018,5019,5020,-1,-1"}},
     nullptr},
    // Design sections 3 to 5 are not in use with a count of 2.
    {"sections beyond the count", 2, {{64, "-1,-1"}, {73, "4016,4017,4018,4019,4020,-1,-1"}},
     nullptr},
};

TEST_F(ConditionFileTest, DesignSectionValuesBelowZeroAreRefusedWhereTheGroundUsesThem) {
  for (const DesignSectionValueCase& c : DESIGN_SECTION_VALUE_CASES) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    std::vector<std::string> lines = complete_condition_lines(LAYERS);
    lines[18 - 1] = std::to_string(c.section_count);
    lines[73 - 1] = "0.5,30,4018,4019,4020,4021,4022";
    lines[81 - 1] = "0.5,30,5018,5019,5020,5021,5022";
    for (const auto& [number, content] : c.lines) lines[number - 1] = content;
    const RunOutcome outcome = read_expecting_end(join_lines(lines, COMPLETE_LINES, true));
    if (c.refusal != nullptr) {
      expect_refused(outcome, {utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) ") + utf8(c.refusal)});
    } else {
      EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;  // the read returned
      EXPECT_EQ(outcome.shown, "");
    }
  }
  // A value that is not refused is kept as read.
  EXPECT_EQ(g_ground_sections[2].k, -1.0);
  EXPECT_EQ(g_ground_sections[3].pile_clay_c, -1.0);
}

TEST_F(ConditionFileTest, CountsAtTheirLimitsAreAccepted) {
  const int n = LAYERS;
  std::vector<std::string> lines = complete_condition_lines(LAYERS);
  lines[18 - 1] = "5";
  // Sections 4 and 5 (types 4 and 5) are in use: a replacement ratio α and
  // a pile φs a ground can have.
  lines[73 - 1] = "0.5,30,4018,4019,4020,4021,4022";
  lines[81 - 1] = "0.5,30,5018,5019,5020,5021,5022";
  lines[20 - 1] = "0";  // no check point yet is legal: later steps handle it
  lines[21 - 1] = "10,10";
  lines[94 - 1] = "16";
  lines[103 - 1] = "50,50";
  lines[187 - 1] = "50,50,50";
  lines[228 + n - 1] = "10,10,10,10,10";
  read_text(join_lines(lines, COMPLETE_LINES, true));
  EXPECT_EQ(g_ground_section_count, 5);
  EXPECT_EQ(g_check_point_count, 0);
  EXPECT_EQ(g_embankment_shape.count, 16);
  EXPECT_EQ(g_dimension_points.count[DIMENSION_ELEVATION], 50);
  EXPECT_EQ(g_other_force_counts[OTHER_FORCE_HWL_SEISMIC], 10);
  EXPECT_EQ(g_embankment_failure_angle_mode, 1);
}

}  // namespace
