#include "model/outline_cut.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

struct CutCase {
  const char* label;
  Points outline;
  double level;
  Points above;
  Points below;
};

// The trapezoid (0,0), (0,3), (2,3), (3,0) placed at origin (5.0, −0.4):
// (5,−0.4), (5,2.6), (7,2.6), (8,−0.4). Its sloping edge from (7,2.6) to
// (8,−0.4) reaches level y at x = 7 + (2.6 − y)/3.
const Points TRAPEZOID = {{5.0, -0.4}, {5.0, 2.6}, {7.0, 2.6}, {8.0, -0.4}};
// The same trapezoid shifted by +150 m, beyond x = 100 m.
const Points SHIFTED = {{155.0, -0.4}, {155.0, 2.6}, {157.0, 2.6}, {158.0, -0.4}};
// A U open upward, clockwise: two legs 1 m wide on a 1 m base, 4 m wide.
const Points U_SHAPE = {{0, 0}, {0, 4}, {1, 4}, {1, 1}, {3, 1}, {3, 4}, {4, 4}, {4, 0}};

const CutCase CUT_CASES[] = {
    // Level 0.6: the left edge crosses at (5, 0.6), the sloping edge at
    // x = 7 + 2/3 = 7.6667. Above: vertex 0 is below; edge 0-1 gives the
    // crossing, then (5,2.6), (7,2.6); edge 2-3 gives its crossing, (8,−0.4)
    // is below; the closing edge is horizontal. Below: (5,−0.4), crossing,
    // crossing, (8,−0.4).
    {"trapezoid at 0.6", TRAPEZOID, 0.6,
     {{5.0, 0.6}, {5.0, 2.6}, {7.0, 2.6}, {7.0 + 2.0 / 3.0, 0.6}},
     {{5.0, -0.4}, {5.0, 0.6}, {7.0 + 2.0 / 3.0, 0.6}, {8.0, -0.4}}},
    // Level through the top vertices: each lies in both parts, and the edges
    // that end there repeat them as crossing points; the horizontal top edge
    // gives no crossing.
    {"through the top vertices", TRAPEZOID, 2.6,
     {{5.0, 2.6}, {5.0, 2.6}, {7.0, 2.6}, {7.0, 2.6}},
     {{5.0, -0.4}, {5.0, 2.6}, {5.0, 2.6}, {7.0, 2.6}, {7.0, 2.6}, {8.0, -0.4}}},
    // Level on the bottom edge: the bottom vertices are in both parts.
    {"on the bottom edge", TRAPEZOID, -0.4,
     {{5.0, -0.4}, {5.0, -0.4}, {5.0, 2.6}, {7.0, 2.6}, {8.0, -0.4}, {8.0, -0.4}},
     {{5.0, -0.4}, {5.0, -0.4}, {8.0, -0.4}, {8.0, -0.4}}},
    {"wholly below the level", TRAPEZOID, 3.0, {}, TRAPEZOID},
    {"wholly above the level", TRAPEZOID, -1.0, TRAPEZOID, {}},
    // Beyond ±100 m the cutting line still reaches the outline.
    {"shifted by 150 m", SHIFTED, 0.6,
     {{155.0, 0.6}, {155.0, 2.6}, {157.0, 2.6}, {157.0 + 2.0 / 3.0, 0.6}},
     {{155.0, -0.4}, {155.0, 0.6}, {157.0 + 2.0 / 3.0, 0.6}, {158.0, -0.4}}},
    // Level 2 through both legs: the part above is the two leg tops joined
    // along the level (from (1,2) to (3,2) and back from (4,2) to (0,2)); the
    // part below is the U up to level 2.
    {"U open upward", U_SHAPE, 2.0,
     {{0, 2}, {0, 4}, {1, 4}, {1, 2}, {3, 2}, {3, 4}, {4, 4}, {4, 2}},
     {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 2}, {4, 2}, {4, 0}}},
};

void expect_points(const OutlinePart& part, const Points& expected) {
  ASSERT_EQ(part.point_count(), static_cast<int>(expected.size()));
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(part.x[k], expected[k].first, 1e-9);
    EXPECT_NEAR(part.y[k], expected[k].second, 1e-9);
  }
}

TEST(OutlineCut, PartsTheOutlineAtTheLevelInItsOwnOrder) {
  for (const CutCase& c : CUT_CASES) {
    SCOPED_TRACE(c.label);
    std::vector<double> x;
    std::vector<double> y;
    for (const auto& [px, py] : c.outline) {
      x.push_back(px);
      y.push_back(py);
    }
    OutlinePart above;
    OutlinePart below;
    above.x = {99.0};  // an older content is replaced
    above.y = {99.0};
    cut_outline_at_level(x.data(), y.data(), static_cast<int>(x.size()), c.level, &above, &below);
    {
      SCOPED_TRACE("above");
      expect_points(above, c.above);
    }
    {
      SCOPED_TRACE("below");
      expect_points(below, c.below);
    }
  }
}

TEST(OutlineCut, AnEmptyOutlineHasNoParts) {
  OutlinePart above;
  OutlinePart below;
  cut_outline_at_level(nullptr, nullptr, 0, 0.0, &above, &below);
  EXPECT_EQ(above.point_count(), 0);
  EXPECT_EQ(below.point_count(), 0);
}

}  // namespace
