/*
 * Writes the search's outcome twice: kusabi.ans, with the critical wedge one value a line, and the
 * CSV table of the input and every trial row. Both are read only from the input and the
 * wedge-search globals, so they must follow run_wedge_search.
 */
#include "trial_wedge/trial_wedge_results.h"

#include <cstdio>

#include "model/output_file.h"
#include "model/status_word.h"
#include "platform/data_files.h"
#include "trial_wedge/trial_wedge_input.h"
#include "trial_wedge/wedge_search.h"

namespace {

void write_result_file() {
  const CriticalWedge& critical = g_critical_wedge;
  std::FILE* file = create_output_file(RESULT_FILE, "wt");
  std::fprintf(file, "%d\n", critical.omega_max);
  std::fprintf(file, "%lf\n", critical.pa_max);
  std::fprintf(file, "%lf\n", critical.weight);
  std::fprintf(file, "%lf,%lf\n", critical.top_point.x, critical.top_point.y);
  std::fprintf(file, "%lf\n", critical.friction_used);
  std::fclose(file);
}

void write_trial_table() {
  // open_output_file can return null, unlike create_output_file, so the failure is caught here
  // with a message naming the CSV.
  std::FILE* file = open_output_file(TRIAL_TABLE_FILE, "wt");
  if (file == nullptr) fail_with_error_box("[試行くさび結果一覧.CSV]がオープンできません。");

  const TrialWedgeInput& input = g_trial_wedge_input;
  std::fputs("Ｈ(m),Ｂ(m),Ｈw(m),α(度),φ(度),δ(度),θ(度),Ｋh,γ(kN/m3),γ’(kN/m3)\n", file);
  // The δ column is g_last_trial_friction, the last trial's δ, which can differ from the critical
  // wedge's.
  std::fprintf(file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", input.wall_height,
               input.base_width, input.water_height, input.wall_angle,
               input.friction_angle, g_last_trial_friction, g_seismic_angle,
               input.seismic_coefficient, input.unit_weight, input.unit_weight_sub);
  std::fputs("\n", file);
  std::fputs("ω(度),Pa(kN/m),,Ｗ(kN/m),Ｗ1(m2),Ｗ2(m2),ｑ(kN/m)\n", file);
  for (int r = 0; r < g_trial_count; ++r) {
    const TrialRow& row = g_trials[r];
    // Each ω occurs once among the rows, so at most one row is marked. With no critical wedge,
    // omega_max stays 0, below every trial angle, and no row is marked.
    const char* mark = (row.omega == g_critical_wedge.omega_max) ? "※ Max" : "";
    std::fprintf(file, "%d,%lf,%s,%lf,%lf,%lf,%lf\n", row.omega, row.pa, mark,
                 row.weight, row.upper_area, row.lower_area, row.surcharge);
  }
  std::fclose(file);
}

}  // namespace

void write_trial_wedge_results() {
  write_result_file();
  write_trial_table();
}
