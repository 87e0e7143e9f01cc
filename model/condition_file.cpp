#include "model/condition_file.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "model/backfill_soil_lines.h"
#include "model/case_values_check.h"
#include "model/condition_line_reader.h"
#include "model/design_model.h"
#include "model/embankment_layers_check.h"
#include "model/ground_section_values_check.h"
#include "model/input_file.h"
#include "model/kept_condition_lines.h"
#include "model/safety_factors_check.h"
#include "model/value_rows.h"

namespace {

constexpr const char* MISSING_FILE_MESSAGE =
    "条件設定ファイル (GVRJKN.CAL) が見つかりません。\n"
    "インストールが正常に行われていない可能性があります。";

// Values a line of the lists of many reals.
constexpr int EMBANKMENT_VALUES_PER_LINE = 8;  // embankment points
constexpr int DIMENSION_VALUES_PER_LINE = 10;  // dimension-line points

// Names of the counted items in the messages of a refused file.
constexpr const char* OTHER_FORCE_COUNT_ITEMS[OTHER_FORCE_SLOTS] = {
    "その他の外力数 (常時 L.W.L.)", "その他の外力数 (地震時 L.W.L.)",
    "その他の外力数 (引き波時)", "その他の外力数 (常時 H.W.L.)",
    "その他の外力数 (地震時 H.W.L.)"};
constexpr const char* DIMENSION_COUNT_ITEMS[DIMENSION_POINT_GROUPS] = {
    "寸法線用構成点数 (上部用)", "寸法線用構成点数 (下部用)",
    "寸法線用構成点数 (右側用(内側))", "寸法線用構成点数 (右側用(外側))",
    "寸法線用構成点数 (標高用)"};

void read_other_force(ConditionLineReader& in, OtherForceItem& force) {
  in.read_text(force.name, OTHER_FORCE_NAME_SIZE, OTHER_FORCE_NAME_LENGTH);
  in.read_values("%lf,%lf,%lf,%lf", &force.vertical, &force.horizontal, &force.x, &force.y);
}

// ---- Fixed part, lines 1 to 123 -----------------------------------------

void read_names_and_date(ConditionLineReader& in) {
  in.skip_lines(1);  // a number nothing uses
  in.read_text(g_data_name, DATA_NAME_SIZE, DATA_NAME_SIZE - 1);
  in.read_values("%d,%d,%d", &g_run_date_time[0], &g_run_date_time[1], &g_run_date_time[2]);
  in.read_values("%d,%d,%d", &g_run_date_time[3], &g_run_date_time[4], &g_run_date_time[5]);
  in.read_text(g_project_name, PROJECT_NAME_SIZE, PROJECT_NAME_LENGTH);
}

void read_design_conditions(ConditionLineReader& in) {
  in.read_values("%d", &g_design_standard);
  in.read_values("%d", &g_seismic_enabled);
  in.check_count(g_seismic_enabled, 1, 2, "地震時の検討スイッチ");
  // Five further levels follow the three that are used.
  in.read_values("%lf,%lf,%lf", &g_hwl, &g_lwl, &g_rwl);
  in.read_values("%d", &g_sweep_rwl_rule);
  in.read_values("%d", &g_kh_method);
  // Five further coefficients follow the three that are used.
  in.read_values("%lf,%lf,%lf", &g_kh_earth_pressure, &g_apparent_kh_input, &g_kh_inertia);
  keep_condition_line(in);
  in.read_values("%d", &g_backfill_type);
  in.skip_lines(1);
  in.read_values("%d", &g_l_block_file_surcharge);
  in.read_values("%lf", &g_water_unit_weight);
  keep_condition_line(in);
  in.skip_lines(2);
  in.read_values("%d", &g_ground_section_count);
  in.check_count(g_ground_section_count, 0, MAX_GROUND_SECTIONS, "検討断面数");
  in.skip_lines(1);
  in.read_values("%d", &g_check_point_count);
  in.check_count(g_check_point_count, 0, MAX_CHECK_POINTS, "検討点数");
  in.read_values("%d,%d", &g_other_force_counts[OTHER_FORCE_LWL_ORDINARY],
                 &g_other_force_counts[OTHER_FORCE_LWL_SEISMIC]);
  for (int slot : {OTHER_FORCE_LWL_ORDINARY, OTHER_FORCE_LWL_SEISMIC})
    in.check_line_count(g_other_force_counts[slot], slot, 0, MAX_OTHER_FORCES,
                        OTHER_FORCE_COUNT_ITEMS[slot]);
}

void read_safety_factor(ConditionLineReader& in, double (&pair)[2]) {
  in.read_values("%lf,%lf", &pair[0], &pair[1]);
  keep_condition_line(in);
}

void read_fixed_safety_factors(ConditionLineReader& in) {
  read_safety_factor(in, g_safety_factors.sliding);
  read_safety_factor(in, g_safety_factors.overturning);
  read_safety_factor(in, g_safety_factors.bearing_sand);
  read_safety_factor(in, g_safety_factors.allowable_toe_pressure);
  read_safety_factor(in, g_safety_factors.eccentric_inclined_load);
}

void read_fixed_surcharge_zones(ConditionLineReader& in) {
  SurchargeZones& z = g_surcharge_zones;
  in.read_values("%lf,%lf,%lf,%lf", &z.start_x[0], &z.start_x[1], &z.start_x[2], &z.start_x[3]);
  in.read_values("%lf,%lf,%lf,%lf", &z.end_x[0], &z.end_x[1], &z.end_x[2], &z.end_x[3]);
  for (int column : {SURCHARGE_LWL_ORDINARY, SURCHARGE_LWL_SEISMIC})
    in.read_values("%lf,%lf,%lf,%lf", &z.intensity[0][column], &z.intensity[1][column],
                   &z.intensity[2][column], &z.intensity[3][column]);
}

// The eight lines of design section `index`, each checked as it is read:
// a section in use may not hold a value no ground can have among those its
// ground type computes with (check_design_section_line). The sections beyond
// the count are read and not used.
void read_ground_section(ConditionLineReader& in, GroundSection& s, int index) {
  in.read_values("%d", &s.ground_type);
  in.read_values("%lf,%lf", &s.gamma_a[0], &s.gamma_a[1]);
  check_design_section_line(in, s, index, SECTION_GAMMA_A_LINE);
  in.read_values("%lf,%lf", &s.gamma_b[0], &s.gamma_b[1]);
  check_design_section_line(in, s, index, SECTION_GAMMA_B_LINE);
  in.read_values("%lf,%lf", &s.ds[0], &s.ds[1]);
  check_design_section_line(in, s, index, SECTION_DS_LINE);
  in.read_values("%lf,%lf", &s.dn[0], &s.dn[1]);
  check_design_section_line(in, s, index, SECTION_DN_LINE);
  in.read_values("%lf,%lf,%lf,%lf,%lf,%d", &s.beta, &s.nr, &s.nq, &s.phi, &s.n_value,
                 &s.phi_formula);
  check_design_section_line(in, s, index, SECTION_SAND_LINE);
  in.read_values("%lf,%lf", &s.k, &s.c);
  check_design_section_line(in, s, index, SECTION_CLAY_LINE);
  in.read_values("%lf,%lf,%lf,%lf,%lf,%lf,%lf", &s.replacement_ratio, &s.pile_phi,
                 &s.pile_gamma, &s.pile_nr, &s.pile_nq, &s.pile_clay_k, &s.pile_clay_c);
  check_design_section_line(in, s, index, SECTION_SCP_LINE);
}

void read_fixed_other_forces(ConditionLineReader& in) {
  for (int slot : {OTHER_FORCE_LWL_ORDINARY, OTHER_FORCE_LWL_SEISMIC})
    for (int force = 0; force < 3; ++force)
      read_other_force(in, g_other_force_items[force][slot]);
}

void read_embankment_shape(ConditionLineReader& in) {
  EmbankmentShape& e = g_embankment_shape;
  in.read_values("%d", &e.count);
  in.check_line_count(e.count, 0, 0, MAX_EMBANKMENT_POINTS, "盛土形状の点数");
  read_value_list(in, e.x, MAX_EMBANKMENT_POINTS, EMBANKMENT_VALUES_PER_LINE);
  read_value_list(in, e.y, MAX_EMBANKMENT_POINTS, EMBANKMENT_VALUES_PER_LINE);
  in.skip_lines(4);  // 32 further values nothing uses
}

// The groups' counts on the line read last, in the order of `groups`, then
// their points.
void read_dimension_points(ConditionLineReader& in, std::initializer_list<int> groups) {
  DimensionPoints& d = g_dimension_points;
  int field = 0;
  for (int group : groups)
    in.check_line_count(d.count[group], field++, 0, MAX_DIMENSION_POINTS,
                        DIMENSION_COUNT_ITEMS[group]);
  for (int group : groups)
    read_value_list(in, d.x[group], MAX_DIMENSION_POINTS, DIMENSION_VALUES_PER_LINE);
  for (int group : groups)
    read_value_list(in, d.y[group], MAX_DIMENSION_POINTS, DIMENSION_VALUES_PER_LINE);
}

void read_fixed_part(ConditionLineReader& in) {
  read_names_and_date(in);
  read_design_conditions(in);
  read_fixed_safety_factors(in);
  read_fixed_surcharge_zones(in);
  read_backfill_soil_lines(in, g_backfill_soil);
  for (int i = 0; i < MAX_GROUND_SECTIONS; ++i) read_ground_section(in, g_ground_sections[i], i);
  read_fixed_other_forces(in);
  read_embankment_shape(in);
  in.read_values("%d,%d", &g_dimension_points.count[DIMENSION_UPPER],
                 &g_dimension_points.count[DIMENSION_LOWER]);
  read_dimension_points(in, {DIMENSION_UPPER, DIMENSION_LOWER});
}

// ---- Optional sections ----------------------------------------------------

// Section 1 (its first line read): the wave-recession conditions and the
// negative-uplift toe points.
void read_recession_section(ConditionLineReader& in) {
  RecessionConditions& r = g_recession_conditions;
  in.scan_values("%d", &r.enabled);
  in.read_values("%d", &r.wave_formula);
  read_value_row(in, r.tide_enabled, RECESSION_TIDE_SLOTS);
  read_value_row(in, r.tide_level, RECESSION_TIDE_SLOTS);
  for (char* name : r.tide_name) in.read_text(name, TIDE_NAME_SIZE, TIDE_NAME_LENGTH);
  in.skip_lines(7);  // four values, a real, an integer and four texts nothing uses
  read_value_row(in, r.wavelength_mode, RECESSION_TIDE_SLOTS);
  read_value_row(in, r.uplift_off, RECESSION_TIDE_SLOTS);
  read_value_row(in, r.residual_water_off, RECESSION_TIDE_SLOTS);
  read_value_row(in, r.wave_height, RECESSION_TIDE_SLOTS);
  keep_condition_line(in);
  read_value_row(in, r.wave_period, RECESSION_TIDE_SLOTS);
  read_value_row(in, r.wavelength, RECESSION_TIDE_SLOTS);
  read_value_row(in, r.seabed_level_h, RECESSION_TIDE_SLOTS);
  read_value_row(in, r.seabed_level_d, RECESSION_TIDE_SLOTS);
  for (UpliftToePoints& toe : g_uplift_toe_points)
    in.read_values("%lf,%lf,%lf,%lf", &toe.x[0], &toe.y[0], &toe.x[1], &toe.y[1]);
}

void set_recession_defaults() {
  RecessionConditions& r = g_recession_conditions;
  r.enabled = 2;
  r.wave_formula = 0;
  for (int& enabled : r.tide_enabled) enabled = 2;
  std::strcpy(r.tide_name[0], "H.W.L");
  std::strcpy(r.tide_name[1], "L.W.L");
  std::strcpy(r.tide_name[2], "任意潮位");
  r.tide_name[3][0] = '\0';
}

// Section 2 (its first line read): overburden unit weights, dynamic water,
// the clay and SCP safety factors, γsat of the backfill and the
// wave-recession forces.
void read_ground_and_water_section(ConditionLineReader& in) {
  GroundSection* s = g_ground_sections;
  in.scan_values("%lf,%lf", &s[0].gamma_c[0], &s[0].gamma_c[1]);
  for (int i = 1; i < MAX_GROUND_SECTIONS; ++i)
    in.read_values("%lf,%lf", &s[i].gamma_c[0], &s[i].gamma_c[1]);
  in.read_values("%d", &g_dynamic_water_enabled);
  read_safety_factor(in, g_safety_factors.bearing_clay);
  read_safety_factor(in, g_safety_factors.bearing_scp);
  read_saturated_unit_weights(in, g_backfill_soil);
  int& recession_count = g_other_force_counts[OTHER_FORCE_RECESSION];
  in.read_values("%d", &recession_count);
  in.check_line_count(recession_count, 0, 0, MAX_OTHER_FORCES,
                      OTHER_FORCE_COUNT_ITEMS[OTHER_FORCE_RECESSION]);
  for (int force = 0; force < 3; ++force)
    read_other_force(in, g_other_force_items[force][OTHER_FORCE_RECESSION]);
  in.read_values("%d,%lf", &g_dynamic_water_ground_mode, &g_dynamic_water_ground_level);
}

void set_ground_and_water_defaults() {
  for (GroundSection& section : g_ground_sections) {
    section.gamma_c[0] = section.gamma_b[0];
    section.gamma_c[1] = section.gamma_b[1];
  }
}

void read_section_surcharges(ConditionLineReader& in) {
  SurchargeZones& z = g_surcharge_zones;
  const int column = SURCHARGE_HWL_ORDINARY;
  in.scan_values("%lf,%lf,%lf", &z.intensity[0][column], &z.intensity[1][column],
                 &z.intensity[2][column]);
  for (int c : {SURCHARGE_HWL_SEISMIC, SURCHARGE_RECESSION})
    in.read_values("%lf,%lf,%lf", &z.intensity[0][c], &z.intensity[1][c], &z.intensity[2][c]);
}

void read_crest_and_cohesion_levels(ConditionLineReader& in) {
  GroundSection* s = g_ground_sections;
  in.skip_lines(1);
  in.read_values("%lf", &g_crest_level_input);
  in.read_values("%lf,%lf,%lf,%lf,%lf", &s[0].c_ref, &s[1].c_ref, &s[2].c_ref, &s[3].c_ref,
                 &s[4].c_ref);
  in.read_values("%lf,%lf,%lf,%lf,%lf", &s[0].pile_clay_c_ref, &s[1].pile_clay_c_ref,
                 &s[2].pile_clay_c_ref, &s[3].pile_clay_c_ref, &s[4].pile_clay_c_ref);
}

void read_embankment_layers(ConditionLineReader& in) {
  in.read_values("%d", &g_embankment_shape_mode);
  in.check_count(g_embankment_shape_mode, 0, 1, "盛土形状スイッチ");
  in.read_values("%d", &g_embankment_layer_count);
  in.check_line_count(g_embankment_layer_count, 0, 0, MAX_EMBANKMENT_LAYERS, "盛土土層数");
  for (int i = 0; i < g_embankment_layer_count; ++i) {
    EmbankmentLayer& layer = g_embankment_layers[i];
    in.read_values("%lf,%lf,%lf", &layer.top_level, &layer.gamma, &layer.gamma_sub);
  }
}

void read_calculation_switches(ConditionLineReader& in) {
  in.read_values("%d,%d,%d,%d,%d", &g_earth_pressure_component_mode,
                 &g_seismic_rwl_intensity_mode, &g_negative_vertical_pressure_mode,
                 &g_multi_surcharge_weight_mode, &g_residual_water_bottom_mode);
  in.read_values("%d,%d,%d,%d,%d,%d,%d", &g_negative_eccentricity_reaction_mode,
                 &g_negative_eccentricity_spread_mode, &g_back_spread_angle_mode,
                 &g_second_layer_reaction_mode, &g_recession_rwl_rule, &g_decimal_places,
                 &g_recession_uplift_mode);
  in.read_values("%d,%d,%d,%d", &g_case_flags[0][0], &g_case_flags[0][1], &g_case_flags[1][0],
                 &g_case_flags[1][1]);
  in.read_values("%d,%d", &g_wall_surcharge_flags[0], &g_wall_surcharge_flags[1]);
  in.check_count(g_wall_surcharge_flags[0], 0, 1, "壁体上の上載荷重スイッチ (支持力計算)");
  in.check_count(g_wall_surcharge_flags[1], 0, 1, "壁体上の上載荷重スイッチ (滑動/転倒の計算)");
  in.read_values("%d", &g_earth_pressure_source);
  in.check_count(g_earth_pressure_source, 0, 2, "土圧計算スイッチ");
  in.read_values("%d", &g_crest_mode);
  in.read_values("%d,%lf", &g_sweep_enabled, &g_sweep_step);
  in.check_count(g_sweep_enabled, 0, 1, "連続計算(L.W.L.～H.W.L.)スイッチ");
  in.read_values("%d", &g_check_point_naming);
}

// The complete table of other forces: the counts of all five slots, then
// ten forces a slot, whatever the counts say.
void read_all_other_forces(ConditionLineReader& in) {
  int* counts = g_other_force_counts;
  in.read_values("%d,%d,%d,%d,%d", &counts[0], &counts[1], &counts[2], &counts[3], &counts[4]);
  for (int slot = 0; slot < OTHER_FORCE_SLOTS; ++slot)
    in.check_line_count(counts[slot], slot, 0, MAX_OTHER_FORCES, OTHER_FORCE_COUNT_ITEMS[slot]);
  for (int slot = 0; slot < OTHER_FORCE_SLOTS; ++slot)
    for (int force = 0; force < MAX_OTHER_FORCES; ++force)
      read_other_force(in, g_other_force_items[force][slot]);
}

void clear_bearing_work_values() {
  for (GroundSection& s : g_ground_sections) {
    s.front_berm_width = 0.0;
    s.front_slope_width = 0.0;
    s.back_berm_width = 0.0;
    s.back_slope_width = 0.0;
    s.work_flag = 0;
  }
}

// Section 3 (its first line read): the H.W.L. and recession surcharges,
// crest level, cohesion reference levels, the other dimension-line groups,
// the embankment layers, the calculation switches, the load cases, the tide
// sweep and the complete table of other forces.
void read_case_and_force_section(ConditionLineReader& in) {
  read_section_surcharges(in);
  read_crest_and_cohesion_levels(in);
  DimensionPoints& d = g_dimension_points;
  in.read_values("%d,%d,%d", &d.count[DIMENSION_RIGHT_INNER], &d.count[DIMENSION_RIGHT_OUTER],
                 &d.count[DIMENSION_ELEVATION]);
  read_dimension_points(in, {DIMENSION_RIGHT_INNER, DIMENSION_RIGHT_OUTER, DIMENSION_ELEVATION});
  read_embankment_layers(in);
  read_calculation_switches(in);
  read_all_other_forces(in);
  in.read_values("%d", &g_embankment_failure_angle_mode);
  clear_bearing_work_values();
}

// The sections present, in order; an absent section takes its defaults, and
// every later section is absent too. A section is present when its first
// line was read with its line end (blank lines that end the file are no
// section); every further line of a present section is required, since a
// section that ended early would leave its last fields without their lines.
// Nothing but blank lines may follow the last section present.
void read_optional_sections(ConditionLineReader& in) {
  bool present = in.begin_optional_part();
  if (present)
    read_recession_section(in);
  else
    set_recession_defaults();
  present = present && in.begin_optional_part();
  const bool overburden_given = present;
  if (present)
    read_ground_and_water_section(in);
  else
    set_ground_and_water_defaults();
  present = present && in.begin_optional_part();
  if (present) read_case_and_force_section(in);
  in.refuse_further_lines();
  // Checked once the file has proved whole: a line missing before section 2
  // is reported as such, not as the value that came into its place.
  check_overburden_unit_weights(overburden_given);
}

}  // namespace

int read_condition_file() {
  std::FILE* file = open_required_input_file(CONDITION_FILE, MISSING_FILE_MESSAGE);
  ConditionLineReader in(file, CONDITION_FILE_TITLE);
  forget_kept_condition_lines();
  read_fixed_part(in);
  read_optional_sections(in);
  check_embankment_layers_in_use();
  check_case_values_in_use();
  check_required_safety_factors();
  return 0;
}
