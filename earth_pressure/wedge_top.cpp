/*
 * Locates the top of the failure wedge and measures surcharge zones against it. trace_failure_line
 * climbs from one earth-pressure point and adds up horizontal offsets to find the emergence x.
 * wedge_side classifies a zone end against [x0, x_end], and loaded_length and zone_loads_wedge_top
 * both rest on it.
 */
#include "earth_pressure/wedge_top.h"

#include <cmath>

#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "run/work_areas.h"

namespace {

// A failure angle below this (in its unit) is a vertical failure line.
constexpr double VERTICAL_FAILURE_ANGLE = 0.0001;

}  // namespace

double trace_failure_line(int check_point, int p, const FailureLineTrace& trace) {
  const CheckPoint& point = g_check_points[check_point];
  const EarthPressureWork& work = g_earth_pressure_work[check_point];
  double xw = point.pressure_point_x[p];
  // Layers are visited from the one just above point p up to layer 0, so p = 0 returns
  // pressure_point_x[0] unchanged.
  for (int m = p - 1; m >= 0; --m) {
    const double zeta = work.failure_angle[m][LAYER_BOTTOM];
    // Layers without thickness and near-vertical lines add nothing, which also keeps height / tan
    // ζ from being taken at an angle near 0.
    if (!layer_has_thickness(point, m) || std::fabs(zeta) < VERTICAL_FAILURE_ANGLE) continue;
    const double height = trace.rounded_heights
                              ? work.height[m]
                              : point.pressure_point_level[m] - point.pressure_point_level[m + 1];
    const double angle = trace.angles_in_radians ? zeta : degrees_to_radians(zeta);
    // Example: a height of 2.0 at ζ = 45° moves xw by 2.0 / tan 45° = 2.0.
    xw = xw + height / std::tan(angle);
  }
  return xw;
}

WedgeSide wedge_side(double x, double x0, double x_end) {
  if (x < x0) return BEFORE_WEDGE;
  // Both bounds are inclusive: x equal to x0 or to x_end counts as on the wedge.
  if (x <= x_end) return ON_WEDGE;
  return BEYOND_WEDGE;
}

double loaded_length(double start, double end, double x0, double x_end) {
  const WedgeSide from = wedge_side(start, x0, x_end);
  const WedgeSide to = wedge_side(end, x0, x_end);
  // Example: zone [−1, 3] on wedge [0, 5] runs from before to on, giving 3 − 0 = 3.
  if (from == BEFORE_WEDGE && to == ON_WEDGE) return end - x0;
  if (from == BEFORE_WEDGE && to == BEYOND_WEDGE) return x_end - x0;
  if (from == ON_WEDGE && to == ON_WEDGE) return end - start;
  if (from == ON_WEDGE && to == BEYOND_WEDGE) return x_end - start;
  // Every other pairing gives 0, including zones wholly before x0, wholly beyond x_end, or with
  // end below start.
  return 0.0;
}

bool zone_loads_wedge_top(double start, double end, double x0, double x_end) {
  return wedge_side(start, x0, x_end) != BEYOND_WEDGE && wedge_side(end, x0, x_end) != BEFORE_WEDGE;
}
