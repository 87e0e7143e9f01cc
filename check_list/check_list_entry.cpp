/*
 * Creates the program's window, writes the whole check list, then ends the run with status 0.
 */
#include "check_list/check_list_entry.h"

#include "check_list/check_list_driver.h"
#include "model/status_word.h"
#include "platform/progress_window.h"

void check_list_win_main() {
  create_progress_window("重力式", false);
  run_check_list();
  write_status_and_exit(0);
}
