#include "model/line_values.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

namespace {

// Targets start at a marker so that a value left unconverted shows.
constexpr double UNSET = -777.0;

LineScan scan(const char* line, const char* format, ...) {
  std::va_list targets;
  va_start(targets, format);
  const LineScan result = scan_line_values_v(line, format, targets);
  va_end(targets);
  return result;
}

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
    EXPECT_EQ(scan(c.line, "%lf,%lf,%lf", &a, &b, &d).converted, c.converted) << c.line;
    EXPECT_EQ(a, c.a) << c.line;
    EXPECT_EQ(b, c.b) << c.line;
    EXPECT_EQ(d, c.c) << c.line;
  }
}

TEST(LineValuesTest, IntegersStopAtADecimalPoint) {
  int a = -7, b = -7;
  // "1.5,2" under "%d,%d": 1, then the point does not match the comma.
  EXPECT_EQ(scan("1.5,2\n", "%d,%d", &a, &b).converted, 1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -7);
  EXPECT_EQ(scan("-12,+3\n", "%d,%d", &a, &b).converted, 2);
  EXPECT_EQ(a, -12);
  EXPECT_EQ(b, 3);
  // 2^32 + 5 lies outside the 32-bit range: it does not convert (its low
  // 32 bits would be 5).
  EXPECT_EQ(scan("4294967301\n", "%d", &a).converted, 0);
  EXPECT_EQ(a, -12);
}

TEST(LineValuesTest, MixedConversionsAndSinglePrecision) {
  double beta = 0, nr = 0;
  int formula = 0;
  EXPECT_EQ(scan("0.5,1.2,7\n", "%lf,%lf,%d", &beta, &nr, &formula).converted, 3);
  EXPECT_EQ(beta, 0.5);
  EXPECT_EQ(nr, 1.2);
  EXPECT_EQ(formula, 7);
  // A float is converted to single precision directly.
  float f = 0;
  EXPECT_EQ(scan("0.1\n", "%f", &f).converted, 1);
  EXPECT_EQ(f, 0.1f);
}

struct RangeCase {
  const char* line;
  const char* format;  // three conversions
  int converted;
  int out_of_range_at;  // -1: none out of range
  bool is_real;
};

// Reals up to 1e6 in magnitude and 32-bit integers convert; a number beyond
// either stops the line where it begins and is reported with its position.
TEST(LineValuesTest, ValuesOutsideTheDesignDataRangeStopTheLineAndAreReported) {
  const RangeCase cases[] = {
      {"1000000,-1000000,0.5\n", "%lf,%lf,%lf", 3, -1, false},
      // "1,2," is 4 characters: the third value begins at 4.
      {"1,2,1000000.0000001\n", "%lf,%lf,%lf", 2, 4, true},
      // "2.5," is 4 characters: 1e7 begins at 4 and is not converted.
      {"2.5,1e7,0\n", "%lf,%lf,%lf", 1, 4, true},
      {"1e308,1,1\n", "%lf,%lf,%lf", 0, 0, true},
      {"-1e308,1,1\n", "%lf,%lf,%lf", 0, 0, true},
      // Beyond a double (about 1.8e308) and beyond a float (about 3.4e38).
      {"7,1e400,1\n", "%lf,%lf,%lf", 1, 2, true},
      {"1e39,1,1\n", "%f,%f,%f", 0, 0, true},
      {"2147483647,-2147483648,0\n", "%d,%d,%d", 3, -1, false},
      {"2147483648,0,0\n", "%d,%d,%d", 0, 0, false},
      {"5,-2147483649,0\n", "%d,%d,%d", 1, 2, false},
      // 2^32 + 1: its low 32 bits (1) would pass every count check.
      {"4294967297,0,0\n", "%d,%d,%d", 0, 0, false},
      {"1,2,99999999999999999999999999\n", "%d,%d,%d", 2, 4, false},
      // A value that does not convert is not out of range.
      {"1,abc,1e9\n", "%lf,%lf,%lf", 1, -1, false},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.line);
    double d[3] = {UNSET, UNSET, UNSET};
    float f[3] = {2.0f, 2.0f, 2.0f};
    int n[3] = {-7, -7, -7};
    LineScan result;
    if (c.format[1] == 'l')
      result = scan(c.line, c.format, &d[0], &d[1], &d[2]);
    else if (c.format[1] == 'f')
      result = scan(c.line, c.format, &f[0], &f[1], &f[2]);
    else
      result = scan(c.line, c.format, &n[0], &n[1], &n[2]);
    EXPECT_EQ(result.converted, c.converted);
    EXPECT_EQ(result.out_of_range_at, c.out_of_range_at);
    if (c.out_of_range_at >= 0) {
      EXPECT_EQ(result.out_of_range_is_real, c.is_real);
    }
    // The value out of range and the later ones keep their contents.
    for (int i = c.converted; i < 3; ++i) {
      EXPECT_EQ(d[i], UNSET);
      EXPECT_EQ(f[i], 2.0f);
      EXPECT_EQ(n[i], -7);
    }
  }
}

