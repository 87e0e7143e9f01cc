#pragma once

// Rounding a value to a multiple of a unit (the step), the one rule that
// every printed and carried-on value of the calculation passes through.

enum RoundingMode {
  ROUND_NEAREST_EVEN = 0,  // nearest step, halves to the even neighbour
  ROUND_DOWN = 1,          // down in magnitude
  ROUND_UP = 2,            // up in magnitude
  ROUND_LAST_DIGIT = 3,    // decided by the first decimal of the quotient
  ROUND_UNCHANGED = 9,     // the value as it is
};

// `unit` must be greater than 0. Modes other than 0, 1, 2, 3 and 9 decide
// by the first decimal of the quotient alone. A value that is not finite,
// or whose quotient is 2^52 or more in magnitude (already whole), comes back
// unchanged in every mode.
double round_to_unit(double value, double unit, int mode);
