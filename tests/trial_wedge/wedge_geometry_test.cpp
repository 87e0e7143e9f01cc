#include "trial_wedge/wedge_geometry.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "trial_wedge/water_level_split.h"

namespace {

constexpr double UNTOUCHED = 777.0;

struct IntersectionCase {
  const char* what;
  double x1, y1, x2, y2, x3, y3, x4, y4;
  int status;
  double x, y;
};

// Segment 1 first, segment 2 second; every point worked out from the two
// lines.
TEST(FindSegmentIntersectionTest, StatusAndPointForEveryKindOfCrossing) {
  const IntersectionCase cases[] = {
      // x-axis 0..4 and the vertical x = 2, -1..1: t = 0.5, u = 0.5.
      {"within both", 0, 0, 4, 0, 2, -1, 2, 1, 0, 2, 0},
      // The two meet at their common end (4,0): t = 1, u = 0, ends count as
      // inside.
      {"ends meeting", 0, 0, 4, 0, 4, 0, 4, 3, 0, 4, 0},
      // x = 6 lies beyond segment 1 (t = 1.5), inside segment 2.
      {"outside segment 1", 0, 0, 4, 0, 6, -1, 6, 1, 1, 6, 0},
      // x = 2 crosses y = 0 below segment 2 (u = -1), inside segment 1.
      {"outside segment 2", 0, 0, 4, 0, 2, 1, 2, 3, 2, 2, 0},
      // Both beyond: t = 1.5 on segment 1, u = -1 on segment 2.
      {"outside both", 0, 0, 4, 0, 6, 1, 6, 3, 3, 6, 0},
  };
  for (const IntersectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    double x = UNTOUCHED, y = UNTOUCHED;
    EXPECT_EQ(find_segment_intersection(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4,
                                        c.y4, &x, &y),
              c.status);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}

// Parallel segments: -1, and the outputs are cleared to (0, 0).
TEST(FindSegmentIntersectionTest, ParallelSegmentsGiveMinusOneAndTheOrigin) {
  double x = UNTOUCHED, y = UNTOUCHED;
  EXPECT_EQ(find_segment_intersection(0, 0, 4, 0, 0, 2, 4, 2, &x, &y), -1);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.0);
}

// The point on segment 1 is P1 + t (P2 - P1): the ground (0.1,0)-(1.1,0)
// met by the vertical x = 0.3 from (0.3,-5) to (0.3,5): t = 0.2 (computed
// as 0.19999999999999998), u = 0.5, so the point comes from segment 1:
// 0.1 + t · 1.0 is the double of 0.3, while (1 - t) · 0.1 + t · 1.1 would
// give 0.30000000000000004. A hit at a rounding boundary depends on it.
TEST(FindSegmentIntersectionTest, PointIsTheStartPlusTTimesTheSegment) {
  double x = UNTOUCHED, y = UNTOUCHED;
  ASSERT_EQ(find_segment_intersection(0.1, 0, 1.1, 0, 0.3, -5, 0.3, 5, &x, &y), 0);
  EXPECT_EQ(x, 0.3);
  EXPECT_EQ(y, 0.0);
}

// The upper part of a wedge 14 m high and 9.092 m wide at the top, cut at
// y = -3.5: (0,0), (9.092,0), (6.819,-3.5), (0,-3.5). Terms
// (x[i-1] - x[i+1]) · y[i]:
//   i 0: (0 - 9.092) · 0 = 0;  i 1: (0 - 6.819) · 0 = 0;
//   i 2: (9.092 - 0) · -3.5 = -31.822;  i 3: (6.819 - 0) · -3.5 = -23.8665;
// sum -55.6885, area 27.84425. Reversed, the terms change sign with the
// order, the area stays.
TEST(RoundedPolygonAreaTest, TermsAndAreaInBothOrders) {
  const double x[] = {0.0, 9.092, 6.819, 0.0};
  const double y[] = {0.0, 0.0, -3.5, -3.5};
  const double expected_terms[] = {0.0, 0.0, -31.822, -23.8665};
  for (int i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(compute_shoelace_term(x, y, 4, i), expected_terms[i]) << i;
  EXPECT_DOUBLE_EQ(compute_rounded_polygon_area(x, y, 4), 27.84425);

  // Reversed: (0,-3.5), (6.819,-3.5), (9.092,0), (0,0):
  //   i 0: (0 - 6.819) · -3.5 = 23.8665;  i 1: (0 - 9.092) · -3.5 = 31.822;
  //   i 2 and i 3 lie at y = 0.
  const double rx[] = {0.0, 6.819, 9.092, 0.0};
  const double ry[] = {-3.5, -3.5, 0.0, 0.0};
  EXPECT_DOUBLE_EQ(compute_shoelace_term(rx, ry, 4, 0), 23.8665);
  EXPECT_DOUBLE_EQ(compute_shoelace_term(rx, ry, 4, 1), 31.822);
  EXPECT_DOUBLE_EQ(compute_rounded_polygon_area(rx, ry, 4), 27.84425);
}

// Terms are rounded to 6 decimals before they are summed: 1.0000004 · 1
// gives 1.0 (fraction 0.4 of a millionth).
TEST(RoundedPolygonAreaTest, TermsRoundedBeforeTheSum) {
  // Right triangle (0,0), (1.0000004,0), (0,1): the only term off the
  // x-axis is i 2: (1.0000004 - 0) · 1, rounded 1.0; area 0.5.
  const double x[] = {0.0, 1.0000004, 0.0};
  const double y[] = {0.0, 0.0, 1.0};
  EXPECT_DOUBLE_EQ(compute_shoelace_term(x, y, 3, 2), 1.0);
  EXPECT_DOUBLE_EQ(compute_rounded_polygon_area(x, y, 3), 0.5);
}

TEST(RoundedPolygonAreaTest, TwoVerticesHaveNoArea) {
  const double x[] = {0.0, 5.0};
  const double y[] = {0.0, 5.0};
  EXPECT_EQ(compute_rounded_polygon_area(x, y, 2), 0.0);
}

// ---- split at the water level ---------------------------------------------

WedgePolygon polygon_of(std::vector<WedgePoint> points) {
  WedgePolygon polygon{};
  for (const WedgePoint& p : points) add_wedge_vertex(&polygon, p.x, p.y);
  return polygon;
}

using Points = std::vector<std::pair<double, double>>;

Points points_of(const WedgePolygon& polygon) {
  Points points;
  for (int i = 0; i < polygon.count; ++i) points.push_back({polygon.x[i], polygon.y[i]});
  return points;
}

struct SplitCase {
  const char* what;
  double level;
  Points upper;
  Points lower;
};

// The wedge (0,0), (4,0), (4,-2), (0,-6) with its corner (4,-2) at, just
// above and just below the water level. The edge (0,-6)-(0,0) always
// crosses the water line (at x 0); the edges that end at the corner cross
// it there, within 0.0001 of the corner, and add nothing.
TEST(WaterLevelSplitTest, CornerNearTheWaterLevel) {
  const WedgePolygon wedge = polygon_of({{0, 0}, {4, 0}, {4, -2}, {0, -6}});
  const SplitCase cases[] = {
      // On the level: the corner joins both parts.
      {"corner on the level", -2.0,
       {{0, 0}, {4, 0}, {4, -2}, {0, -2}},
       {{4, -2}, {0, -6}, {0, -2}}},
      // 0.00005 above: within 0.0001 for the upper part, not within
      // 0.00001 for the lower; the crossing on (4,-2)-(0,-6) lies within
      // 0.0001 of the corner, the one on (0,-6)-(0,0) at y -2.00005 rounds
      // to -2.0.
      {"corner 0.00005 above", -2.00005,
       {{0, 0}, {4, 0}, {4, -2}, {0, -2}},
       {{0, -6}, {0, -2}}},
      // 0.00005 below: below the level for the lower part, within 0.0001
      // for the upper part.
      {"corner 0.00005 below", -1.99995,
       {{0, 0}, {4, 0}, {4, -2}, {0, -2}},
       {{4, -2}, {0, -6}, {0, -2}}},
      // Level -3: the edge (4,-2)-(0,-6) crosses it at (3,-3).
      {"corner above the level", -3.0,
       {{0, 0}, {4, 0}, {4, -2}, {3, -3}, {0, -3}},
       {{3, -3}, {0, -6}, {0, -3}}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.what);
    WedgePolygon upper{}, lower{};
    split_at_water_level(wedge, c.level, &upper, &lower);
    EXPECT_EQ(points_of(upper), c.upper);
    EXPECT_EQ(points_of(lower), c.lower);
  }
}

}  // namespace
