#include "calc/main_entry.h"

#include "calc/calculation_driver.h"
#include "diagrams/conversion_diagrams.h"
#include "diagrams/dynamic_water_diagram.h"
#include "diagrams/wave_pressure_diagram.h"
#include "model/status_word.h"
#include "platform/progress_window.h"
#include "run/conversion_diagram_writers.h"
#include "run/step_diagrams.h"

void run_main_calculator() {
  create_progress_window("重力式", true);
  // The earth-pressure pass draws the conversion diagrams of the diagram step.
  g_conversion_diagram_writers = {write_surcharge_diagram, write_embankment_diagram};
  // The load steps draw the dynamic water and wave pressure.
  g_dynamic_water_drawing = write_dynamic_water_diagram;
  g_wave_pressure_drawing = write_wave_pressure_diagram;
  run_calculation();
  write_status_and_exit(0);
}
