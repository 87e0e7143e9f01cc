/*
 * Computes the Westergaard dynamic water pressure at every check point and writes its page
 * entries. compute_dynamic_water fills g_dynamic_water and each point's dynamic_p and dynamic_m in
 * g_check_point_forces. write_dynamic_water_entries only reads those results, so it must run
 * afterwards. Each point ends in one of three states: dry, water at or below the crest, or water
 * above the crest. In the last state, the pressure of the column above the crest is subtracted
 * from the whole column.
 */
#include "loads/dynamic_water.h"

#include <cmath>

#include "loads/step_page_list.h"
#include "model/check_points.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "model/status_word.h"
#include "model/wall_base_level.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

// A check point less than this below the water level has no pressure (m).
constexpr double NOT_BELOW_WATER = 0.00001;
// 7/8 and the double nearest 7/12: the intensity and resultant factors.
constexpr double INTENSITY_FACTOR = 0.875;
constexpr double RESULTANT_FACTOR = 0.5833333333333334;
// The resultant acts 0.4 × depth above the bottom of the water column.
constexpr double ARM_FACTOR = 0.4;

// Every stored result is rounded to 0.001 with ties to even. Moments and net values are formed
// from these rounded numbers, so the pages match them.
double rnd(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

double water_level() { return tide_level_of_pair(g_dynamic_water_level_index); }

// The level where the water depth of the formula ends.
double depth_bottom_level() {
  // Mode 0 ends the water depth at the wall base level. Any other mode uses the given ground
  // level.
  return g_dynamic_water_ground_mode == 0 ? g_wall_base_level : g_dynamic_water_ground_level;
}

// The message carries the depth together with the two levels it came from.
[[noreturn]] void refuse_negative_depth(double depth) {
  char text[160];
  std::snprintf(text, sizeof text,
                "動水圧の水深 Ｈ＝%.3f m が負です（水位 %+.3f m, 地盤高 %+.3f m）。処理を中止します。",
                depth, water_level(), depth_bottom_level());
  fail_with_error_box(text);
}

// The Westergaard pressure, resultant and its arm for a water column of
// depth y in water of depth H.
struct ColumnPressure {
  double pressure;
  double force;
};

ColumnPressure column_pressure(double water_depth, double y) {
  const double a = INTENSITY_FACTOR * g_kh_earth_pressure * g_water_unit_weight;
  const double b = RESULTANT_FACTOR * g_kh_earth_pressure * g_water_unit_weight;
  return {rnd(a * std::sqrt(water_depth * y)), rnd((b * std::sqrt(water_depth)) * std::pow(y, 1.5))};
}

void compute_check_point(int i) {
  DynamicWaterResult& r = g_dynamic_water[i];
  CheckPointForces& forces = g_check_point_forces[i];
  const double level = water_level();
  const double zc = g_check_points[i].level;
  r.depth = level - zc;
  r.water_depth = level - depth_bottom_level();
  // A point above the water, or less than 0.00001 m below it, gets state NONE with pressure and
  // totals forces of 0. The negative-depth test is skipped for it.
  if (r.depth < NOT_BELOW_WATER) {
    r.state = DYNAMIC_WATER_NONE;
    r.pressure = 0.0;
    forces.dynamic_p = 0.0;
    forces.dynamic_m = 0.0;
    return;
  }
  // Only reached by points below the water, so a negative H stops the run only when some point is
  // under water.
  if (r.water_depth < 0.0) refuse_negative_depth(r.water_depth);
  const ColumnPressure whole = column_pressure(r.water_depth, r.depth);
  r.pressure = whole.pressure;
  r.force = whole.force;
  // Continuing the example, depth 4.0 gives an arm of 1.600 and a moment of 37.333·1.6 = 59.7328,
  // rounded to 59.733.
  r.lever_arm = rnd(ARM_FACTOR * r.depth);
  r.moment = rnd(r.force * r.lever_arm);
  // When the water level is at or below the crest, the whole column acts on the wall.
  if (g_wall_crest_level >= level) {
    r.state = DYNAMIC_WATER_BELOW_CREST;
    forces.dynamic_p = r.force;
    forces.dynamic_m = r.moment;
    return;
  }
  r.state = DYNAMIC_WATER_ABOVE_CREST;
  r.above_depth = level - g_wall_crest_level;
  r.crest_height = g_wall_crest_level - zc;
  const ColumnPressure above = column_pressure(r.water_depth, r.above_depth);
  r.above_pressure = above.pressure;
  r.above_force = above.force;
  // The above-crest resultant sits 0.4 of its own depth above the crest. crest_height is added so
  // that its arm is measured from the check point, like the whole column's arm.
  r.above_lever_arm = rnd(ARM_FACTOR * r.above_depth + r.crest_height);
  r.above_moment = rnd(r.above_force * r.above_lever_arm);
  // The force and moment that reach the totals are the whole column less the part above the crest.
  forces.dynamic_p = r.force - r.above_force;
  forces.dynamic_m = r.moment - r.above_moment;
}

void write_check_point_entries(std::FILE* list, int i) {
  const DynamicWaterResult& r = g_dynamic_water[i];
  // Only the first check point writes the GVR_DS4 entry, flagged by its own above-crest state.
  if (i == 0) write_page_entry(list, r.state == DYNAMIC_WATER_ABOVE_CREST, "GVR_DS4.PFM");
  if (r.state == DYNAMIC_WATER_NONE)
    write_page_entry(list, false, "GVR_DS2.PFM");
  else if (r.state == DYNAMIC_WATER_BELOW_CREST)
    write_page_entry_with_drawing(list, false, "GVR_DS1.PFM", "GVR_DS1.PZK");
  else
    write_page_entry_with_drawing(list, false, "GVR_DS3.PFM", "GVR_DS3.PZK");
  char name[CHECK_POINT_NAME_SIZE];
  format_check_point_name(name, sizeof name, i);
  write_field_line(list, 0, "%s < %+7.3fm 面 >", name, g_check_points[i].level);
  // A dry point prints only its name. Points under water print the inputs and the whole-column
  // results. Only above-crest points print the subtracted part and the net values.
  if (r.state == DYNAMIC_WATER_NONE) return;
  write_field_line(list, 2, "%6.3f", g_kh_earth_pressure);
  write_field_line(list, 3, "%6.3f", g_water_unit_weight);
  write_field_line(list, 4, "%6.3f", r.water_depth);
  write_field_line(list, 5, "%6.3f", r.depth);
  write_field_line(list, 6, "%7.3f", r.pressure);
  write_field_line(list, 7, "%7.3f", r.force);
  write_field_line(list, 8, "%7.3f", r.lever_arm);
  write_field_line(list, 9, "%8.3f", r.moment);
  if (r.state != DYNAMIC_WATER_ABOVE_CREST) return;
  const CheckPointForces& forces = g_check_point_forces[i];
  write_field_line(list, 10, "%6.3f", r.above_depth);
  write_field_line(list, 11, "%7.3f", r.above_pressure);
  write_field_line(list, 12, "%7.3f", r.above_force);
  write_field_line(list, 13, "%7.3f", r.above_lever_arm);
  write_field_line(list, 14, "%8.3f", r.above_moment);
  write_field_line(list, 15, "%7.3f", forces.dynamic_p);
  write_field_line(list, 16, "%8.3f", forces.dynamic_m);
  write_field_line(list, 17, "%6.3f", r.crest_height);
}

}  // namespace

int compute_dynamic_water() {
  for (int i = 0; i < g_check_point_count; ++i) compute_check_point(i);
  return 0;
}

int write_dynamic_water_entries(std::FILE* page_list) {
  write_page_entry_with_drawing(page_list, true, "GVR_DS0.PFM", "GVR_DS0.PZK");
  write_section_field(page_list, g_report_section);
  write_field_line(page_list, 3, "%6.3f", g_kh_earth_pressure);
  write_field_line(page_list, 4, "%6.3f", g_water_unit_weight);
  // This H is formed from the same levels each check point uses.
  write_field_line(page_list, 5, "%6.3f", water_level() - depth_bottom_level());
  for (int i = 0; i < g_check_point_count; ++i) write_check_point_entries(page_list, i);
  return 0;
}
