#include "calc/calculation_driver.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "calc/calculation_steps.h"
#include "calc/case_preparation.h"
#include "calc/driver_settings.h"
#include "model/blocks_in_use.h"
#include "model/cases_of_run.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "model/run_date_time.h"
#include "model/status_word.h"
#include "model/wall_blocks.h"
#include "report/progress.h"
#include "report/report_output.h"
#include "run/bearing_result.h"
#include "run/record_allocation.h"
#include "run/run_records.h"

namespace {

const char* const CASE_TITLES[4] = {
    "〈常  時 L.W.L.〉",
    "〈地震時 L.W.L.〉",
    "〈常  時 H.W.L.〉",
    "〈地震時 H.W.L.〉",
};
constexpr const char* CHECK_POINT_PREFIX = "Sec.";

constexpr const char* END_CAPTION = "END";
constexpr const char* SWEEP_END_MESSAGE = "連続計算(L.W.L.～H.W.L.) 正常終了しました。";
constexpr const char* ORDINARY_SEISMIC_END_MESSAGE = "常時／地震時 正常終了しました。";
constexpr const char* RECESSION_END_MESSAGE = "引き波時 正常終了しました。";
// The trial records of the tide sweep cannot be had.
constexpr const char* SWEEP_TRIALS_FAILURE = "TRS のエリアを確保できません(main)";

// Two levels are the same when they differ by less than this (m).
constexpr double LEVEL_TOLERANCE = 0.0001;
// Most levels a tide sweep may visit: a smaller pitch is refused at
// start-up, before anything is allocated (the run would take time and
// memory in proportion to 1 / pitch).
constexpr int MAX_SWEEP_LEVELS = 10000;
// g_tide_index from the end of the tide loop of the ordinary/seismic pass on,
// through the wave-recession pass (whose steps go by g_recession_pass).
constexpr int TIDE_INDEX_AFTER_PASSES = 2;
// Slot of the L-shaped-block rows kept from the wave-recession pass.
constexpr int RECESSION_L_BLOCK_SLOT = 2;

enum class CasePass { TideSweep, OrdinarySeismic, WaveRecession };

// What the driver keeps for the whole run.
struct DriverRun {
  // [0] without and [1] with the surcharge on the wall.
  std::unique_ptr<BearingResult[]> bearing_pair;
  // 0 until the first computed case of the ordinary/seismic or the
  // wave-recession pass has created the result tables; 1 from then on.
  int result_tables_append = 0;
  // 1 once the L-shaped-block rows of a wave-recession case are kept.
  int recession_l_block_collected = 0;
};

const CalculationSteps& steps() { return g_calculation_steps; }

void announce_end(const char* text) { steps().show_message_box(END_CAPTION, text); }

void advance_section() { ++g_report_section; }

// ---- Start-up -------------------------------------------------------------

void set_case_titles_and_prefix() {
  for (int n = 0; n < 4; ++n)
    std::snprintf(g_case_titles[n], sizeof g_case_titles[n], "%s", CASE_TITLES[n]);
  std::snprintf(g_check_point_prefix, sizeof g_check_point_prefix, "%s", CHECK_POINT_PREFIX);
}

// 1 when a block slot of `kind` stands on at least one check point in use.
int block_kind_in_use(BlockKind kind) { return first_block_in_use(kind) >= 0 ? 1 : 0; }

// ---- Tide sweep pitch -----------------------------------------------------

// Number of levels a sweep with `step` visits: L.W.L., L.W.L. + step, ...
// up to the last whole step below H.W.L., then H.W.L. (the last whole step
// is H.W.L. when it lies within the level tolerance of it). 0 when there is
// no sweep: a step that is not positive. A positive step so small that the
// quotient overflows visits more levels than any count: infinity.
double sweep_level_count(double step) {
  if (!(step > 0.0)) return 0.0;
  const double quotient = (g_hwl - g_lwl) / step;
  if (std::isnan(quotient)) return 0.0;
  const double whole_steps = std::trunc(quotient);
  if (whole_steps + 2.0 <= 0.0) return 0.0;
  const bool ends_on_hwl = std::fabs(g_lwl + whole_steps * step - g_hwl) < LEVEL_TOLERANCE;
  return ends_on_hwl ? whole_steps + 1.0 : whole_steps + 2.0;
}

// The pitch as a person reads it: fixed decimals without trailing zeros; a
// pitch that is not 0 but too small for nine decimals in exponent form.
void format_pitch(double step, char (&text)[64]) {
  std::snprintf(text, sizeof text, "%.9f", step);
  char* end = text + std::strlen(text);
  while (end > text && end[-1] == '0') *--end = '\0';
  if (end > text && end[-1] == '.') *--end = '\0';
  if (step != 0.0 && std::strtod(text, nullptr) == 0.0)
    std::snprintf(text, sizeof text, "%g", step);
}

// Refuses the pitch of the sweep: `fault` follows the pitch in the message.
[[noreturn]] void refuse_sweep_pitch(const char* fault) {
  char pitch[64];
  format_pitch(g_sweep_step, pitch);
  char message[256];
  std::snprintf(message, sizeof message, "連続計算(L.W.L.～H.W.L.)のピッチ %s m %s", pitch, fault);
  fail_with_error_box(message);
}

// A sweep that is switched on must step up from L.W.L. (a pitch above 0)
// and must not visit more than MAX_SWEEP_LEVELS; it is never left out
// without a word.
void check_sweep_pitch() {
  if (g_sweep_enabled != 1) return;
  if (!(g_sweep_step > 0.0))
    refuse_sweep_pitch("が 0 以下です。\nL.W.L. から H.W.L. へ進めません。");
  if (sweep_level_count(g_sweep_step) <= MAX_SWEEP_LEVELS) return;
  char fault[128];
  std::snprintf(fault, sizeof fault, "が小さすぎます。\n検討する潮位が %d を超えます。",
                MAX_SWEEP_LEVELS);
  refuse_sweep_pitch(fault);
}

void start_run(DriverRun& run) {
  steps().load_environment_settings();
  steps().read_condition_file();
  steps().read_block_file();
  steps().read_check_point_file();
  steps().check_blocks_in_use();
  g_wall_crest_level = g_crest_level_input;
  steps().save_restore_conditions(SAVE_CONDITIONS);
  steps().read_option_files();
  if (g_earth_pressure_source != 0) steps().read_given_earth_pressures();
  stamp_run_date_time();
  check_sweep_pitch();
  steps().allocate_work_areas();
  allocate_records(run.bearing_pair, 2, "支持力計算のエリアを確保できません(main)");
  set_case_titles_and_prefix();
  steps().find_wall_base_level();
  g_l_block_used = block_kind_in_use(BLOCK_L_SHAPED);
  g_caisson_used = block_kind_in_use(BLOCK_CAISSON);
  g_recession_pass = 0;
  steps().set_surcharge_flags();  // the L.W.L. columns, for the input report
  steps().write_input_report();
  run.result_tables_append = 0;
  g_report_chapter = 2;
  g_saved_rwl = g_rwl;
}

// ---- One case -------------------------------------------------------------

// Progress captions are drawn in the ordinary/seismic pass only.
void show_step(CasePass pass, int step) {
  if (pass == CasePass::OrdinarySeismic) steps().show_progress(step);
}

// The design data as read, the residual water level of the case and the
// surcharge that acts in it.
void prepare_case_conditions(CasePass pass) {
  steps().save_restore_conditions(RESTORE_CONDITIONS);
  if (pass == CasePass::OrdinarySeismic && g_tide_index == 1) g_rwl = g_hwl;
  if (pass == CasePass::WaveRecession) steps().set_recession_rwl();
  steps().set_surcharge_flags();
  steps().build_wall_surcharge_segments();
}

// The calculation steps of a case, from the earth pressure to the diagrams
// of the bearing step. A section number is used by each step that wrote its
// page list.
void run_case_steps(CasePass pass, BearingResult* bearing_pair) {
  steps().run_earth_pressure_pass();
  advance_section();
  if (pass == CasePass::WaveRecession) {
    steps().run_recession_wave_pass();
    advance_section();
  } else if (g_dynamic_water_enabled == 1 && g_seismic_case == 1) {
    g_dynamic_water_level_index = g_tide_index == 0 ? LWL_INDEX : HWL_INDEX;
    steps().run_dynamic_water_pass();
    advance_section();
  }
  show_step(pass, PROGRESS_WALL_WEIGHT);
  steps().run_wall_weight_pass();
  advance_section();
  show_step(pass, PROGRESS_OTHER_FORCES);
  if (steps().compute_wall_loads() == 0) advance_section();
  if (pass == CasePass::OrdinarySeismic && steps().write_surcharge_report() == 0)
    advance_section();
  show_step(pass, PROGRESS_STABILITY);
  steps().write_stability_report();
  advance_section();
  show_step(pass, PROGRESS_BEARING);
  const int bearing = steps().run_bearing_pass(bearing_pair);
  advance_section();
  show_step(pass, PROGRESS_FORCE_SUMMARY);
  steps().write_force_summary_diagram();
  if (bearing != -1) {
    show_step(pass, PROGRESS_GROUND_REACTION);
    steps().write_ground_reaction_diagram(bearing_pair);
  }
}

void write_result_tables(DriverRun& run) {
  steps().write_result_csv(run.result_tables_append, run.bearing_pair.get());
  steps().write_base_reaction_csv(run.result_tables_append, run.bearing_pair.get());
}

// After a computed case of the ordinary/seismic or the wave-recession pass:
// the result tables exist, and the next case takes the next chapter.
void close_computed_case(DriverRun& run) {
  run.result_tables_append = 1;
  ++g_report_chapter;
}

// ---- Tide sweep -----------------------------------------------------------

// Number of trial records of a sweep with `step` (tide_sweep_capacity); 0
// when there is no sweep.
int sweep_trial_capacity(double step) {
  const double capacity = tide_sweep_capacity(step);
  if (capacity > INT_MAX) fail_with_error_box(SWEEP_TRIALS_FAILURE);
  return static_cast<int>(capacity);
}

// The residual water level of a sweep level.
double sweep_rwl(double level) {
  const double head = g_sweep_saved_hwl - level;
  const double rwl = g_sweep_rwl_rule == 3 ? level + 2.0 * head / 3.0 : level + head / 3.0;
  return round_to_unit(rwl, 0.001, ROUND_NEAREST_EVEN);
}

void run_sweep_case(DriverRun& run) {
  steps().clear_bearing_results(run.bearing_pair.get());
  g_report_section = 1;
  steps().show_progress(PROGRESS_SWEEP_CASE);
  prepare_case_conditions(CasePass::TideSweep);
  run_case_steps(CasePass::TideSweep, run.bearing_pair.get());
  steps().write_condition_diagram();
  ++g_report_chapter;
}

// Steps L.W.L. up to H.W.L.; at each level the ordinary and the seismic
// condition are computed (whatever the case flags say) into one trial record.
void run_tide_sweep(DriverRun& run) {
  const int sweep_enabled = g_sweep_enabled;
  const double step = g_sweep_step;
  // The step of a sweep that is switched off is never looked at.
  if (sweep_enabled != 1) return;
  const int capacity = sweep_trial_capacity(step);
  if (capacity == 0) return;

  allocate_records(g_sweep_trials, static_cast<std::size_t>(capacity), SWEEP_TRIALS_FAILURE);

  int case_flags[2][2];
  for (int t = 0; t < 2; ++t)
    for (int s = 0; s < 2; ++s) case_flags[t][s] = g_case_flags[t][s];
  g_sweep_saved_hwl = g_hwl;
  g_sweep_saved_lwl = g_lwl;
  g_tide_index = 0;
  g_case_flags[0][0] = 1;
  g_case_flags[0][1] = 1;
  g_case_flags[1][0] = 0;
  g_case_flags[1][1] = 0;
  g_sweep_level = g_lwl;

  int k = 0;
  while (k < capacity) {
    if (g_sweep_level > g_hwl) g_sweep_level = g_hwl;
    steps().clear_case_work_areas();
    g_hwl = g_sweep_saved_hwl;
    g_lwl = g_sweep_level;
    g_rwl = sweep_rwl(g_sweep_level);
    for (int condition = 0; condition <= 1; ++condition) {
      g_seismic_case = condition;
      run_sweep_case(run);
      steps().capture_sweep_trial(g_sweep_trials[k], run.bearing_pair.get());
    }
    ++k;
    if (std::fabs(g_sweep_level - g_hwl) < LEVEL_TOLERANCE) break;
    g_sweep_level += step;
  }

  steps().write_sweep_trial_tables(k);
  g_sweep_trial_count = k;
  steps().write_sweep_graph();
  announce_end(SWEEP_END_MESSAGE);

  g_hwl = g_sweep_saved_hwl;
  g_lwl = g_sweep_saved_lwl;
  g_rwl = g_saved_rwl;
  for (int t = 0; t < 2; ++t)
    for (int s = 0; s < 2; ++s) g_case_flags[t][s] = case_flags[t][s];
}

// ---- Ordinary/seismic pass ------------------------------------------------

void run_ordinary_seismic_case(DriverRun& run) {
  BearingResult* bearing_pair = run.bearing_pair.get();
  g_report_section = 1;
  prepare_case_conditions(CasePass::OrdinarySeismic);
  steps().show_progress(PROGRESS_CASE_START);
  steps().show_progress(PROGRESS_EARTH_PRESSURE);
  run_case_steps(CasePass::OrdinarySeismic, bearing_pair);
  write_result_tables(run);
  steps().write_condition_diagram();
  if (g_l_block_used == 1 && g_tide_index == 0)
    steps().collect_l_block_pressures(g_seismic_case, bearing_pair);
  if (g_caisson_used == 1 && g_tide_index == 0) steps().capture_caisson_bearing(bearing_pair);
}

// L.W.L. then H.W.L., each ordinary then seismic, as the case flags say. The
// force totals are cleared once per tide: a seismic case keeps the weight
// and buoyancy sums of its ordinary case.
void run_ordinary_seismic_pass(DriverRun& run) {
  steps().reset_case_results();
  g_report_chapter = 2;
  for (int tide = 0; tide < 2; ++tide) {
    g_tide_index = tide;
    steps().clear_case_work_areas();
    for (int condition = 0; condition <= 1; ++condition) {
      g_seismic_case = condition;
      steps().clear_bearing_results(run.bearing_pair.get());
      if (g_case_flags[tide][condition] != 1) continue;
      run_ordinary_seismic_case(run);
      close_computed_case(run);
      steps().capture_ordinary_seismic_case(run.bearing_pair.get());
    }
  }
  g_tide_index = TIDE_INDEX_AFTER_PASSES;
  steps().write_deep_mixing_file();
  steps().write_caisson_detail_file();
  announce_end(ORDINARY_SEISMIC_END_MESSAGE);
}

// ---- Wave-recession pass --------------------------------------------------

void prepare_recession_pass(DriverRun& run) {
  g_rwl = g_saved_rwl;
  steps().clear_case_work_areas();
  g_seismic_case = 0;
  g_recession_pass = 1;
  run.recession_l_block_collected = 0;
}

void run_recession_case(DriverRun& run) {
  BearingResult* bearing_pair = run.bearing_pair.get();
  prepare_case_conditions(CasePass::WaveRecession);
  run_case_steps(CasePass::WaveRecession, bearing_pair);
  write_result_tables(run);
  if (run.recession_l_block_collected == 0 && g_l_block_used == 1) {
    steps().collect_l_block_pressures(RECESSION_L_BLOCK_SLOT, bearing_pair);
    run.recession_l_block_collected = 1;
  }
}

// The design tides 0 to 2 of the wave-recession check, when it is on. The
// run ends here with the L-shaped-block side file and the result summary
// (in that order without the pass, the other way round after it).
void run_recession_pass(DriverRun& run) {
  if (g_recession_conditions.enabled != 1) {
    if (g_l_block_used == 1) steps().write_l_block_file();
    steps().write_result_summary_drawing();
    return;
  }
  for (int slot = 0; slot < COMPUTED_RECESSION_TIDES; ++slot) {
    g_recession_case = slot;
    g_report_section = 1;
    steps().clear_bearing_results(run.bearing_pair.get());
    steps().clear_case_work_areas();
    if (g_recession_conditions.tide_enabled[slot] != 1) continue;
    run_recession_case(run);
    close_computed_case(run);
    steps().capture_recession_case(run.bearing_pair.get());
  }
  steps().write_result_summary_drawing();
  if (g_l_block_used == 1) steps().write_l_block_file();
  announce_end(RECESSION_END_MESSAGE);
}

}  // namespace

int run_calculation() {
  DriverRun run;
  start_run(run);
  run_tide_sweep(run);
  run_ordinary_seismic_pass(run);
  prepare_recession_pass(run);
  run_recession_pass(run);
  return 0;
}
