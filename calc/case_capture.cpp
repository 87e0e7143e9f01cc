#include "calc/case_capture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "calc/side_file_reaction.h"
#include "model/design_model.h"
#include "report/progress.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

// A dynamic-water force this close to the part above the crest leaves no
// force below the crest to take a lever arm from.
constexpr double DEGENERATE_FORCE = 1e-10;

const double* bearing_quantity(const BearingResult& result, int quantity) {
  const double* const quantities[BEARING_QUANTITIES] = {
      result.spread_width, result.spread_p1, result.spread_p2,      result.layer2_width,
      result.layer2_p1,    result.layer2_p2, result.allowable_sand, result.allowable_clay,
  };
  return quantities[quantity];
}

double sum_of_slots(const double (&slots)[MAX_OTHER_FORCES]) {
  double sum = 0.0;
  for (double value : slots) sum += value;
  return sum;
}

// Copies `source` (a field of `source_size` bytes that need not end in a NUL)
// into `target`, cut to leave room for the closing NUL.
template <std::size_t TargetSize, std::size_t SourceSize>
void copy_name(char (&target)[TargetSize], const char (&source)[SourceSize]) {
  const std::size_t length = strnlen(source, std::min(SourceSize, TargetSize - 1));
  std::memcpy(target, source, length);
  target[length] = '\0';
}

// The dynamic water force at the last check point and its lever arm, as the
// deep-mixing side file takes them.
void dynamic_water_pair(double* force, double* arm) {
  *force = 0.0;
  *arm = 0.0;
  if (g_seismic_case != CONDITION_SEISMIC || g_dynamic_water_enabled != 1) return;
  if (g_check_point_count < 1) return;
  const DynamicWaterResult& last = g_dynamic_water[g_check_point_count - 1];
  if (last.state == DYNAMIC_WATER_NONE) return;
  if (last.state == DYNAMIC_WATER_BELOW_CREST) {
    *force = last.force;
    *arm = last.lever_arm;
    return;
  }
  // Water above the crest: the part below the crest.
  *force = last.force - last.above_force;
  if (std::fabs(*force) >= DEGENERATE_FORCE) {
    *arm = (last.moment - last.above_moment) / *force;
  }
}

void capture_deep_mixing_record(int slot, const BearingResult& without_surcharge) {
  DeepMixingRecord record{};
  if (g_check_point_count >= 1) {
    const CheckPoint& last = g_check_points[g_check_point_count - 1];
    record.x = last.x;
    record.level = last.level;
  }
  record.b = without_surcharge.reaction_width;
  record.theta = without_surcharge.inclination;
  record.p1 = without_surcharge.p1;
  record.gamma_a_sub = g_ground_sections[0].gamma_a[1];
  record.p1_layer = without_surcharge.spread_p1[0];
  dynamic_water_pair(&record.dynamic_force, &record.dynamic_arm);
  g_deep_mixing_records[slot] = record;
}

// A case result and a sweep trial keep the same columns of a check point and
// of a bearing variant; a sweep trial keeps them once for each condition. The
// copies below take `entry`, which picks the entry of a column for the check
// point or the variant (and in a sweep trial the condition), so that both
// records take their columns by the same rules.

// The safety factors and the force totals of check point `point`.
template <class Record, class Entry>
void copy_check_point_columns(Record& record, Entry entry, int point) {
  const CheckPointForces& forces = g_check_point_forces[point];
  const StabilityResult& stability = g_stability_results[point];
  for (int variant = 0; variant < 2; ++variant) {
    entry(record.sliding_factor)[variant] = stability.sliding_safety[variant];
    entry(record.overturning_factor)[variant] = stability.overturning_safety[variant];
  }
  entry(record.sum_ph) = forces.sum_ph;
  entry(record.sum_pv) = forces.sum_pv;
  entry(record.sum_pw) = forces.sum_pw;
  entry(record.sum_wv) = forces.sum_wv;
  entry(record.sum_wh) = forces.sum_wh;
  entry(record.sum_u) = forces.sum_u;
  entry(record.dynamic_p) = forces.dynamic_p;
  entry(record.sum_mph) = forces.sum_mph;
  entry(record.sum_mpv) = forces.sum_mpv;
  entry(record.sum_mpw) = forces.sum_mpw;
  entry(record.sum_mwv) = forces.sum_mwv;
  entry(record.sum_mwh) = forces.sum_mwh;
  entry(record.sum_mu) = forces.sum_mu;
  entry(record.dynamic_m) = forces.dynamic_m;
  entry(record.sum_h)[0] = forces.h_without;
  entry(record.sum_h)[1] = forces.h_with;
  entry(record.sum_v)[0] = forces.v_without;
  entry(record.sum_v)[1] = forces.v_with;
  entry(record.sum_mh)[0] = forces.md_without;
  entry(record.sum_mh)[1] = forces.md_with;
  entry(record.sum_mv)[0] = forces.mr_without;
  entry(record.sum_mv)[1] = forces.mr_with;
}

