#pragma once

#include "model/rounding.h"

// Every weight, lever arm, level and moment of the weight and buoyancy pages
// is rounded to 0.001 (nearest, halves to even) before it is printed or
// used further, so that the totals are sums of the printed values.
inline double round_load(double value) {
  return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN);
}
