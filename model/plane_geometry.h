#pragma once

// Plane geometry on points given as pairs of doubles (x to the right, y
// upward, in metres wherever the callers use them). The one shared set of
// geometry routines of the system: the calculator, the block-division
// drawing program and the trial-wedge program all use these.
//
// Every routine is a pure function of its arguments: results come back
// through output parameters and an integer status, or as a double. On a
// status of -1 the output parameters are left as they were.

// A cross product, a squared length or a length below this is degenerate.
inline constexpr double GEOMETRY_EPSILON = 1e-10;
// Two levels or coordinates within this are equal.
inline constexpr double EQUALITY_TOLERANCE = 0.0001;

// Neighbours of vertex i of a polygon of n vertices, taken cyclically: the
// predecessor of vertex 0 is vertex n - 1, the successor of vertex n - 1 is
// vertex 0.
inline int previous_vertex(int i, int n) { return (i == 0) ? n - 1 : i - 1; }
inline int next_vertex(int i, int n) { return (i == n - 1) ? 0 : i + 1; }

// Cross product of the vectors P1->P2 and P3->P4:
// (x2 - x1)(y4 - y3) - (y2 - y1)(x4 - x3).
double compute_cross_product(double x1, double y1, double x2, double y2,
                             double x3, double y3, double x4, double y4);

// Dot product of the vectors P1->P2 and P3->P4:
// (x2 - x1)(x4 - x3) + (y2 - y1)(y4 - y3).
double compute_dot_product(double x1, double y1, double x2, double y2,
                           double x3, double y3, double x4, double y4);

// Where the line through P1, P2 (segment 1) meets the line through P3, P4
// (segment 2). Returns -1 when the lines are parallel or coincide (outputs
// untouched); otherwise the crossing goes to (*x, *y) and the status is
// 1 when it lies outside segment 1, plus 2 when it lies outside segment 2
// (the end points count as inside: 0 means on both closed segments).
// The point is computed on the segment whose parameter has the smaller
// magnitude; a tie takes segment 1.
int intersect_segments(double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4,
                       double* x, double* y);

// How a crossing point is computed from its parameter t on segment 1 (or u
// on segment 2): the two forms differ in the last bits, which decide a
// crossing that is rounded afterwards.
enum CrossingPointForm {
  WEIGHTED_ENDS,    // (1 - t) P1 + t P2
  START_PLUS_STEP,  // P1 + t (P2 - P1)
};

// `intersect_segments` with the point computed in the given form.
int intersect_segments_as(CrossingPointForm form, double x1, double y1,
                          double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x, double* y);

// Area of the polygon of n vertices x[], y[] (closed implicitly), with its
// per-vertex terms terms[i] = (x[i-1] - x[i+1]) * y[i] (neighbours cyclic)
// and the absolute value of their sum (twice the area; the sum itself is
// positive for a counter-clockwise polygon). The centre outputs receive the
// plain mean of the vertices, not the centroid of the area; they are 0 when
// the area is 0. With fewer than 3 vertices the result and the centre are 0
// and neither the terms nor the absolute sum are written.
double compute_polygon_area_centroid(const double x[], const double y[], int n,
                                     double* centre_x, double* centre_y,
                                     double terms[], double* absolute_sum);

// Mean of the vertices of a polygon, leaving out every vertex that lies
// inside a horizontal run (its level equals that of both neighbours within
// EQUALITY_TOLERANCE, neighbours cyclic). When every vertex lies at one
// level none would remain: the mean of all vertices is taken instead.
// With no vertex at all the means are 0. Returns 0.
int average_distinct_points(const double x[], const double y[], int n,
                            double* mean_x, double* mean_y);

// Foot of the perpendicular from P onto the line through P1, P2. Returns -1
// for a degenerate line (squared length below GEOMETRY_EPSILON), 1 when the
// foot lies outside the segment, 0 when within it.
int project_point_on_line(double x1, double y1, double x2, double y2,
                          double px, double py, double* x, double* y);

// The point on the line through P1, P2 at distance |P1P2| + e from P1
// (beyond P2 by e for e > 0). Returns -1 for a degenerate segment, else 0.
int extend_segment_point(double x1, double y1, double x2, double y2, double e,
                         double* x, double* y);

// The point at distance e from P2 on the perpendicular to P1P2, on the left
// of the direction P1->P2 for e > 0. Returns -1 for a degenerate segment,
// else 0.
int offset_segment_point(double x1, double y1, double x2, double y2, double e,
                         double* x, double* y);

// Turns, scales and shifts the point (x, y): turned about (cx, cy) by the
// angle whose cosine is c and sine is s, scaled by k, and moved so that the
// centre lands on (ox, oy):
//   x' = ((x - cx) c + (y - cy) s) k + ox
//   y' = ((y - cy) c - (x - cx) s) k + oy
// On paper (y growing downward) a positive angle turns counter-clockwise as
// seen on the sheet. Returns 0.
int rotate_point(double x, double y, double cx, double cy, double c, double s,
                 double k, double ox, double oy, double* turned_x,
                 double* turned_y);

// Signed distance of P from the line through P1, P2, positive on the left
// of the direction P1->P2; for a degenerate line the distance |P - P1|.
double point_line_distance(double x1, double y1, double x2, double y2,
                           double px, double py);