struct LayoutCase {
  const char* line;
  const char* format;  // at most three conversions, all of one kind
  LineFault fault;
  int fault_value;
  int fault_at;
};

// How a line departs from the layout of its format: the readers that refuse
// a line read out of step name the value at fault and show it from
// `fault_at`.
TEST(LineValuesTest, LineDepartingFromTheLayoutOfItsFormatIsDescribed) {
  const LayoutCase cases[] = {
      {"1,2,3\n", "%lf,%lf,%lf", LineFault::None, 0, -1},
      {"1,2,3 \r\n", "%lf,%lf,%lf", LineFault::None, 0, -1},
      {"7\n", "%d", LineFault::None, 0, -1},
      // Too few values: the line ends, or a comma follows, where one belongs.
      // (`fault_at` is then where the line ends, its line feed passed.)
      {"\n", "%lf", LineFault::MissingValue, 1, 1},
      {"1,2\n", "%lf,%lf,%lf", LineFault::MissingValue, 3, 4},
      {"1,2,\n", "%lf,%lf,%lf", LineFault::MissingValue, 3, 5},
      {"1,,3\n", "%lf,%lf,%lf", LineFault::MissingValue, 2, 2},
      // Too many: "1,2,3" takes 5 characters, the rest begins at its comma.
      {"1,2,3,4\n", "%lf,%lf,%lf", LineFault::SurplusValues, 3, 5},
      {"1,2,3 4\n", "%lf,%lf,%lf", LineFault::SurplusValues, 3, 6},
      {"0.0,-14.0,0.0\n", "%lf", LineFault::SurplusValues, 1, 3},
      // A real where "%d" stands: the integer part converts, the point or
      // exponent runs on (also where a comma or the line end should follow).
      {"30.0\n", "%d", LineFault::RealForInteger, 1, 0},
      {"1.5,2\n", "%d,%d", LineFault::RealForInteger, 1, 0},
      {"4,1e3\n", "%d,%d", LineFault::RealForInteger, 2, 2},
      {".5\n", "%d", LineFault::RealForInteger, 1, 0},
      // No number, or a number with text attached.
      {"1,abc,3\n", "%lf,%lf,%lf", LineFault::NotANumber, 2, 2},
      {"18.O\n", "%lf", LineFault::NotANumber, 1, 0},
      {"0x10,1,1\n", "%lf,%lf,%lf", LineFault::NotANumber, 1, 0},
      {"1;2;3\n", "%lf,%lf,%lf", LineFault::NotANumber, 1, 0},
      {"1 ,2,3\n", "%lf,%lf,%lf", LineFault::NotANumber, 1, 0},
      {"nan\n", "%lf", LineFault::NotANumber, 1, 0},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.line);
    double d[3] = {UNSET, UNSET, UNSET};
    int n[3] = {-7, -7, -7};
    const LineScan result = c.format[1] == 'd' ? scan(c.line, c.format, &n[0], &n[1], &n[2])
                                               : scan(c.line, c.format, &d[0], &d[1], &d[2]);
    EXPECT_EQ(result.layout.fault, c.fault);
    EXPECT_EQ(result.layout.value, c.fault_value);
    EXPECT_EQ(result.layout.at, c.fault_at);
    EXPECT_EQ(result.out_of_range_at, -1);
  }
}

