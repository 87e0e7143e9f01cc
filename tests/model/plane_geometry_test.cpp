#include "model/plane_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double UNTOUCHED = 777.0;

// ---- products ------------------------------------------------------------

TEST(CrossAndDotProductTest, FollowTheVectorsFromFirstToSecondPoint) {
  // (1,0) x (0,1) = 1; the other way round -1.
  EXPECT_EQ(compute_cross_product(0, 0, 1, 0, 0, 0, 0, 1), 1.0);
  EXPECT_EQ(compute_cross_product(0, 0, 0, 1, 0, 0, 1, 0), -1.0);
  // P1->P2 = (3,4) from (1,1) to (4,5); P3->P4 = (2,-1): 3*(-1) - 4*2 = -11.
  EXPECT_EQ(compute_cross_product(1, 1, 4, 5, 2, 2, 4, 1), -11.0);
  // Dot of (3,4) and (2,-1): 6 - 4 = 2.
  EXPECT_EQ(compute_dot_product(1, 1, 4, 5, 2, 2, 4, 1), 2.0);
}

// ---- intersect_segments ----------------------------------------------------

struct IntersectionCase {
  const char* name;
  double x1, y1, x2, y2, x3, y3, x4, y4;
  int status;
  double x, y;  // expected point (unused for -1)
};

// Points worked out from the lines; every expected point is exact in binary.
const IntersectionCase INTERSECTION_CASES[] = {
    // t = u = 0.25; a tie takes segment 1: 0.75*0 + 0.25*4 = 1.
    {"crossing inside both", 0, 0, 4, 0, 1, -1, 1, 3, 0, 1, 0},
    // t = 3/9 and u = -3/-9: equal parameters take segment 1, whose y is
    // (1-t)*0 + t*0 = 0 exactly; taken from segment 2 it would be
    // (1-u)*(-1) + u*2 = -1.1e-16.
    {"tie taken from segment 1", 0, 0, 3, 0, 1, -1, 1, 2, 0, 1, 0},
    // Shared end point (2,2): t = 1, u = 0.
    {"shared end point", 0, 0, 2, 2, 2, 2, 4, 0, 0, 2, 2},
    // Lines meet at (2,0): t = 2 (beyond P2), u = 0.5.
    {"outside segment 1 only", 0, 0, 1, 0, 2, -1, 2, 1, 1, 2, 0},
    // Lines meet at (1,0): t = 0.25, u = -0.5 (before P3).
    {"outside segment 2 only", 0, 0, 4, 0, 1, 1, 1, 3, 2, 1, 0},
    // Lines meet at (3,0): t = 3, u = -1.
    {"outside both", 0, 0, 1, 0, 3, 1, 3, 2, 3, 3, 0},
    {"parallel", 0, 0, 1, 1, 0, 1, 1, 2, -1, 0, 0},
    {"collinear", 0, 0, 1, 0, 2, 0, 3, 0, -1, 0, 0},
    {"one segment a point", 0, 0, 1, 1, 2, 2, 2, 2, -1, 0, 0},
};

TEST(IntersectSegmentsTest, StatusAndPointForEveryKindOfCrossing) {
  for (const IntersectionCase& c : INTERSECTION_CASES) {
    SCOPED_TRACE(c.name);
    double x = UNTOUCHED;
    double y = UNTOUCHED;
    int status = intersect_segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4,
                                    c.y4, &x, &y);
    EXPECT_EQ(status, c.status);
    if (c.status == -1) {
      EXPECT_EQ(x, UNTOUCHED);
      EXPECT_EQ(y, UNTOUCHED);
    } else {
      EXPECT_DOUBLE_EQ(x, c.x);
      EXPECT_DOUBLE_EQ(y, c.y);
    }
  }
}

// The edge from (0,0) to (0.1,0.7) meets the water line y = 3 from (-1,3)
// to (3,3) at t = 30/7 along the edge and u = 5/14 along the water line.
// Taken from the edge, (1-t)*0 + t*0.7 rounds to 2.9999999999999996; taken
// from the water line, whose parameter is the smaller, the level is exactly
// 3. Whichever segment is given first, the point comes from the one with
// the smaller parameter.
TEST(IntersectSegmentsTest, PointIsTakenFromTheSegmentWithTheSmallerParameter) {
  double x = UNTOUCHED, y = UNTOUCHED;
  EXPECT_EQ(intersect_segments(0, 0, 0.1, 0.7, -1, 3, 3, 3, &x, &y), 1);
  EXPECT_EQ(y, 3.0);
  EXPECT_NEAR(x, 3.0 / 7.0, 1e-15);

  x = y = UNTOUCHED;
  EXPECT_EQ(intersect_segments(-1, 3, 3, 3, 0, 0, 0.1, 0.7, &x, &y), 2);
  EXPECT_EQ(y, 3.0);
  EXPECT_NEAR(x, 3.0 / 7.0, 1e-15);
}

