#include "diagrams/section_mapping.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct PaperUnitsCase {
  double value;
  int expected;
};

// Truncation toward zero, the bound of +-1e9 for data far off the sheet, and
// values that are not numbers or infinite, which must never be converted to
// an int as they stand.
TEST(TruncatedPaperUnits, TruncatesTowardZeroAndHoldsEveryValueInRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const PaperUnitsCase cases[] = {
      {12.7, 12},        {-12.7, -12},         {-0.9, 0},
      {2e9, 1000000000}, {-2e9, -1000000000},  {inf, 1000000000},
      {-inf, -1000000000}, {nan, 0},
  };
  for (const PaperUnitsCase& c : cases) {
    EXPECT_EQ(truncated_paper_units(c.value), c.expected) << c.value;
  }
}

// A zero scale that turns an infinite position into NaN maps to the origin.
TEST(TruncatedPaperUnits, MappingOfANotANumberPositionStaysAtTheOrigin) {
  const SectionMapping mapping{3800, 3205, -1.0, -12.0, 0.0};
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(mapped_paper_y(mapping, inf), 3205);  // (inf + 1) * 0 is NaN
}

}  // namespace
