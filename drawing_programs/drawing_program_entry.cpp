/*
 * Runs a drawing program's start routine inside a hidden progress window, then exits with status
 * 0.
 */
#include "drawing_programs/drawing_program_entry.h"

#include "model/status_word.h"
#include "platform/progress_window.h"

void drawing_win_main(int (*start_routine)()) {
  create_progress_window("重力式", false);
  start_routine();
  write_status_and_exit(0);
}