// ---- compute_polygon_area_centroid ----------------------------------------

struct AreaResult {
  double area;
  double centre_x = UNTOUCHED;
  double centre_y = UNTOUCHED;
  std::vector<double> terms;
  double absolute_sum = UNTOUCHED;
};

AreaResult area_of(const std::vector<double>& x, const std::vector<double>& y) {
  AreaResult r;
  r.terms.assign(x.size() + 1, UNTOUCHED);
  r.area = compute_polygon_area_centroid(x.data(), y.data(),
                                         static_cast<int>(x.size()), &r.centre_x,
                                         &r.centre_y, r.terms.data(), &r.absolute_sum);
  return r;
}

TEST(PolygonAreaTest, SquareCounterClockwiseAndClockwise) {
  // Square of side 2. Terms (x[i-1] - x[i+1]) * y[i]:
  // counter-clockwise (0,0),(2,0),(2,2),(0,2): 0, 0, (2-0)*2 = 4, (2-0)*2 = 4.
  AreaResult ccw = area_of({0, 2, 2, 0}, {0, 0, 2, 2});
  EXPECT_EQ(ccw.area, 4.0);
  EXPECT_EQ(ccw.absolute_sum, 8.0);
  EXPECT_EQ(ccw.terms[0], 0.0);
  EXPECT_EQ(ccw.terms[1], 0.0);
  EXPECT_EQ(ccw.terms[2], 4.0);
  EXPECT_EQ(ccw.terms[3], 4.0);
  EXPECT_EQ(ccw.terms[4], UNTOUCHED);  // nothing beyond n written
  EXPECT_EQ(ccw.centre_x, 1.0);
  EXPECT_EQ(ccw.centre_y, 1.0);

  // The same square clockwise (0,0),(0,2),(2,2),(2,0): the vertex (0,2) now
  // has (0-2)*2 = -4 and (2,2) has (0-2)*2 = -4: same area, opposite signs.
  AreaResult cw = area_of({0, 0, 2, 2}, {0, 2, 2, 0});
  EXPECT_EQ(cw.area, 4.0);
  EXPECT_EQ(cw.absolute_sum, 8.0);
  EXPECT_EQ(cw.terms[0], 0.0);
  EXPECT_EQ(cw.terms[1], -4.0);
  EXPECT_EQ(cw.terms[2], -4.0);
  EXPECT_EQ(cw.terms[3], 0.0);
}

TEST(PolygonAreaTest, CentreIsTheVertexMeanNotTheCentroid) {
  // Triangle (0,0),(4,0),(0,3): area 6; vertex mean (4/3, 1), which for a
  // triangle is also its centroid.
  AreaResult triangle = area_of({0, 4, 0}, {0, 0, 3});
  EXPECT_EQ(triangle.area, 6.0);
  EXPECT_DOUBLE_EQ(triangle.centre_x, 4.0 / 3.0);
  EXPECT_EQ(triangle.centre_y, 1.0);

  // Trapezoid (0,0),(0,4),(6,4),(6,1), clockwise. Terms: 0, (0-6)*4 = -24,
  // (0-6)*4 = -24, (6-0)*1 = 6; |S| = 42, area 21. The vertex mean is
  // (12/4, 9/4) = (3, 2.25); the true centroid would be (60/21, 47/21) =
  // (2.8571, 2.2381): the band y = x/6 .. 4 over x = 0 .. 6 has
  // ∫x(4 - x/6)dx = 72 - 12 = 60 and ∫(16 - x²/36)/2 dx = (96 - 2)/2 = 47.
  AreaResult trapezoid = area_of({0, 0, 6, 6}, {0, 4, 4, 1});
  EXPECT_EQ(trapezoid.area, 21.0);
  EXPECT_EQ(trapezoid.absolute_sum, 42.0);
  EXPECT_EQ(trapezoid.centre_x, 3.0);
  EXPECT_EQ(trapezoid.centre_y, 2.25);
}