// The base reaction of a bearing variant and its quantities per design
// section.
template <class Record, class Entry>
void copy_bearing_columns(Record& record, Entry entry, const BearingResult& bearing) {
  entry(record.p1) = bearing.p1;
  entry(record.p2) = bearing.p2;
  entry(record.b) = bearing.reaction_width;
  entry(record.e) = bearing.eccentricity;
  entry(record.d) = bearing.resultant_distance;
  for (int quantity = 0; quantity < BEARING_QUANTITIES; ++quantity) {
    for (int section = 0; section < MAX_GROUND_SECTIONS; ++section) {
      entry(record.layer_values[quantity])[section] = bearing_quantity(bearing, quantity)[section];
    }
  }
}

void capture_check_point(CaseResult& result, int point) {
  copy_check_point_columns(result, [point](auto& column) -> auto& { return column[point]; },
                           point);
  const StabilityResult& stability = g_stability_results[point];
  const WallSurcharge& surcharge = g_wall_surcharge[point];
  const CheckPointOtherForces& others = g_check_point_other_forces[point];
  for (int variant = 0; variant < 2; ++variant)
    result.report_flags[point][variant] = stability.page_flags[variant];
  result.surcharge_v[point] = surcharge.sum_v;
  result.surcharge_h[point] = surcharge.sum_h;
  result.other_v[point] = sum_of_slots(others.v);
  result.other_h[point] = sum_of_slots(others.h);
  result.surcharge_mv[point] = surcharge.sum_mv;
  result.surcharge_mh[point] = surcharge.sum_mh;
  result.other_mv[point] = sum_of_slots(others.mv);
  result.other_mh[point] = sum_of_slots(others.mh);
  result.friction[point] = g_check_points[point].friction;
}

void capture_bearing_variant(CaseResult& result, int variant, const BearingResult& bearing) {
  copy_bearing_columns(result, [variant](auto& column) -> auto& { return column[variant]; },
                       bearing);
  result.bearing_valid[variant] = bearing.valid ? 1.0 : 0.0;
  result.theta[variant] = bearing.inclination;
  for (int section = 0; section < MAX_GROUND_SECTIONS; ++section) {
    result.q_g[variant][section] = bearing.bottom_pressure[section];
    result.l1[variant][section] = bearing.front_equivalent_width[section];
    result.l2[variant][section] = bearing.back_equivalent_width[section];
    result.two_layer_route[variant][section] = bearing.equivalent_route[section];
  }
}

// The members every case result takes, whatever the pass.
void capture_common(CaseResult& result, const BearingResult pair[2]) {
  result.case_number = case_number();
  result.rwl = g_saved_rwl;
  result.hwl = g_hwl;
  result.lwl = g_lwl;
  for (int point = 0; point < g_check_point_count; ++point) capture_check_point(result, point);
  for (int variant = 0; variant < 2; ++variant) capture_bearing_variant(result, variant, pair[variant]);
}

}  // namespace

void reset_case_results() {
  for (CaseResult& result : g_case_results) {
    result = CaseResult{};
    result.case_number = -1;
  }
  for (DeepMixingRecord& record : g_deep_mixing_records) record = DeepMixingRecord{};
}

void capture_sweep_trial(SweepTrial& trial, const BearingResult pair[2]) {
  trial.level = g_sweep_level;
  trial.rwl = g_rwl;
  trial.hwl = g_hwl;
  trial.lwl = g_lwl;
  const int s = g_seismic_case ? 1 : 0;
  for (int point = 0; point < g_check_point_count; ++point)
    copy_check_point_columns(trial, [s, point](auto& column) -> auto& { return column[s][point]; },
                             point);
  // A variant the wall does not stand on goes into the tables as one not
  // computed: an all-zero reaction, as the side files take it.
  for (int variant = 0; variant < 2; ++variant)
    copy_bearing_columns(trial, [s, variant](auto& column) -> auto& { return column[s][variant]; },
                         side_file_reaction(pair[variant]));
}

void capture_caisson_bearing(const BearingResult pair[2]) {
  CaissonBearingValues& values = g_caisson_detail_bearing[g_seismic_case ? 1 : 0];
  const BearingResult& reaction = side_file_reaction(pair[0]);
  values.p1 = reaction.p1;
  values.p2 = reaction.p2;
  values.b = reaction.reaction_width;
  values.reaction_case = reaction.reaction_case;
}

void capture_ordinary_seismic_case(const BearingResult pair[2]) {
  const int slot = case_number();
  capture_deep_mixing_record(slot, side_file_reaction(pair[0]));
  CaseResult result{};
  capture_common(result, pair);
  const double tide_levels[TIDE_COUNT] = {g_lwl, g_hwl};
  if (const double* level = tide_entry(tide_levels)) result.tide_level = *level;
  g_case_results[slot] = result;
}

void capture_recession_case(const BearingResult pair[2]) {
  CaseResult result{};
  capture_common(result, pair);
  result.tide_level = g_recession_conditions.tide_level[g_recession_case];
  copy_name(result.recession_tide_name, g_recession_conditions.tide_name[g_recession_case]);
  for (int point = 0; point < g_check_point_count; ++point) {
    const CheckPointForces& forces = g_check_point_forces[point];
    result.wave_p[point] = forces.wave_p;
    result.uplift_p[point] = forces.uplift_p;
    result.wave_m[point] = forces.wave_m;
    result.uplift_m[point] = forces.uplift_m;
  }
  g_case_results[case_number()] = result;
}
