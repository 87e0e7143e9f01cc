#pragma once

#include "model/model_limits.h"

// Groups of dimension-line points.
inline constexpr int DIMENSION_UPPER = 0;        // 上部用 (x positions)
inline constexpr int DIMENSION_LOWER = 1;        // 下部用 (x positions)
inline constexpr int DIMENSION_RIGHT_INNER = 2;  // 右側用(内側) (levels)
inline constexpr int DIMENSION_RIGHT_OUTER = 3;  // 右側用(外側) (levels)
inline constexpr int DIMENSION_ELEVATION = 4;    // 標高用

// The construction points of the dimension lines 寸法線用構成点.
struct DimensionPoints {
  int count[DIMENSION_POINT_GROUPS];
  double x[DIMENSION_POINT_GROUPS][MAX_DIMENSION_POINTS];
  double y[DIMENSION_POINT_GROUPS][MAX_DIMENSION_POINTS];
};
