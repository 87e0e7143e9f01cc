#include "calc/main_entry.h"

#include "calc/calculation_driver.h"
#include "model/status_word.h"
#include "platform/progress_window.h"

void run_main_calculator() {
  create_progress_window("重力式", true);
  run_calculation();
  write_status_and_exit(0);
}
