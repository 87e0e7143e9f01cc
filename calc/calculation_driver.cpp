#include "calc/calculation_driver.h"

#include "model/environment_settings.h"

int run_calculation() {
  load_environment_settings();
  return 0;
}
