#include "trial_wedge/trial_wedge_program.h"

#include <cstdio>

#include "model/status_word.h"
#include "platform/process_exit.h"
#include "platform/progress_window.h"
#include "trial_wedge/trial_wedge_input.h"
#include "trial_wedge/trial_wedge_report.h"
#include "trial_wedge/trial_wedge_results.h"
#include "trial_wedge/wedge_search.h"

namespace {

// Ends the run when no failure line met the ground: without a wedge there is
// no earth pressure, and the 0 the search leaves would be written as the
// pressure on a wall with soil behind it.
void require_failure_line_on_ground() {
  if (g_ground_trial_count > 0) return;
  const int last_angle = trial_angle_limit(g_trial_wedge_input.wall_angle) - 1;
  char text[512];
  std::snprintf(text, sizeof text,
                "KUSABI.DAT の 11～30 行目の地表面と交わるすべり線がありません。\n"
                "すべり角 ω %d～%d 度のすべり線がどれも地表面に達しないため、"
                "土圧が計算できません。",
                FIRST_TRIAL_ANGLE, last_angle);
  fail_with_error_box(text);
}

}  // namespace

void run_trial_wedge() {
  reset_wedge_search();
  read_trial_wedge_input();
  run_wedge_search();
  require_failure_line_on_ground();
  write_trial_wedge_results();
  write_trial_wedge_report();
}

void trial_wedge_win_main() {
  set_status_word_use(STATUS_WORD_NEVER_WRITTEN);
  create_progress_window("深層混合", false);
  run_trial_wedge();
  end_process(0);
}
