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

// A magnitude (0 or more) rounded to a whole number, halves to the even
// neighbour: a fraction within 0.0001 of a half counts as a half, and
// ε = 10^(trunc(log10 a) - 15) absorbs the representation error. The
// nearest-even rule of `round_to_unit` and of the decimal rounding of the
// trial-wedge program.
double round_magnitude_nearest_even(double magnitude);

// `unit` must be greater than 0. Modes other than 0, 1, 2, 3 and 9 decide
// by the first decimal of the quotient alone. A value that is not finite,
// or whose quotient is 2^52 or more in magnitude (already whole), comes back
// unchanged in every mode.
double round_to_unit(double value, double unit, int mode);
