#include "loads/wall_loads.h"

#include "loads/wall_surcharge_loads.h"
#include "model/design_model.h"

// Stand-in until the totals of this step are built: only the surcharge on
// the wall of every check point is computed (the surcharge report reads it);
// it answers as when the case has no other force.

int compute_wall_loads() {
  for (int c = 0; c < g_check_point_count; ++c) compute_wall_surcharge_loads(c);
  return -1;
}
