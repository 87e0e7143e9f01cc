#include "earth_pressure/given_intensities.h"

#include <cmath>

#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "model/rounding.h"
#include "run/work_areas.h"

namespace {

// The given intensity at `level` on the segments of `given`, looking below
// the level (the top end of a layer) or above it (its bottom end).
double given_intensity_at(const EarthPressureInput& given, double level, int layer_end) {
  const double tolerance = EQUALITY_TOLERANCE;
  for (int g = 0; g < MAX_GIVEN_SEGMENTS; ++g) {
    const double top = given.level[g][0];
    const double bottom = given.level[g][1];
    if (!(top - bottom >= tolerance)) continue;  // a segment without height holds nothing
    const bool holds = layer_end == LAYER_TOP
                           ? top > level - tolerance && bottom < level - tolerance
                           : top > level + tolerance && bottom < level + tolerance;
    if (!holds) continue;
    const double at_top = given.intensity[g][0];
    const double at_bottom = given.intensity[g][1];
    if (std::fabs(top - level) < tolerance) return at_top;
    if (std::fabs(level - bottom) < tolerance) return at_bottom;
    return round_to_unit(at_top + (at_bottom - at_top) * (top - level) / (top - bottom), 0.001,
                         ROUND_NEAREST_EVEN);
  }
  return 0.0;
}

}  // namespace

void place_given_intensities(int case_index) {
  for (int i = 0; i < g_check_point_count; ++i) {
    const CheckPoint& point = g_check_points[i];
    const EarthPressureInput& given = g_dap_store[case_index][i];
    EarthPressureWork& work = g_earth_pressure_work[i];
    for (int k = 0; k < pressure_layer_count(point); ++k)
      for (int e = LAYER_TOP; e <= LAYER_BOTTOM; ++e)
        work.intensity[k][e] = given_intensity_at(given, layer_end_level(point, k, e), e);
  }
}
