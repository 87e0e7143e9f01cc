#pragma once

// Rounding to a number of decimals, the rounding of every value of the
// trial-wedge program (3 decimals for lengths, areas, loads and angles, 6
// for the terms of a polygon area).

// `value` rounded to `decimals` decimals: its magnitude times 10^decimals is
// rounded to a whole number with halves to the even neighbour (a fraction
// within 0.0001 of a half counts as a half), then divided back and given the
// sign again. A zero result is +0, never -0.
double round_to_decimals(double value, double decimals);
