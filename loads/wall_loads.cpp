/*
 * Runs each check point's load steps in turn, then returns the other-forces report's result: 0
 * when written, -1 when the case has none.
 */
#include "loads/wall_loads.h"

#include "loads/base_width.h"
#include "loads/force_totals.h"
#include "loads/other_forces_report.h"
#include "loads/wall_surcharge_loads.h"
#include "model/design_model.h"

int compute_wall_loads() {
  for (int c = 0; c < g_check_point_count; ++c) {
    compute_base_width(c);
    compute_wall_surcharge_loads(c);
    apply_buoyancy_sign(c);
    compute_other_forces_and_totals(c);
  }
  return write_other_forces_report();
}
