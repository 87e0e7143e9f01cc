#include "earth_pressure/pressure_layers.h"

#include <cmath>

#include "model/plane_geometry.h"

int pressure_layer_count(const CheckPoint& point) {
  return point.pressure_point_count >= 2 ? point.pressure_point_count - 1 : 0;
}

bool layer_has_thickness(const CheckPoint& point, int layer) {
  return std::fabs(point.pressure_point_level[layer] -
                   point.pressure_point_level[layer + 1]) >= EQUALITY_TOLERANCE;
}
