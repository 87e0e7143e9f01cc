#include "trial_wedge/water_level_split.h"

#include <cmath>

#include "model/plane_geometry.h"
#include "trial_wedge/decimal_rounding.h"
#include "trial_wedge/wedge_geometry.h"

namespace {

// Tolerances of the split: a vertex at the water level belongs to the
// upper part within 0.0001, to the lower part within one tenth of that.
constexpr double UPPER_TOLERANCE = 0.0001;
constexpr double LOWER_TOLERANCE = 0.00001;
// Half the length of the water line, to either side of vertex 0.
constexpr double WATER_LINE_REACH = 100.0;

bool lies_at(double x, double y, double vertex_x, double vertex_y) {
  return std::fabs(x - vertex_x) < EQUALITY_TOLERANCE &&
         std::fabs(y - vertex_y) < EQUALITY_TOLERANCE;
}

}  // namespace

void split_at_water_level(const WedgePolygon& wedge, double water_level,
                          WedgePolygon* upper, WedgePolygon* lower) {
  upper->count = 0;
  lower->count = 0;
  const int n = wedge.count;
  const double line_start = wedge.x[0] - WATER_LINE_REACH;
  const double line_end = wedge.x[0] + WATER_LINE_REACH;
  for (int m = 0; m < n; ++m) {
    const double xm = wedge.x[m];
    const double ym = wedge.y[m];
    if (water_level < ym || std::fabs(water_level - ym) < UPPER_TOLERANCE)
      add_wedge_vertex(upper, xm, ym);
    if (water_level > ym || std::fabs(water_level - ym) < LOWER_TOLERANCE)
      add_wedge_vertex(lower, xm, ym);

    const int next = next_vertex(m, n);
    double x = 0.0;
    double y = 0.0;
    int status = find_segment_intersection(xm, ym, wedge.x[next], wedge.y[next],
                                           line_start, water_level, line_end,
                                           water_level, &x, &y);
    if (status != 0 || lies_at(x, y, xm, ym) ||
        lies_at(x, y, wedge.x[next], wedge.y[next]))
      continue;
    const double crossing_x = round_to_decimals(x, 3);
    const double crossing_y = round_to_decimals(y, 3);
    add_wedge_vertex(upper, crossing_x, crossing_y);
    add_wedge_vertex(lower, crossing_x, crossing_y);
  }
}
