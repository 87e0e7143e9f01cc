#include "earth_pressure/wedge_conversion.h"

#include <cmath>

#include "earth_pressure/point_surcharge.h"
#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "run/case_globals.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"

namespace {

constexpr int EMBANKMENT_SHAPE = 1;

// A failure angle below this (in its unit) is a vertical failure line.
constexpr double VERTICAL_FAILURE_ANGLE = 0.0001;

// What the two variants of the conversion do differently.
struct ConversionVariant {
  // The failure angles of the work record are radians, else degrees.
  bool angles_in_radians;
  // The trace climbs the rounded layer heights, else the level differences.
  bool traces_rounded_heights;
  // Without a partial zone at the check point, ω is its point surcharge.
  bool uniform_without_partial_zones;
  // A top end below the first layer takes the value of the layer above.
  bool top_end_from_layer_above;
};

constexpr ConversionVariant ORDINARY_VARIANT{false, false, true, false};
constexpr ConversionVariant SEISMIC_ITERATION_VARIANT{true, true, false, true};

// x where the failure line from earth-pressure point p reaches the level of
// point 0: each layer above p with thickness and a failure angle ζ at its
// bottom end adds its height / tan ζ.
double trace_failure_line(int check_point, int p, const ConversionVariant& variant) {
  const CheckPoint& point = g_check_points[check_point];
  const EarthPressureWork& work = g_earth_pressure_work[check_point];
  double xw = point.pressure_point_x[p];
  for (int m = p - 1; m >= 0; --m) {
    const double zeta = work.failure_angle[m][LAYER_BOTTOM];
    if (!layer_has_thickness(point, m) || std::fabs(zeta) < VERTICAL_FAILURE_ANGLE) continue;
    const double height = variant.traces_rounded_heights
                              ? work.height[m]
                              : point.pressure_point_level[m] - point.pressure_point_level[m + 1];
    const double angle = variant.angles_in_radians ? zeta : degrees_to_radians(zeta);
    xw = xw + height / std::tan(angle);
  }
  return xw;
}

// Where a zone end lies against the wedge top [x0, xw].
enum WedgeSide { BEFORE_WEDGE = 1, ON_WEDGE = 2, BEYOND_WEDGE = 3 };

WedgeSide wedge_side(double x, double x0, double xw) {
  if (x < x0) return BEFORE_WEDGE;
  if (x <= xw) return ON_WEDGE;
  return BEYOND_WEDGE;
}

// Length of [start, end] on the wedge top [x0, xw].
double loaded_length(double start, double end, double x0, double xw) {
  const WedgeSide from = wedge_side(start, x0, xw);
  const WedgeSide to = wedge_side(end, x0, xw);
  if (from == BEFORE_WEDGE && to == ON_WEDGE) return end - x0;
  if (from == BEFORE_WEDGE && to == BEYOND_WEDGE) return xw - x0;
  if (from == ON_WEDGE && to == ON_WEDGE) return end - start;
  if (from == ON_WEDGE && to == BEYOND_WEDGE) return xw - start;
  return 0.0;
}

// The load of every zone of the case, active or not, on the wedge top.
double load_on_wedge_top(double x0, double xw) {
  const SurchargeZones& zones = g_surcharge_zones;
  const int column = surcharge_case_column();
  double load = 0.0;
  for (int z = 0; z < SURCHARGE_ZONES; ++z)
    load += zones.intensity[z][column] * loaded_length(zones.start_x[z], zones.end_x[z], x0, xw);
  return load;
}

// The bottom value of the nearest layer with thickness above `layer`; the
// surcharge over the top point when every layer above is a ledge.
double surcharge_from_layer_above(int check_point, int layer) {
  const CheckPoint& point = g_check_points[check_point];
  for (int m = layer - 1; m >= 0; --m)
    if (layer_has_thickness(point, m))
      return g_earth_pressure_work[check_point].surcharge[m][LAYER_BOTTOM];
  return surcharge_over_top_point(check_point);
}

void convert_partial_zones(int check_point, int layer, int end,
                           const ConversionVariant& variant, double* omega,
                           double* emergence_x) {
  if (variant.uniform_without_partial_zones && g_partial_surcharge_count == 0) {
    *omega = g_point_surcharge;
    *emergence_x = 0.0;
    return;
  }
  const int p = layer + end;
  if (p == 0) {
    *omega = surcharge_over_top_point(check_point);
    return;
  }
  if (variant.top_end_from_layer_above && end == LAYER_TOP) {
    *omega = surcharge_from_layer_above(check_point, layer);
    *emergence_x = 0.0;
    return;
  }
  const double x0 = g_check_points[check_point].pressure_point_x[0];
  const double xw = trace_failure_line(check_point, p, variant);
  if (xw < x0) {
    *omega = 0.0;
    *emergence_x = 0.0;
    return;
  }
  const double load = load_on_wedge_top(x0, xw);
  *omega = std::fabs(xw - x0) < EQUALITY_TOLERANCE ? 0.0 : load / (xw - x0);
  *emergence_x = xw;
}

int convert_surcharge(int check_point, int layer, int end, const ConversionVariant& variant,
                      double* omega, double* emergence_x) {
  if (g_embankment_shape_mode == EMBANKMENT_SHAPE) {
    *omega = 0.0;
    *emergence_x = 0.0;
    return 0;
  }
  convert_partial_zones(check_point, layer, end, variant, omega, emergence_x);
  return 0;
}

}  // namespace

int convert_surcharge_on_wedge(int check_point, int layer, int end, double* omega,
                               double* emergence_x) {
  return convert_surcharge(check_point, layer, end, ORDINARY_VARIANT, omega, emergence_x);
}

int convert_surcharge_on_wedge_rad(int check_point, int layer, int end, double* omega,
                                   double* emergence_x) {
  return convert_surcharge(check_point, layer, end, SEISMIC_ITERATION_VARIANT, omega,
                           emergence_x);
}
