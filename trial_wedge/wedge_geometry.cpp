/*
 * Wraps the plane-geometry intersection and the decimal rounding in the forms that the search, the
 * water split and the report share.
 */
#include "trial_wedge/wedge_geometry.h"

#include <cmath>

#include "model/plane_geometry.h"
#include "trial_wedge/decimal_rounding.h"

int find_segment_intersection(double x1, double y1, double x2, double y2,
                              double x3, double y3, double x4, double y4,
                              double* x, double* y) {
  *x = 0.0;
  *y = 0.0;
  return intersect_segments_as(START_PLUS_STEP, x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

double compute_shoelace_term(const double x[], const double y[], int n, int i) {
  // Each term is rounded before summing, so the report's printed rows add up to the same area.
  return round_to_decimals((x[previous_vertex(i, n)] - x[next_vertex(i, n)]) * y[i], 6);
}

double compute_rounded_polygon_area(const double x[], const double y[], int n) {
  if (n < 3) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += compute_shoelace_term(x, y, n, i);
  return std::fabs(sum) * 0.5;
}
