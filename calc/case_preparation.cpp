/*
 * Prepares the shared run state before each case is calculated. It saves the backfill soil and the
 * check points into a file-scope copy and can write that copy back later. It zeroes the bearing
 * results and the per-case work areas, and sets the residual water level of a wave-recession case
 * from the tide levels. It also decides which surcharge zones act, using the load columns of the
 * case under way. Every routine reads or writes the globals of run/case_globals.h and the design
 * model directly, so the driver must call them in its own order around each case.
 */
#include "calc/case_preparation.h"

#include <algorithm>
#include <cmath>

#include "model/design_model.h"
#include "model/rounding.h"
#include "run/case_globals.h"
#include "run/wedge_conversion_point.h"
#include "run/work_areas.h"

namespace {

// Filled only by save_restore_conditions with SAVE_CONDITIONS; until then both hold their
// static-initialized values, and a restore writes those back.
BackfillSoil s_saved_backfill_soil;
CheckPoint s_saved_check_points[MAX_CHECK_POINTS];

// A zone value (position or intensity) of this magnitude or more counts.
constexpr double ZONE_VALUE_THRESHOLD = 0.0001;
constexpr int MAX_DECIMAL_PLACES = 9;

// Compares the absolute value, so a negative position or intensity counts too: -0.0002 counts,
// 0.00005 does not.
bool zone_value_counts(double value) { return std::fabs(value) >= ZONE_VALUE_THRESHOLD; }

// A zone acts if its start or end position counts, even when every intensity in the chosen columns
// is zero. Only the given columns of the intensity row are tested.
bool zone_acts(int zone, const int* columns, int column_count) {
  if (zone_value_counts(g_surcharge_zones.start_x[zone])) return true;
  if (zone_value_counts(g_surcharge_zones.end_x[zone])) return true;
  for (int k = 0; k < column_count; ++k) {
    if (zone_value_counts(g_surcharge_zones.intensity[zone][columns[k]])) return true;
  }
  return false;
}

// A sloped ground surface carries zone 0 alone, without end.
void keep_only_first_zone() {
  // These writes go into the design model itself, so every later case of the run sees zone 0 as
  // unbounded and zones 1 and up as empty.
  g_surcharge_zones.end_x[0] = UNBOUNDED_SURCHARGE_END;
  for (int zone = 1; zone < SURCHARGE_ZONES; ++zone) {
    g_surcharge_zones.start_x[zone] = 0.0;
    g_surcharge_zones.end_x[zone] = 0.0;
    for (double& intensity : g_surcharge_zones.intensity[zone]) intensity = 0.0;
  }
}

// 10^-places; places outside 0..9 are taken as the nearer end, so that the
// unit is never zero nor a step of whole tens.
double decimal_unit(int places) {
  places = std::clamp(places, 0, MAX_DECIMAL_PLACES);
  double power = 1.0;
  // Repeated multiplication gives exact powers for these few places: 3 places gives 1000, so the
  // unit is 0.001.
  for (int k = 0; k < places; ++k) power *= 10.0;
  return 1.0 / power;
}

// Resets every member to its value-initialized state except the six coordinate arrays and
// total_weight. A fresh value is built, those members are copied into it, and the whole point is
// replaced.
void clear_wedge_conversion_point(WedgeConversionPoint& point) {
  WedgeConversionPoint kept{};
  std::copy(std::begin(point.centre_x), std::end(point.centre_x), kept.centre_x);
  std::copy(std::begin(point.centre_y), std::end(point.centre_y), kept.centre_y);
  std::copy(std::begin(point.left_x), std::end(point.left_x), kept.left_x);
  std::copy(std::begin(point.left_y), std::end(point.left_y), kept.left_y);
  std::copy(std::begin(point.right_x), std::end(point.right_x), kept.right_x);
  std::copy(std::begin(point.right_y), std::end(point.right_y), kept.right_y);
  kept.total_weight = point.total_weight;
  point = kept;
}

}  // namespace

// Any flag other than SAVE_CONDITIONS restores, not only RESTORE_CONDITIONS. Always returns 0.
int save_restore_conditions(int flag) {
  if (flag == SAVE_CONDITIONS) {
    s_saved_backfill_soil = g_backfill_soil;
    std::copy(std::begin(g_check_points), std::end(g_check_points), s_saved_check_points);
  } else {
    g_backfill_soil = s_saved_backfill_soil;
    std::copy(std::begin(s_saved_check_points), std::end(s_saved_check_points), g_check_points);
  }
  return 0;
}

