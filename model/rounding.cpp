#include "model/rounding.h"

#include <cassert>
#include <cmath>

namespace {

// From this magnitude on every double is a whole number, so a quotient of
// it or more is already a whole step.
constexpr double FIRST_WHOLE_ONLY_QUOTIENT = 4503599627370496.0;  // 2^52

// Decided by the last digit of floor(10q + 0.001), that is the first decimal.
double round_quotient_by_first_decimal(double q) {
  double n = std::floor(q + 0.001);
  double t = std::floor(10.0 * q + 0.001);
  double digit = std::fmod(t, 10.0);
  if (digit == 5.0) return (std::fmod(n, 2.0) == 0.0) ? n : n + 1.0;
  if (digit > 5.0) return n + 1.0;
  return n;
}

double round_quotient_last_digit(double q) {
  if (std::fmod(10.0 * q + 0.001, 1.0) > 0.001) return std::floor(q + 0.501);
  return round_quotient_by_first_decimal(q);
}

}  // namespace

double round_magnitude_nearest_even(double q) {
  if (q == 0.0) return 0.0;
  // Infinity, NaN and magnitudes that are already whole come back as they
  // are: the exponent below is never taken of a value out of int's range.
  if (!(q < FIRST_WHOLE_ONLY_QUOTIENT)) return q;
  int k = static_cast<int>(std::log10(q));  // truncated toward zero
  double epsilon = 1.0 / std::pow(10.0, 15 - k);
  double n = std::floor(q + epsilon);
  double d = q - n;
  if (d > 0.4999 && d < 0.5001) {
    // Parity taken on the double itself, exact for every whole quotient,
    // also for those of 2^31 and more.
    bool even = std::fmod(n, 2.0) == 0.0;
    return even ? n : n + 1.0;
  }
  return std::floor(q + 0.5 + epsilon);
}

double round_to_unit(double value, double unit, int mode) {
  if (mode == ROUND_UNCHANGED) return value;
  assert(unit > 0.0);
  double q = value / unit;
  // A value that is not finite, or whose quotient is already whole, comes
  // back as it is: nothing is ever converted to an integer out of its range.
  if (!(std::fabs(q) < FIRST_WHOLE_ONLY_QUOTIENT)) return value;
  double sign = 1.0;
  if (q < 0.0) {
    sign = -1.0;
    q = -q;
  }
  double result;
  switch (mode) {
    case ROUND_NEAREST_EVEN: result = round_magnitude_nearest_even(q); break;
    case ROUND_DOWN: result = std::floor(q + 0.001); break;
    case ROUND_UP: result = std::floor(q - 0.001) + 1.0; break;
    case ROUND_LAST_DIGIT: result = round_quotient_last_digit(q); break;
    default: result = round_quotient_by_first_decimal(q); break;
  }
  return (result * sign) * unit;
}
