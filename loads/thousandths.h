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

// A value that rounds to 0 from below keeps its sign (-0.0) and would print
// as "-0.000": it is given as 0.
inline double zero_without_sign(double value) { return value == 0.0 ? 0.0 : value; }
