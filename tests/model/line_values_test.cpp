#include "model/line_values.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Targets start at a marker so that a value left unconverted shows.
constexpr double UNSET = -777.0;

struct RealsCase {
  const char* line;
  int converted;
  double a, b, c;
};

TEST(LineValuesTest, RealsStopAtTheFirstValueThatDoesNotConvert) {
  const RealsCase cases[] = {
      {"3.5,-0.5,0.2\n", 3, 3.5, -0.5, 0.2},
      // Surplus values are ignored.
      {"1,2,3,4,5,6,7,8\n", 3, 1, 2, 3},
      {"1.5,abc,0.3\n", 1, 1.5, UNSET, UNSET},
      {"\n", 0, UNSET, UNSET, UNSET},
      {"", 0, UNSET, UNSET, UNSET},
      // Blanks before a value are skipped, a blank before a comma stops.
      {" 1, 2,3\n", 3, 1, 2, 3},
      {"1 ,2,3\n", 1, 1, UNSET, UNSET},
      // Exponent and bare point forms.
      {"1e2,.5,-3.\n", 3, 100, 0.5, -3},
      {"2E-1,+4,1e\n", 3, 0.2, 4, 1},
      // A value missing between commas stops the line.
      {"1,,3\n", 1, 1, UNSET, UNSET},
      // Non-finite texts and values out of range do not convert.
      {"nan,1,1\n", 0, UNSET, UNSET, UNSET},
      {"1,inf,1\n", 1, 1, UNSET, UNSET},
      {"1,2,1e999\n", 2, 1, 2, UNSET},
      // A hexadecimal text converts only its leading "0".
      {"0x10,1,1\n", 1, 0, UNSET, UNSET},
  };
  for (const RealsCase& c : cases) {
    double a = UNSET, b = UNSET, d = UNSET;
    EXPECT_EQ(scan_line_values(c.line, "%lf,%lf,%lf", &a, &b, &d), c.converted) << c.line;
    EXPECT_EQ(a, c.a) << c.line;
    EXPECT_EQ(b, c.b) << c.line;
    EXPECT_EQ(d, c.c) << c.line;
  }
}

TEST(LineValuesTest, IntegersStopAtADecimalPoint) {
  int a = -7, b = -7;
  // "1.5,2" under "%d,%d": 1, then the point does not match the comma.
  EXPECT_EQ(scan_line_values("1.5,2\n", "%d,%d", &a, &b), 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -7);
  EXPECT_EQ(scan_line_values("-12,+3\n", "%d,%d", &a, &b), 2);
  EXPECT_EQ(a, -12);
  EXPECT_EQ(b, 3);
  // 2^32 + 5 keeps its low 32 bits.
  EXPECT_EQ(scan_line_values("4294967301\n", "%d", &a), 1);
  EXPECT_EQ(a, 5);
}

TEST(LineValuesTest, MixedConversionsAndSinglePrecision) {
  double beta = 0, nr = 0;
  int formula = 0;
  EXPECT_EQ(scan_line_values("0.5,1.2,7\n", "%lf,%lf,%d", &beta, &nr, &formula), 3);
  EXPECT_EQ(beta, 0.5);
  EXPECT_EQ(nr, 1.2);
  EXPECT_EQ(formula, 7);
  // A float is converted to single precision directly.
  float f = 0;
  EXPECT_EQ(scan_line_values("0.1\n", "%f", &f), 1);
  EXPECT_EQ(f, 0.1f);
}

TEST(LineValuesTest, ValueBeyondTheRangeOfItsTargetDoesNotConvert) {
  // 1e39 lies beyond the largest float (about 3.4e38) and within a double;
  // 1e400 lies beyond the largest double (about 1.8e308). A value that does
  // not convert stops the line and leaves its target as it was.
  float f = 2.0f;
  double d = 3.0;
  EXPECT_EQ(scan_line_values("1e39,1e39\n", "%f,%lf", &f, &d), 0);
  EXPECT_EQ(f, 2.0f);
  EXPECT_EQ(scan_line_values("1e39,1e400\n", "%lf,%lf", &d, &d), 1);
  EXPECT_EQ(d, 1e39);
}

}  // namespace
