/*
 * Rounds a value to decimals on its magnitude, then restores the sign.
 */
#include "trial_wedge/decimal_rounding.h"

#include <cmath>

#include "model/rounding.h"

double round_to_decimals(double value, double decimals) {
  if (value == 0.0) return 0.0;
  double scale = std::pow(10.0, decimals);
  // E.g. -2.0005 at 3 decimals: 2000.5 rounds to the even 2000, giving -2.000.
  double magnitude = round_magnitude_nearest_even(std::fabs(value) * scale) / scale;
  if (magnitude == 0.0) return 0.0;
  return value < 0.0 ? -magnitude : magnitude;
}