TEST(PolygonAreaTest, ZeroAreaAndTooFewVertices) {
  // All vertices on one line: area 0 and the centre stays 0.
  AreaResult line = area_of({0, 1, 2}, {0, 1, 2});
  EXPECT_EQ(line.area, 0.0);
  EXPECT_EQ(line.centre_x, 0.0);
  EXPECT_EQ(line.centre_y, 0.0);
  EXPECT_EQ(line.absolute_sum, 0.0);

  // Two vertices: area 0, centre 0, terms and absolute sum not written.
  AreaResult two = area_of({0, 5}, {0, 5});
  EXPECT_EQ(two.area, 0.0);
  EXPECT_EQ(two.centre_x, 0.0);
  EXPECT_EQ(two.centre_y, 0.0);
  EXPECT_EQ(two.terms[0], UNTOUCHED);
  EXPECT_EQ(two.terms[1], UNTOUCHED);
  EXPECT_EQ(two.absolute_sum, UNTOUCHED);
}

// ---- average_distinct_points -------------------------------------------------

struct MeanCase {
  const char* name;
  std::vector<double> x, y;
  double mean_x, mean_y;
};

TEST(AverageDistinctPointsTest, LeavesOutVerticesInsideHorizontalRuns) {
  std::vector<double> long_top_x, long_top_y;
  // 148 vertices along the top y = 1 (x = 0 .. 147), then (147,0), (0,0):
  // only the two top ends and the two bottom corners count.
  for (int i = 0; i <= 147; ++i) {
    long_top_x.push_back(i);
    long_top_y.push_back(1.0);
  }
  long_top_x.insert(long_top_x.end(), {147, 0});
  long_top_y.insert(long_top_y.end(), {0, 0});

  const MeanCase cases[] = {
      // (2,2) lies inside the top run: mean of the corners (8/4, 4/4).
      {"vertex inside the top edge", {0, 0, 2, 4, 4}, {0, 2, 2, 2, 0}, 2.0, 1.0},
      // A vertex inside a vertical edge stays: x (0+0+0+4+4)/5, y (0+1+2+2+0)/5.
      {"vertex inside a vertical edge", {0, 0, 0, 4, 4}, {0, 1, 2, 2, 0}, 1.6, 1.0},
      // Levels within 0.0001 are equal: (2, 2.00005) is left out.
      {"level within the tolerance", {0, 0, 2, 4, 4}, {0, 2, 2.00005, 2, 0}, 2.0, 1.0},
      // 0.0002 apart is a different level: all five count.
      {"level beyond the tolerance", {0, 0, 2, 4, 4}, {0, 2, 2.0002, 2, 0}, 2.0,
       (0 + 2 + 2.0002 + 2 + 0) / 5.0},
      // Every vertex on one level: none would remain, the plain mean is taken.
      {"all on one level", {0, 2, 4}, {1, 1, 1}, 2.0, 1.0},
      // 150 vertices: (0 + 147 + 147 + 0)/4, (1 + 1 + 0 + 0)/4.
      {"more vertices than a fixed table would hold", long_top_x, long_top_y, 73.5, 0.5},
  };
  for (const MeanCase& c : cases) {
    SCOPED_TRACE(c.name);
    double mean_x = UNTOUCHED, mean_y = UNTOUCHED;
    EXPECT_EQ(average_distinct_points(c.x.data(), c.y.data(),
                                      static_cast<int>(c.x.size()), &mean_x, &mean_y),
              0);
    EXPECT_DOUBLE_EQ(mean_x, c.mean_x);
    EXPECT_DOUBLE_EQ(mean_y, c.mean_y);
  }
}

// ---- point operations ------------------------------------------------------