struct MisreadCase {
  const char* line;
  const char* format;  // at most three conversions, all of one kind
  int converted;       // values converted (a number runs as far as it is one)
  LineFault misread;  // None: the line is read as its values
  int value;
  int at;
};

// What a reader of lines that may end early and carry surplus numbers still
// refuses: each kind of value that would be read as another value, with the
// smallest line that shows it, and the forms that are read.
TEST(LineValuesTest, ValueReadAsAnotherValueIsDescribedAndKeptFormsAreNot) {
  const MisreadCase cases[] = {
      // A letter for a digit, in or after a number.
      {"l.0\n", "%lf", 0, LineFault::NotANumber, 1, 0},
      {"3O.0\n", "%lf", 1, LineFault::NotANumber, 1, 0},
      {"18.O\n", "%lf", 1, LineFault::NotANumber, 1, 0},
      {"1x\n", "%lf", 1, LineFault::NotANumber, 1, 0},
      {"1,2x\n", "%lf,%lf", 2, LineFault::NotANumber, 2, 2},
      // A doubled point.
      {"3..5\n", "%lf", 1, LineFault::NotANumber, 1, 0},
      // A point or an exponent where a whole number stands.
      {"2.5\n", "%d", 1, LineFault::RealForInteger, 1, 0},
      {"1e3\n", "%d", 1, LineFault::RealForInteger, 1, 0},
      {"1.5,2\n", "%d,%d", 1, LineFault::RealForInteger, 1, 0},
      // An empty value with a value after it: "1,,3" is 1 at 0, the gap
      // at 2, the 3 at 3.
      {"1,,3\n", "%lf,%lf,%lf", 1, LineFault::ValueAfterGap, 2, 3},
      {",1\n", "%lf,%lf", 0, LineFault::ValueAfterGap, 1, 1},
      {"1, ,3\n", "%lf,%lf,%lf", 1, LineFault::ValueAfterGap, 2, 4},
      // Surplus values: each a number, separated by commas.
      {"1,x\n", "%lf", 1, LineFault::NotANumber, 2, 2},
      {"1,2,3,4x\n", "%d", 1, LineFault::NotANumber, 4, 6},
      {"1,,2\n", "%lf", 1, LineFault::ValueAfterGap, 2, 3},
      {"1 2\n", "%lf", 1, LineFault::NotANumber, 1, 0},
      {"1,2 ,3\n", "%lf", 1, LineFault::NotANumber, 2, 2},
      // Read: a line that ends early (nothing, blanks or empty values after
      // the last value present), surplus numbers of any kind, blanks before
      // a value and at the end, a carriage return.
      {"\n", "%lf,%lf", 0, LineFault::None, 0, -1},
      {"", "%d", 0, LineFault::None, 0, -1},
      {"1\n", "%lf,%lf,%lf", 1, LineFault::None, 0, -1},
      {"1,\n", "%lf,%lf,%lf", 1, LineFault::None, 0, -1},
      {"1,,\n", "%lf,%lf,%lf", 1, LineFault::None, 0, -1},
      {" , \n", "%lf,%lf", 0, LineFault::None, 0, -1},
      {"1,2,3,4.5,-.5,1e3,7.\n", "%d,%d,%d", 3, LineFault::None, 0, -1},
      {"1,2,3,\n", "%lf", 1, LineFault::None, 0, -1},
      {"1,2,1e999\n", "%lf,%lf", 2, LineFault::None, 0, -1},
      {" 1, 2 \r\n", "%lf,%lf", 2, LineFault::None, 0, -1},
  };
  for (const MisreadCase& c : cases) {
    SCOPED_TRACE(c.line);
    double d[3] = {UNSET, UNSET, UNSET};
    int n[3] = {-7, -7, -7};
    const LineScan result = c.format[1] == 'd' ? scan(c.line, c.format, &n[0], &n[1], &n[2])
                                               : scan(c.line, c.format, &d[0], &d[1], &d[2]);
    EXPECT_EQ(result.converted, c.converted);
    EXPECT_EQ(result.misread.fault, c.misread);
    EXPECT_EQ(result.misread.value, c.value);
    EXPECT_EQ(result.misread.at, c.at);
  }
}

}  // namespace
