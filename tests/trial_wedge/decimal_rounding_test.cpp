/*
 * Checks round_to_decimals against worked cases: fractions near one half go to the even neighbour,
 * other fractions go to the nearest, zero results come out as +0, and a small seismic angle rounds
 * to three decimals.
 */
#include "trial_wedge/decimal_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct RoundingCase {
  double value;
  double decimals;
  double expected;
  const char* why;
};

TEST(RoundToDecimalsTest, HalvesGoToTheEvenNeighbourWithinTheWindow) {
  const RoundingCase cases[] = {
      {2.5, 0, 2.0, "2.5: a half, 2 is even"},
      {3.5, 0, 4.0, "3.5: a half, 3 is odd"},
      {0.00125, 3, 0.001, "1.25 thousandths: fraction 0.25, floor(1.75) = 1"},
      {2.34995, 3, 2.35, "2349.95: fraction 0.95, floor(2350.45) = 2350"},
      {-1.0005, 3, -1.0, "1000.5: a half, 1000 is even, sign restored"},
      {1.2346, 3, 1.235, "1234.6: fraction 0.6, floor(1235.1) = 1235"},
      {1.00050005, 3, 1.0, "1000.50005: fraction 0.50005 inside 0.4999..0.5001, 1000 even"},
      {1.00150005, 3, 1.002, "1001.50005: inside the window, 1001 odd -> 1002"},
      {1.0006, 3, 1.001, "1000.6: fraction 0.6 outside the window -> 1001"},
      {27.84425, 3, 27.844, "27844.25: fraction 0.25 -> 27844"},
      {-23.8665, 6, -23.8665, "already on the 6th decimal"},
  };
  for (const RoundingCase& c : cases) {
    // SCOPED_TRACE attaches the case's explanation to any failure in this loop body, naming the
    // case that failed.
    SCOPED_TRACE(c.why);
    // EXPECT_DOUBLE_EQ allows four units in the last place, so a result such as 2350/1000 need not
    // equal the literal 2.35 bit for bit.
    EXPECT_DOUBLE_EQ(round_to_decimals(c.value, c.decimals), c.expected);
  }
}

// Zero, and a value that rounds to zero, give +0: "-0.000000" never prints.
TEST(RoundToDecimalsTest, ZeroResultIsPositiveZero) {
  const double values[] = {0.0, -0.0, -0.0004, -1e-9};
  for (double value : values) {
    double rounded = round_to_decimals(value, 3);
    // -0.0 == 0.0 is true, so the sign is checked separately with signbit.
    EXPECT_EQ(rounded, 0.0);
    EXPECT_FALSE(std::signbit(rounded)) << value;
    char printed[32];
    // %lf prints six decimals, and a -0.0 would print as "-0.000000".
    std::snprintf(printed, sizeof printed, "%lf", rounded);
    EXPECT_EQ(std::string(printed), "0.000000");
  }
}

// θ of Kh 0.0002: atan(0.0002) = 0.000199999997 rad = 0.0114591557 degrees,
// to 3 decimals 0.011 (11.459 thousandths: fraction 0.459 -> 11).
TEST(RoundToDecimalsTest, SeismicAngleOfASmallCoefficient) {
  double degrees = std::atan(0.0002) * 180.0 / 3.141592653589793;
  EXPECT_DOUBLE_EQ(round_to_decimals(degrees, 3), 0.011);
}

}  // namespace
