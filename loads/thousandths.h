#pragma once

#include "model/rounding.h"

// The roundings of the bearing values to 0.001: widths, levels and moments
// to the nearest, the edge reactions up and the allowable capacities down
// (both in magnitude).

inline double nearest_thousandth(double value) {
  return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN);
}

inline double thousandth_up(double value) { return round_to_unit(value, 0.001, ROUND_UP); }

inline double thousandth_down(double value) { return round_to_unit(value, 0.001, ROUND_DOWN); }