const CheckPoint& saved_check_point(int index) {
  // An out-of-range index is clamped instead of rejected: -1 reads point 0, and a value past the
  // end reads the last point.
  return s_saved_check_points[std::clamp(index, 0, MAX_CHECK_POINTS - 1)];
}

const BackfillSoil& saved_backfill_soil() { return s_saved_backfill_soil; }

// Walks all MAX_GROUND_SECTIONS entries of each record, whatever g_ground_section_count holds.
// Members not named here are left untouched.
void clear_bearing_results(BearingResult pair[2]) {
  for (int variant = 0; variant < 2; ++variant) {
    BearingResult& result = pair[variant];
    result.p1 = 0.0;
    result.p2 = 0.0;
    result.base_width = 0.0;
    result.reaction_width = 0.0;
    result.resultant_distance = 0.0;
    result.eccentricity = 0.0;
    result.inclination = 0.0;
    for (int section = 0; section < MAX_GROUND_SECTIONS; ++section) {
      result.spread_width[section] = 0.0;
      result.spread_p1[section] = 0.0;
      result.spread_p2[section] = 0.0;
      result.layer2_width[section] = 0.0;
      result.layer2_p1[section] = 0.0;
      result.layer2_p2[section] = 0.0;
      result.allowable_sand[section] = 0.0;
      result.allowable_clay[section] = 0.0;
    }
    result.reaction_case = 0;
    result.valid = 0;
  }
}

int clear_case_work_areas() {
  // Only the first g_check_point_count entries are reset; entries above that keep the forces of an
  // earlier case.
  for (int point = 0; point < g_check_point_count; ++point) {
    g_check_point_forces[point] = CheckPointForces{};
  }
  for (auto& layers : g_wedge_conversion_store) {
    for (auto& ends : layers) {
      for (WedgeConversionPoint& point : ends) clear_wedge_conversion_point(point);
    }
  }
  return 0;
}

int set_recession_rwl() {
  const double tide = g_recession_conditions.tide_level[g_recession_case];
  const double hwl = g_hwl;
  const double lwl = g_lwl;
  double level;
  switch (g_recession_rwl_rule) {
    case 0: level = tide + (hwl - tide) / 3; break;
    case 1: level = tide + 2 * (hwl - tide) / 3; break;
    case 2: level = lwl + (tide - lwl) / 3; break;
    case 3: level = lwl + 2 * (tide - lwl) / 3; break;
    default: level = g_rwl; break;
  }
  // The value is rounded with ROUND_NEAREST_EVEN to a multiple of decimal_unit; for example, 3
  // places turn 1.23456 into 1.235.
  g_rwl = round_to_unit(level, decimal_unit(g_decimal_places), ROUND_NEAREST_EVEN);
  return 0;
}

int set_surcharge_flags() {
  // The columns of the case: both conditions of a tide get the same flags.
  static const int RECESSION_COLUMNS[] = {SURCHARGE_RECESSION};
  static const int LWL_COLUMNS[] = {SURCHARGE_LWL_ORDINARY, SURCHARGE_LWL_SEISMIC};
  static const int HWL_COLUMNS[] = {SURCHARGE_HWL_ORDINARY, SURCHARGE_HWL_SEISMIC};
  const int* columns = HWL_COLUMNS;
  int column_count = 2;
  // The recession pass is tested first, so it uses the recession column whatever case_tide()
  // returns.
  if (g_recession_pass) {
    columns = RECESSION_COLUMNS;
    column_count = 1;
  } else if (case_tide() == TIDE_LWL) {
    columns = LWL_COLUMNS;
  }

  int acting_zones = 0;
  for (int zone = 0; zone < SURCHARGE_ZONES; ++zone) {
    g_surcharge_zone_active[zone] = zone_acts(zone, columns, column_count) ? 1 : 0;
    acting_zones += g_surcharge_zone_active[zone];
  }
  // A single acting zone is treated as a uniform surcharge; only two or more acting zones make it
  // partial.
  g_partial_surcharge_count = acting_zones >= 2 ? 1 : 0;

  // The slope is judged after rounding to 0.001: beta 0.0004 rounds to 0 and counts as level,
  // 0.0006 counts as sloped. The active flags set above stay as computed for this call.
  if (round_to_unit(g_backfill_soil.beta, 0.001, ROUND_NEAREST_EVEN) != 0.0) {
    g_partial_surcharge_count = 0;
    keep_only_first_zone();
  }
  return 0;
}
