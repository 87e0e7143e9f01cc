#include "model/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

struct RoundingCase {
  double value;
  double unit;
  int mode;
  const char* format;
  const char* printed;
};

std::string print(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Expected results worked out from the rule: q = value / unit, then the
// mode's rule on |q|, then (result × sign) × unit.
const RoundingCase ROUNDING_CASES[] = {
    // Mode 0: q = 2000.5, d = 0.5 in the tie window, 2000 even -> 2000.
    {2.0005, 0.001, 0, "%1.3f", "2.000"},
    // q = 2001.5, 2001 odd -> 2002; q = 2002.5, 2002 even -> 2002.
    {2.0015, 0.001, 0, "%1.3f", "2.002"},
    {2.0025, 0.001, 0, "%1.3f", "2.002"},
    {-2.0025, 0.001, 0, "%1.3f", "-2.002"},
    // d = 0.49 and 0.51: outside the window, floor(q + 0.5).
    {1.23449, 0.001, 0, "%1.3f", "1.234"},
    {1.23451, 0.001, 0, "%1.3f", "1.235"},
    {0.12345, 0.0001, 0, "%1.4f", "0.1234"},
    // d = 0.49995 and 0.50005 lie within 0.0001 of the half: n = 2 even.
    {2.49995, 1, 0, "%1.0f", "2"},
    {2.50005, 1, 0, "%1.0f", "2"},
    {3.5, 1, 0, "%1.0f", "4"},
    {0.00049, 0.001, 0, "%1.3f", "0.000"},
    {0.0, 0.001, 0, "%1.3f", "0.000"},
    {0.0, 0.1, 0, "%1.1f", "0.0"},
    // q = 12345.49995, within the window, 12345 odd -> 12346.
    {12.34549995, 0.001, 0, "%1.3f", "12.346"},
    // q = -0.1: sign -1, result 0, (0 × -1) × 0.001 = -0.0.
    {-0.0001, 0.001, 0, "%1.3f", "-0.000"},
    // Mode 1: floor(q + 0.001).
    {1.2349, 0.001, 1, "%1.3f", "1.234"},
    {-1.2349, 0.001, 1, "%1.3f", "-1.234"},
    {1.2349995, 0.001, 1, "%1.3f", "1.235"},
    // Mode 2: floor(q - 0.001) + 1.
    {1.2341, 0.001, 2, "%1.3f", "1.235"},
    {1.2340005, 0.001, 2, "%1.3f", "1.234"},
    {-1.2341, 0.001, 2, "%1.3f", "-1.235"},
    {1.234, 0.001, 2, "%1.3f", "1.234"},
    // Mode 9: unchanged.
    {7.3, 1, 9, "%1.1f", "7.3"},
    // Mode 4: the first decimal decides. 2.59: t = 25, digit 5, n = 2 even.
    {2.59, 1, 4, "%1.0f", "2"},
    // 3.51: t = 35, digit 5, n = 3 odd -> 4.
    {3.51, 1, 4, "%1.0f", "4"},
    // 2.7: t = 27, digit 7 -> n + 1 = 3; 2.3: digit 3 -> 2.
    {2.7, 1, 4, "%1.0f", "3"},
    {2.3, 1, 4, "%1.0f", "2"},
    // Mode 3: 2.56: fmod(25.601, 1) = 0.601 > 0.001 -> floor(2.56 + 0.501) = 3.
    {2.56, 1, 3, "%1.0f", "3"},
    // 2.4999: 10q + 0.001 = 25.0 exactly, fmod 0 -> last digit of t = 25 is
    // 5, n = floor(2.4999 + 0.001) = 2 even -> 2 (the first test would give 3).
    {2.4999, 1, 3, "%1.0f", "2"},
};

TEST(RoundToUnit, FollowsTheRuleOfEachMode) {
  for (const RoundingCase& c : ROUNDING_CASES) {
    EXPECT_EQ(print(c.format, round_to_unit(c.value, c.unit, c.mode)), c.printed)
        << "value " << c.value << " unit " << c.unit << " mode " << c.mode;
  }
}

TEST(RoundToUnit, KeepsParityOfQuotientsBeyond32Bits) {
  // Halves of quotients of 2^31 and more still go to the even neighbour:
  // 4294967297 is odd (up), 4294967298 even (stays), 2147483648 even,
  // 2147483649 odd.
  EXPECT_EQ(round_to_unit(4294967297.5, 1, 0), 4294967298.0);
  EXPECT_EQ(round_to_unit(4294967298.5, 1, 0), 4294967298.0);
  EXPECT_EQ(round_to_unit(2147483648.5, 1, 0), 2147483648.0);
  EXPECT_EQ(round_to_unit(2147483649.5, 1, 0), 2147483650.0);
}

TEST(RoundToUnit, ResultIsTheSignedStepCountTimesTheUnit) {
  // -0.7 / 0.1 = -6.999999999999999: sign -1, q rounds to 7 steps, and
  // (7 × -1) × 0.1 = -0.7000000000000001, one unit in the last place away
  // from the literal -0.7 (a result divided by 1 / unit, or the value
  // itself, would be -0.7).
  ASSERT_NE(7.0 * 0.1, 0.7);
  EXPECT_EQ(round_to_unit(-0.7, 0.1, 0), (7.0 * -1.0) * 0.1);
  EXPECT_EQ(round_to_unit(0.7, 0.1, 0), 7.0 * 0.1);
}

// No value can make the rule take the integer part of an infinite or
// too-large quotient: a value that is not finite, or whose quotient is 2^52
// or more (every such double is already whole), comes back as it is, in
// every mode.
TEST(RoundToUnit, NonFiniteValuesAndWholeQuotientsComeBackUnchanged) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    double unit;
  } cases[] = {
      {infinity, 0.001},
      {-infinity, 0.001},
      {1e300, 0.001},                 // q = 1e303
      {-1e300, 0.001},
      {1e308, 0.001},                 // q = inf
      {9007199254740992.0, 1.0},      // q = 2^53
      {-4503599627370496.0, 1.0},     // q = -2^52
  };
  for (int mode : {0, 1, 2, 3, 4}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.value << " unit " << c.unit << " mode " << mode);
      EXPECT_EQ(round_to_unit(c.value, c.unit, mode), c.value);
    }
    EXPECT_TRUE(std::isnan(round_to_unit(std::nan(""), 0.001, mode))) << mode;
  }
}

// The nearest-even rule taken alone (the decimal rounding of the trial-wedge
// program calls it directly) has the same guard.
TEST(RoundMagnitudeNearestEven, NonFiniteAndWholeMagnitudesComeBackUnchanged) {
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(round_magnitude_nearest_even(infinity), infinity);
  EXPECT_EQ(round_magnitude_nearest_even(1e303), 1e303);
  EXPECT_EQ(round_magnitude_nearest_even(4503599627370496.0), 4503599627370496.0);  // 2^52
  EXPECT_TRUE(std::isnan(round_magnitude_nearest_even(std::nan(""))));
  // Below 2^52 the rule still rounds: 2.5 is a half, to the even 2.
  EXPECT_EQ(round_magnitude_nearest_even(2.5), 2.0);
}

}  // namespace