TEST(PointOperationsTest, ProjectionOntoALine) {
  double x = UNTOUCHED, y = UNTOUCHED;
  // g = ((4,0).(1,3)) / 16 = 0.25: foot (1,0) within the segment.
  EXPECT_EQ(project_point_on_line(0, 0, 4, 0, 1, 3, &x, &y), 0);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 0.0);
  // g = 20 / 16 = 1.25: foot (5,0) beyond P2.
  EXPECT_EQ(project_point_on_line(0, 0, 4, 0, 5, 2, &x, &y), 1);
  EXPECT_EQ(x, 5.0);
  EXPECT_EQ(y, 0.0);
  // g = -4 / 16: foot (-1,0) before P1.
  EXPECT_EQ(project_point_on_line(0, 0, 4, 0, -1, 7, &x, &y), 1);
  EXPECT_EQ(x, -1.0);

  x = y = UNTOUCHED;
  EXPECT_EQ(project_point_on_line(2, 2, 2, 2, 1, 3, &x, &y), -1);
  EXPECT_EQ(x, UNTOUCHED);
  EXPECT_EQ(y, UNTOUCHED);
}

TEST(PointOperationsTest, ExtensionAndOffsetOfASegment) {
  double x = UNTOUCHED, y = UNTOUCHED;
  // |(0,0)(3,4)| = 5; e = 5 gives f = 2: (6,8).
  EXPECT_EQ(extend_segment_point(0, 0, 3, 4, 5, &x, &y), 0);
  EXPECT_EQ(x, 6.0);
  EXPECT_EQ(y, 8.0);
  // e = -2.5 gives f = 0.5: the midpoint.
  EXPECT_EQ(extend_segment_point(0, 0, 3, 4, -2.5, &x, &y), 0);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(y, 2.0);

  // Offset from P2 = (4,0) by e/L * (y1 - y2, x2 - x1) = 2/4 * (0, 4):
  // (4,2), to the left of the direction to the right.
  EXPECT_EQ(offset_segment_point(0, 0, 4, 0, 2, &x, &y), 0);
  EXPECT_EQ(x, 4.0);
  EXPECT_EQ(y, 2.0);
  EXPECT_EQ(offset_segment_point(0, 0, 4, 0, -2, &x, &y), 0);
  EXPECT_EQ(y, -2.0);

  x = y = UNTOUCHED;
  EXPECT_EQ(extend_segment_point(1, 1, 1, 1, 5, &x, &y), -1);
  EXPECT_EQ(offset_segment_point(1, 1, 1, 1, 5, &x, &y), -1);
  EXPECT_EQ(x, UNTOUCHED);
  EXPECT_EQ(y, UNTOUCHED);
}

TEST(PointOperationsTest, SignedDistanceFromALine) {
  // cross((4,0), (1,3)) / 4 = 12 / 4.
  EXPECT_EQ(point_line_distance(0, 0, 4, 0, 1, 3), 3.0);
  EXPECT_EQ(point_line_distance(0, 0, 4, 0, 1, -3), -3.0);
  // Degenerate line: the plain distance from P1, |(3,4)| = 5.
  EXPECT_EQ(point_line_distance(1, 1, 1, 1, 4, 5), 5.0);
}

struct RotationCase {
  const char* what;
  double x, y, cx, cy, c, s, k, ox, oy;
  double expected_x, expected_y;
};

TEST(PointOperationsTest, RotationScaleAndShift) {
  const RotationCase cases[] = {
      // c 1, s 0, k 1: only the shift, (5,7) - (1,2) + (10,20).
      {"shift only", 5, 7, 1, 2, 1, 0, 1, 10, 20, 14, 25},
      // Half turn about (2050,3250): (2*2050 - 100, 2*3250 - 300).
      {"half turn", 100, 300, 2050, 3250, -1, 0, 1, 2050, 3250, 4000, 6200},
      // c 0, s 1: x' = (y - cy), y' = -(x - cx); (3,0) about (1,0) -> (0,-2).
      {"quarter turn", 3, 0, 1, 0, 0, 1, 1, 0, 0, 0, -2},
      // c 0, s -1, k 2, (4,1) about (0,0) moved to (1,1):
      // x' = (4*0 + 1*(-1))*2 + 1 = -1, y' = (1*0 - 4*(-1))*2 + 1 = 9.
      {"quarter turn back, scaled", 4, 1, 0, 0, 0, -1, 2, 1, 1, -1, 9},
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(c.what);
    double x = UNTOUCHED, y = UNTOUCHED;
    EXPECT_EQ(rotate_point(c.x, c.y, c.cx, c.cy, c.c, c.s, c.k, c.ox, c.oy, &x, &y), 0);
    EXPECT_EQ(x, c.expected_x);
    EXPECT_EQ(y, c.expected_y);
  }
}

}  // namespace
