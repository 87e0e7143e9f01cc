#pragma once

#include "model/check_points.h"

// The soil layers along a check point's earth-pressure points: layer k lies
// between point k (its top end) and point k + 1 (its bottom end) and uses
// soil layer k of the check point's backfill soil.

inline constexpr int LAYER_TOP = 0;
inline constexpr int LAYER_BOTTOM = 1;

// π as the earth-pressure formulas take it.
inline constexpr double PI = 3.141592653589793;

inline double degrees_to_radians(double degrees) { return degrees * PI / 180.0; }
inline double radians_to_degrees(double radians) { return radians * 180.0 / PI; }

// Number of layers of the point list: one less than the points, 0 for fewer
// than two points.
int pressure_layer_count(const CheckPoint& point);

// A layer has thickness when the levels of its two points differ by
// EQUALITY_TOLERANCE or more; otherwise it is degenerate (a ledge of a
// stepped wall back) and contributes nothing.
bool layer_has_thickness(const CheckPoint& point, int layer);

// Number of layers with thickness.
int count_layers_with_thickness(const CheckPoint& point);

// The lowest layer with thickness (its rows close a page's table); -1 when
// there is none.
int last_layer_with_thickness(const CheckPoint& point);

// δ of `layer` in the case under way: the seismic value in a seismic case,
// else the ordinary one (degrees).
double case_wall_friction(const CheckPoint& point, int layer);

// Level of the earth-pressure point at the end `end` (LAYER_TOP or
// LAYER_BOTTOM) of `layer`.
inline double layer_end_level(const CheckPoint& point, int layer, int end) {
  return point.pressure_point_level[layer + end];
}
