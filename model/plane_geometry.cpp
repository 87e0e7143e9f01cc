/*
 * Implements the shared plane-geometry routines: products, crossings, projections, offsets and
 * polygon measures. A crossing rests on cross products that give its parameter t on segment 1 and
 * u on segment 2, and its status follows from whether each lies in [0, 1]. Each routine that
 * divides by a length or a cross product first compares it with GEOMETRY_EPSILON.
 */
#include "model/plane_geometry.h"

#include <cmath>

namespace {

double segment_length(double x1, double y1, double x2, double y2) {
  double dx = x2 - x1;
  double dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

// End points count as inside: t = 0 or t = 1 gives false, so a crossing at a vertex has status 0.
bool lies_outside_unit_interval(double parameter) {
  return parameter < 0.0 || parameter > 1.0;
}

// The point at parameter t on the segment from (xa, ya) to (xb, yb).
void point_on_segment(CrossingPointForm form, double xa, double ya, double xb,
                      double yb, double t, double* x, double* y) {
  if (form == START_PLUS_STEP) {
    *x = xa + t * (xb - xa);
    *y = ya + t * (yb - ya);
  } else {
    *x = (1.0 - t) * xa + t * xb;
    *y = (1.0 - t) * ya + t * yb;
  }
}

}  // namespace

double compute_cross_product(double x1, double y1, double x2, double y2,
                             double x3, double y3, double x4, double y4) {
  return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

double compute_dot_product(double x1, double y1, double x2, double y2,
                           double x3, double y3, double x4, double y4) {
  return (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3);
}

int intersect_segments(double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4,
                       double* x, double* y) {
  return intersect_segments_as(WEIGHTED_ENDS, x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

int intersect_segments_as(CrossingPointForm form, double x1, double y1,
                          double x2, double y2, double x3, double y3,
                          double x4, double y4, double* x, double* y) {
  double d = compute_cross_product(x1, y1, x2, y2, x3, y3, x4, y4);
  // d is zero for parallel or coincident lines, and leaving here before any output is written
  // keeps the outputs as the caller had them.
  if (std::fabs(d) < GEOMETRY_EPSILON) return -1;

  // t runs along P1->P2, u along P3->P4 (0 at the first end, 1 at the second).
  double t = compute_cross_product(x1, y1, x3, y3, x3, y3, x4, y4) / d;
  // Example: P1 (0,0), P2 (2,0), P3 (1,-1), P4 (1,1) give d = 4, t = 2/4 = 0.5 and u = -2/-4 =
  // 0.5, so the crossing (1,0) has status 0.
  double u = compute_cross_product(x3, y3, x1, y1, x1, y1, x2, y2) /
             compute_cross_product(x3, y3, x4, y4, x1, y1, x2, y2);

  // The parameter nearer to zero loses the least to rounding.
  if (std::fabs(u) >= std::fabs(t)) {
    point_on_segment(form, x1, y1, x2, y2, t, x, y);
  } else {
    point_on_segment(form, x3, y3, x4, y4, u, x, y);
  }

  int status = 0;
  // Example: t = 1.5 with u = 0.5 gives status 1, and both parameters outside gives 3.
  if (lies_outside_unit_interval(t)) status += 1;
  if (lies_outside_unit_interval(u)) status += 2;
  return status;
}

double compute_polygon_area_centroid(const double x[], const double y[], int n,
                                     double* centre_x, double* centre_y,
                                     double terms[], double* absolute_sum) {
  *centre_x = 0.0;
  *centre_y = 0.0;
  if (n < 3) return 0.0;

  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    // Shoelace terms: for the unit square (0,0), (1,0), (1,1), (0,1) they are 0, 0, 1, 1, with sum
    // 2 and area 1.
    terms[i] = (x[previous_vertex(i, n)] - x[next_vertex(i, n)]) * y[i];
    sum += terms[i];
  }
  *absolute_sum = std::fabs(sum);
  double area = std::fabs(sum) / 2.0;

  if (area > 0.0) {
    double sum_x = 0.0;
    double sum_y = 0.0;
    for (int i = 0; i < n; ++i) {
      sum_x += x[i];
      sum_y += y[i];
    }
    *centre_x = sum_x / n;
    *centre_y = sum_y / n;
  }
  return area;
}

int average_distinct_points(const double x[], const double y[], int n,
                            double* mean_x, double* mean_y) {
  double sum_x = 0.0;
  double sum_y = 0.0;
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    // Example: for (0,0), (2,0), (4,0), (4,2) vertex 1 has both neighbours at level 0 and is left
    // out, giving the mean (8/3, 2/3).
    bool inside_horizontal_run =
        std::fabs(y[i] - y[previous_vertex(i, n)]) < EQUALITY_TOLERANCE &&
        std::fabs(y[i] - y[next_vertex(i, n)]) < EQUALITY_TOLERANCE;
    if (inside_horizontal_run) continue;
    sum_x += x[i];
    sum_y += y[i];
    ++kept;
  }

  if (kept == 0) {
    // Every vertex lies at one level: the plain mean of all of them.
    for (int i = 0; i < n; ++i) {
      sum_x += x[i];
      sum_y += y[i];
    }
    kept = n;
  }

  // Only an empty polygon reaches here with kept still 0, and this branch keeps it from dividing
  // by zero.
  if (kept == 0) {
    *mean_x = 0.0;
    *mean_y = 0.0;
  } else {
    *mean_x = sum_x / kept;
    *mean_y = sum_y / kept;
  }
  return 0;
}

int project_point_on_line(double x1, double y1, double x2, double y2,
                          double px, double py, double* x, double* y) {
  double squared_length = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
  if (squared_length < GEOMETRY_EPSILON) return -1;

  // g is the projection of P1->P onto P1->P2 as a fraction of its length: P1 (0,0), P2 (4,0), P
  // (2,3) give g = 8/16 = 0.5 and the foot (2,0).
  double g = compute_dot_product(x1, y1, x2, y2, x1, y1, px, py) / squared_length;
  *x = (1.0 - g) * x1 + g * x2;
  *y = (1.0 - g) * y1 + g * y2;
  return lies_outside_unit_interval(g) ? 1 : 0;
}

int extend_segment_point(double x1, double y1, double x2, double y2, double e,
                         double* x, double* y) {
  double length = segment_length(x1, y1, x2, y2);
  if (length < GEOMETRY_EPSILON) return -1;

  // f scales P1->P2 to the length |P1P2| + e: with length 5 and e = 1, f = 1.2, and a negative e
  // stops short of P2.
  double f = (length + e) / length;
  *x = (1.0 - f) * x1 + f * x2;
  *y = (1.0 - f) * y1 + f * y2;
  return 0;
}

int offset_segment_point(double x1, double y1, double x2, double y2, double e,
                         double* x, double* y) {
  // (y1 - y2, x2 - x1) is P1->P2 turned a quarter turn counter-clockwise, so dividing it by the
  // length and scaling by e sets the distance from P2.
  double length = segment_length(x1, y1, x2, y2);
  if (length < GEOMETRY_EPSILON) return -1;

  *x = x2 + (e / length) * (y1 - y2);
  *y = y2 + (e / length) * (x2 - x1);
  return 0;
}

double point_line_distance(double x1, double y1, double x2, double y2,
                           double px, double py) {
  double length = segment_length(x1, y1, x2, y2);
  if (length < GEOMETRY_EPSILON) return segment_length(x1, y1, px, py);
  return compute_cross_product(x1, y1, x2, y2, x1, y1, px, py) / length;
}

int rotate_point(double x, double y, double cx, double cy, double c, double s,
                 double k, double ox, double oy, double* turned_x,
                 double* turned_y) {
  *turned_x = ((x - cx) * c + (y - cy) * s) * k + ox;
  *turned_y = ((y - cy) * c - (x - cx) * s) * k + oy;
  return 0;
}
