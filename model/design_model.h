#pragma once

// The design model of one wall section: the settings and records that the
// condition files describe, held in fixed global tables, filled once by the
// readers at start and read by the rest of the system (the driver alone
// saves, overrides and restores a few of them per case).

#include "model/backfill_soil.h"
#include "model/check_points.h"
#include "model/clear_table.h"
#include "model/dimension_points.h"
#include "model/embankment.h"
#include "model/given_earth_pressures.h"
#include "model/ground_sections.h"
#include "model/model_limits.h"
#include "model/other_forces.h"
#include "model/recession_conditions.h"
#include "model/safety_factors.h"
#include "model/surcharge_zones.h"
#include "model/wall_blocks.h"

inline constexpr int DATA_NAME_SIZE = 256;
inline constexpr int PROJECT_NAME_SIZE = 64;
inline constexpr int PROJECT_NAME_LENGTH = 63;  // bytes kept from the file

// ---- Names and dates ------------------------------------------------------

// Data name; shown in the progress window and printed in every page-list
// header line.
extern char g_data_name[DATA_NAME_SIZE];
// Project name 業務名称 (at most 63 bytes).
extern char g_project_name[PROJECT_NAME_SIZE];
// Year (two digits), month, day, hour, minute, second of the run.
extern int g_run_date_time[6];

// ---- Design conditions ----------------------------------------------------

// 1 ports 港湾基準, 2 fishing ports 漁港基準, 3 roads and rivers 道路、河川基準.
extern int g_design_standard;
// 1: the design includes the seismic condition; 2: it does not. Read by the
// input-condition report and the check list only (the computed cases follow
// g_case_flags).
extern int g_seismic_enabled;

// ---- Tide levels ------------------------------------------------------------

// The design tides H.W.L. and L.W.L. are a pair: steps that work on "the"
// water level of a case pick it by index (0 H.W.L., 1 L.W.L.), as the
// dynamic water pressure does with g_dynamic_water_level_index.
inline constexpr int HWL_INDEX = 0;
inline constexpr int LWL_INDEX = 1;
extern double g_tide_levels[2];
// High water level H.W.L. (m), the same storage as g_tide_levels[HWL_INDEX].
inline double& g_hwl = g_tide_levels[HWL_INDEX];
// Low water level L.W.L. (m), the same storage as g_tide_levels[LWL_INDEX].
inline double& g_lwl = g_tide_levels[LWL_INDEX];
// The water level of the pair by its index: 0 H.W.L., 1 L.W.L.
double& tide_level_of_pair(int pair_index);

// Residual water level R.W.L. (m).
extern double g_rwl;
// Residual water level in the tide sweep: 3 = level + 2/3 (H.W.L. − level),
// other values level + 1/3 (H.W.L. − level).
extern int g_sweep_rwl_rule;

// ---- Seismic coefficients -------------------------------------------------

// Apparent seismic coefficient 見かけの震度: 1 the given value, 2 point
// formula with its page, 3 strata formula with its page, other values point
// formula without page.
extern int g_kh_method;
extern double g_kh_earth_pressure;   // design seismic coefficient for earth pressure
extern double g_apparent_kh_input;   // given apparent seismic coefficient k'
extern double g_kh_inertia;          // design seismic coefficient for inertia forces

// ---- Backfill and water ---------------------------------------------------

// 1 single-material backfill (g_backfill_soil); other values several layers
// (each check point's own soil).
extern int g_backfill_type;
extern BackfillSoil g_backfill_soil;
// 1: the L-shaped block side file carries the intensities of surcharge zone 0.
extern int g_l_block_file_surcharge;
// Unit weight of water γw (kN/m3).
extern double g_water_unit_weight;

// ---- Counts ---------------------------------------------------------------

extern int g_ground_section_count;  // design sections in use, up to MAX_GROUND_SECTIONS
extern int g_check_point_count;     // check points in use, up to MAX_CHECK_POINTS

// ---- Records of the condition file ----------------------------------------

