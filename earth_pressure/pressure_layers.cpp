/*
 * Derives the layers of a check point from its earth-pressure point levels and picks the wall
 * friction of the current case.
 */
#include "earth_pressure/pressure_layers.h"

#include <cmath>

#include "model/plane_geometry.h"
#include "run/case_globals.h"

int pressure_layer_count(const CheckPoint& point) {
  // For example, 5 points give 4 layers, while 1 or 0 points give none.
  return point.pressure_point_count >= 2 ? point.pressure_point_count - 1 : 0;
}

bool layer_has_thickness(const CheckPoint& point, int layer) {
  // Reads point layer + 1, so layer must be below pressure_layer_count.
  return std::fabs(point.pressure_point_level[layer] -
                   point.pressure_point_level[layer + 1]) >= EQUALITY_TOLERANCE;
}

int count_layers_with_thickness(const CheckPoint& point) {
  int count = 0;
  for (int i = 0; i < pressure_layer_count(point); ++i)
    if (layer_has_thickness(point, i)) ++count;
  return count;
}

int last_layer_with_thickness(const CheckPoint& point) {
  int last = -1;
  for (int i = 0; i < pressure_layer_count(point); ++i)
    if (layer_has_thickness(point, i)) last = i;
  return last;
}

double case_wall_friction(const CheckPoint& point, int layer) {
  return point.soil.delta[layer][g_seismic_case != 0 ? CONDITION_SEISMIC : CONDITION_ORDINARY];
}
