#include "trial_wedge/trial_wedge_program.h"

#include "model/status_word.h"
#include "platform/process_exit.h"
#include "platform/progress_window.h"
#include "trial_wedge/trial_wedge_input.h"
#include "trial_wedge/trial_wedge_report.h"
#include "trial_wedge/trial_wedge_results.h"
#include "trial_wedge/wedge_search.h"

void run_trial_wedge() {
  reset_wedge_search();
  read_trial_wedge_input();
  run_wedge_search();
  write_trial_wedge_results();
  write_trial_wedge_report();
}

void trial_wedge_win_main() {
  set_status_word_use(STATUS_WORD_NEVER_WRITTEN);
  create_progress_window("深層混合", false);
  run_trial_wedge();
  end_process(0);
}