extern SafetyFactors g_safety_factors;
extern SurchargeZones g_surcharge_zones;
extern GroundSection g_ground_sections[MAX_GROUND_SECTIONS];
// Other external forces, [force][case slot] (slot order OTHER_FORCE_*), and
// the number of forces per slot.
extern OtherForceItem g_other_force_items[MAX_OTHER_FORCES][OTHER_FORCE_SLOTS];
extern int g_other_force_counts[OTHER_FORCE_SLOTS];
extern EmbankmentShape g_embankment_shape;
extern DimensionPoints g_dimension_points;
extern RecessionConditions g_recession_conditions;
extern UpliftToePoints g_uplift_toe_points[MAX_CHECK_POINTS];
extern EmbankmentLayer g_embankment_layers[MAX_EMBANKMENT_LAYERS];
extern int g_embankment_layer_count;

// ---- Dynamic water pressure -----------------------------------------------

// 1: the seismic dynamic water pressure 地震時動水圧 is considered.
extern int g_dynamic_water_enabled;
// 0: the water depth of the dynamic water pressure ends at the wall base;
// other values at g_dynamic_water_ground_level.
extern int g_dynamic_water_ground_mode;
extern double g_dynamic_water_ground_level;

// ---- Crest and embankment -------------------------------------------------

// Crest level 天端高 of the wall as given (m).
extern double g_crest_level_input;
// 天端高: 0 set automatically, 1 given; printed by the check list only.
extern int g_crest_mode;
// 0 straight ground line, 1 the ground surface is the embankment polygon.
extern int g_embankment_shape_mode;
// Failure angle inside the embankment: 0 that of soil layer 1, other values
// 90 degrees.
extern int g_embankment_failure_angle_mode;

// ---- Earth-pressure switches ----------------------------------------------

// 0 horizontal and vertical forces from the resultant by cos and sin; other
// values the intensity is horizontal and the vertical force uses tan.
extern int g_earth_pressure_component_mode;
// Earth-pressure intensity at the seismic R.W.L.: 0 discontinuous, other
// values continuous.
extern int g_seismic_rwl_intensity_mode;
// sin(ψ+δ) < 0: 0 the negative vertical force is kept, other values 0.0.
extern int g_negative_vertical_pressure_mode;
// Weight taken when several surcharges act: 0 each layer's failure plane,
// 1 each check point's lowest earth-pressure point, other values the lowest
// check point's lowest point for all layers.
extern int g_multi_surcharge_weight_mode;
// Residual water pressure acts down to: 0 the check-point level, other
// values the lowest earth-pressure point.
extern int g_residual_water_bottom_mode;
// 0 computed, 1 intensities given in "GVRDAP.CAL", 2 resultants given there.
extern int g_earth_pressure_source;

// ---- Reaction and bearing switches ----------------------------------------

// e < 0: 0 uniform reaction, other values the eccentricity is reversed.
extern int g_negative_eccentricity_reaction_mode;
// e < 0: 0 spread angles 30°±θ, other values 30° on both sides.
extern int g_negative_eccentricity_spread_mode;
// Back spread angle: 0 30° − θ, other values 30°.
extern int g_back_spread_angle_mode;
// Second-layer reaction: 0 from the first-layer reaction, other values from
// the reaction under the wall base.
extern int g_second_layer_reaction_mode;
// Surcharge on the wall also considered: [0] in the bearing capacity,
// [1] in sliding and overturning; 1 = yes.
extern int g_wall_surcharge_flags[2];

// ---- Wave recession -------------------------------------------------------

// R.W.L. of a recession tide T: 0 T + (H.W.L. − T)/3, 1 T + 2(H.W.L. − T)/3,
// 2 L.W.L. + (T − L.W.L.)/3, 3 L.W.L. + 2(T − L.W.L.)/3.
extern int g_recession_rwl_rule;
// Decimal places of the recession R.W.L.
extern int g_decimal_places;
// 0 pu at the wall base and the wave pressure elsewhere, 1 pu at every check
// point, other values the wave pressure at every check point.
extern int g_recession_uplift_mode;

// ---- Load cases and passes ------------------------------------------------

// Load cases 検討パターン [tide: 0 L.W.L., 1 H.W.L.][0 ordinary, 1 seismic];
// 1 = compute.
extern int g_case_flags[2][2];
// Tide sweep L.W.L. to H.W.L.: 1 on; its pitch (m).
extern int g_sweep_enabled;
extern double g_sweep_step;
// 0 check points named by letter ('a' + index); other values by a prefix
// and a number.
extern int g_check_point_naming;

// ---- Tests ----------------------------------------------------------------

// Sets every setting and record of the design model back to zero, the state
// of a program at start. For tests that read several data sets in one
// process. Each group of records clears its own tables here (clear_table).
void reset_design_model();
