/*
 * Defines the storage of every design-model global declared in the header and sets it all back to
 * zero on request. reset_design_model clears the condition settings, the condition records and the
 * switches through three helpers that touch separate variables, so their order does not matter. It
 * then empties the block, check-point, catalogue and given-pressure tables that other files
 * define.
 */
#include "model/design_model.h"

// The project name keeps at most PROJECT_NAME_LENGTH bytes, one fewer than its buffer, leaving
// room for the terminating zero.
char g_data_name[DATA_NAME_SIZE];
char g_project_name[PROJECT_NAME_SIZE];
int g_run_date_time[6];

int g_design_standard;
int g_seismic_enabled;

// Kept as an array so that the header's g_hwl and g_lwl references and tide_level_of_pair all
// reach the same two values by index.
double g_tide_levels[2];
double g_rwl;
int g_sweep_rwl_rule;

int g_kh_method;
double g_kh_earth_pressure;
double g_apparent_kh_input;
double g_kh_inertia;

int g_backfill_type;
BackfillSoil g_backfill_soil;
int g_l_block_file_surcharge;
double g_water_unit_weight;

int g_ground_section_count;
int g_check_point_count;

SafetyFactors g_safety_factors;
SurchargeZones g_surcharge_zones;
GroundSection g_ground_sections[MAX_GROUND_SECTIONS];
OtherForceItem g_other_force_items[MAX_OTHER_FORCES][OTHER_FORCE_SLOTS];
int g_other_force_counts[OTHER_FORCE_SLOTS];
EmbankmentShape g_embankment_shape;
DimensionPoints g_dimension_points;
RecessionConditions g_recession_conditions;
UpliftToePoints g_uplift_toe_points[MAX_CHECK_POINTS];
EmbankmentLayer g_embankment_layers[MAX_EMBANKMENT_LAYERS];
int g_embankment_layer_count;

int g_dynamic_water_enabled;
int g_dynamic_water_ground_mode;
double g_dynamic_water_ground_level;

double g_crest_level_input;
int g_crest_mode;
int g_embankment_shape_mode;
int g_embankment_failure_angle_mode;

int g_earth_pressure_component_mode;
int g_seismic_rwl_intensity_mode;
int g_negative_vertical_pressure_mode;
int g_multi_surcharge_weight_mode;
int g_residual_water_bottom_mode;
int g_earth_pressure_source;

int g_negative_eccentricity_reaction_mode;
int g_negative_eccentricity_spread_mode;
int g_back_spread_angle_mode;
int g_second_layer_reaction_mode;
int g_wall_surcharge_flags[2];

int g_recession_rwl_rule;
int g_decimal_places;
int g_recession_uplift_mode;

int g_case_flags[2][2];
int g_sweep_enabled;
double g_sweep_step;
int g_check_point_naming;

// Returns a reference, so callers may write through it; the index goes straight into the pair and
// must be HWL_INDEX or LWL_INDEX.
double& tide_level_of_pair(int pair_index) { return g_tide_levels[pair_index]; }

namespace {

void clear_condition_settings() {
  clear_table(g_data_name);
  clear_table(g_project_name);
  clear_table(g_run_date_time);
  g_design_standard = 0;
  g_seismic_enabled = 0;
  // Clearing the pair also zeroes g_hwl and g_lwl, which alias its elements.
  clear_table(g_tide_levels);
  g_rwl = 0.0;
  g_sweep_rwl_rule = 0;
  g_kh_method = 0;
  g_kh_earth_pressure = 0.0;
  g_apparent_kh_input = 0.0;
  g_kh_inertia = 0.0;
  g_backfill_type = 0;
  g_l_block_file_surcharge = 0;
  g_water_unit_weight = 0.0;
  g_ground_section_count = 0;
  g_check_point_count = 0;
}

void clear_condition_records() {
  clear_table(g_backfill_soil);
  clear_table(g_safety_factors);
  clear_table(g_surcharge_zones);
  clear_table(g_ground_sections);
  clear_table(g_other_force_items);
  clear_table(g_other_force_counts);
  clear_table(g_embankment_shape);
  clear_table(g_dimension_points);
  clear_table(g_recession_conditions);
  clear_table(g_uplift_toe_points);
  clear_table(g_embankment_layers);
  // The layer count lives outside the table, so it is reset here by hand; left as it was, readers
  // would walk that many zeroed layers.
  g_embankment_layer_count = 0;
}

void clear_switches() {
  g_dynamic_water_enabled = 0;
  g_dynamic_water_ground_mode = 0;
  g_dynamic_water_ground_level = 0.0;
  g_crest_level_input = 0.0;
  g_crest_mode = 0;
  g_embankment_shape_mode = 0;
  g_embankment_failure_angle_mode = 0;
  g_earth_pressure_component_mode = 0;
  g_seismic_rwl_intensity_mode = 0;
  g_negative_vertical_pressure_mode = 0;
  g_multi_surcharge_weight_mode = 0;
  g_residual_water_bottom_mode = 0;
  g_earth_pressure_source = 0;
  g_negative_eccentricity_reaction_mode = 0;
  g_negative_eccentricity_spread_mode = 0;
  g_back_spread_angle_mode = 0;
  g_second_layer_reaction_mode = 0;
  clear_table(g_wall_surcharge_flags);
  g_recession_rwl_rule = 0;
  g_decimal_places = 0;
  g_recession_uplift_mode = 0;
  clear_table(g_case_flags);
  g_sweep_enabled = 0;
  g_sweep_step = 0.0;
  g_check_point_naming = 0;
}

}  // namespace

void reset_design_model() {
  // The condition file "gvrjkn.cal".
  clear_condition_settings();
  clear_condition_records();
  clear_switches();
  // The block file "gvrblk.cal", the check-point file "gvrknt.cal" and the
  // given earth pressures "GVRDAP.CAL".
  clear_table(g_blocks);
  // The report order and the catalogue shapes are cleared with the blocks, and the catalogue count
  // with its table, so no count outlives the records it counts.
  clear_table(g_block_report_order);
  clear_table(g_catalogue_shapes);
  g_catalogue_shape_count = 0;
  clear_table(g_check_points);
  // The whole given-pressure table is zeroed here, levels and resultants included, whereas reading
  // the pressure file clears only the intensities.
  clear_table(g_dap_store);
}
