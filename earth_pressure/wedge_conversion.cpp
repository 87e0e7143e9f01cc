#include "earth_pressure/wedge_conversion.h"

#include <cmath>

#include "earth_pressure/embankment_wedge.h"
#include "earth_pressure/point_surcharge.h"
#include "earth_pressure/pressure_layers.h"
#include "earth_pressure/wedge_top.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "run/case_globals.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"

namespace {

constexpr int EMBANKMENT_SHAPE = 1;

// What the two variants of the conversion do differently.
struct ConversionVariant {
  // How the partial-zone conversion traces the failure line.
  FailureLineTrace trace;
  // Without a partial zone at the check point, ω is its point surcharge.
  bool uniform_without_partial_zones;
  // A top end below the first layer takes the value of the layer above.
  bool top_end_from_layer_above;
};

constexpr ConversionVariant ORDINARY_VARIANT{{false, false}, true, false};
constexpr ConversionVariant SEISMIC_ITERATION_VARIANT{{true, true}, false, true};

// The load of every zone of the case, active or not, on the wedge top.
double load_on_wedge_top(double x0, double xw) {
  const SurchargeZones& zones = g_surcharge_zones;
  const int column = surcharge_case_column();
  double load = 0.0;
  for (int z = 0; z < SURCHARGE_ZONES; ++z)
    load += zones.intensity[z][column] * loaded_length(zones.start_x[z], zones.end_x[z], x0, xw);
  return load;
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
    *omega = surcharge_from_layer_above(check_point, layer, surcharge_over_top_point);
    *emergence_x = 0.0;
    return;
  }
  const double x0 = g_check_points[check_point].pressure_point_x[0];
  const double xw = trace_failure_line(check_point, p, variant.trace);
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
    convert_embankment_on_wedge(check_point, layer, end, variant.trace.angles_in_radians, omega,
                                emergence_x);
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
