#include <algorithm>
#include <cmath>

#include "loads/wall_top_outline.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "run/case_globals.h"
#include "run/surcharge_zone_flags.h"

// The outline behind the wall: the ground surface, the zone intensities and
// the cuts at the zone limits.

namespace {

constexpr double PI = 3.141592653589793;

void set_outline(const std::vector<double>& x, const std::vector<double>& y) {
  g_wall_top_outline = WallTopOutline{static_cast<int>(x.size()),
                                      std::vector<double>(x.size(), 0.0), x, y};
}

// The ground surface is the embankment polygon: its points after the one on
// which the outline ends.
void extend_along_embankment(double ex, double ey) {
  const EmbankmentShape& shape = g_embankment_shape;
  const int count = std::min(shape.count, MAX_EMBANKMENT_POINTS);
  WallTopOutline& o = g_wall_top_outline;
  int from = count;
  if (o.point_count == 0) {
    set_outline({ex}, {ey});
    from = 1;
  } else {
    const double lx = o.x.back(), ly = o.y.back();
    for (int k = 0; k < count; ++k) {
      if (points_coincide(shape.x[k], shape.y[k], lx, ly)) {
        from = k + 1;
        break;
      }
    }
  }
  for (int k = from; k < count; ++k) append_outline_point(shape.x[k], shape.y[k]);
}

// The ground surface is the straight line of the backfill inclination. An
// outline that begins clearly behind E gives way to the line from E; one
// that begins at E's x (the rounded start may come a hair behind it) is
// carried on.
void extend_along_slope(double ex, double ey) {
  const double slope = std::tan(g_backfill_soil.beta * PI / 180.0);
  const WallTopOutline& o = g_wall_top_outline;
  if (o.point_count == 0 || lies_clearly_before(ex, o.x.front())) {
    set_outline({ex, GROUND_LINE_END_X}, {ey, ey + slope * (GROUND_LINE_END_X - ex)});
    return;
  }
  const double lx = o.x.back(), ly = o.y.back();
  append_outline_point(GROUND_LINE_END_X, ly + slope * (GROUND_LINE_END_X - lx));
}

// The intensity of the first zone (acting or not) that holds x; none gives
// NO_SURCHARGE. A point within EQUALITY_TOLERANCE of a limit counts as on
// it: it belongs to the zone that starts there, not to the one that ends
// there.
double zone_intensity_at(double x, int column) {
  for (int zone = 0; zone < SURCHARGE_ZONES; ++zone) {
    if (!lies_clearly_before(x, g_surcharge_zones.start_x[zone]) &&
        lies_clearly_before(x, g_surcharge_zones.end_x[zone]))
      return g_surcharge_zones.intensity[zone][column];
  }
  return NO_SURCHARGE;
}

void insert_after(int i, double x, double y, double q) {
  WallTopOutline& o = g_wall_top_outline;
  o.q.insert(o.q.begin() + i + 1, q);
  o.x.insert(o.x.begin() + i + 1, x);
  o.y.insert(o.y.begin() + i + 1, y);
  o.point_count = static_cast<int>(o.x.size());
}

// Cuts the first edge that holds the limit clearly between its ends (a point
// within EQUALITY_TOLERANCE of the limit is on it and took its intensity
// accordingly); every vertical edge met on the way loses its surcharge.
void cut_at_limit(double limit, double q) {
  WallTopOutline& o = g_wall_top_outline;
  for (int i = 0; i + 1 < o.point_count; ++i) {
    if (std::fabs(o.x[i + 1] - o.x[i]) < EQUALITY_TOLERANCE) {
      o.q[i] = NO_SURCHARGE;
      continue;
    }
    if (lies_clearly_before(o.x[i], limit) && lies_clearly_before(limit, o.x[i + 1])) {
      const double y = o.y[i] + (o.y[i + 1] - o.y[i]) / (o.x[i + 1] - o.x[i]) * (limit - o.x[i]);
      insert_after(i, limit, y, q);
      return;
    }
  }
}

void cut_at_zone_limits(int column) {
  for (int zone = 0; zone < SURCHARGE_ZONES; ++zone)
    if (g_surcharge_zone_active[zone] != 0)
      cut_at_limit(g_surcharge_zones.start_x[zone], g_surcharge_zones.intensity[zone][column]);
  for (int zone = 0; zone < SURCHARGE_ZONES; ++zone)
    if (g_surcharge_zone_active[zone] != 0) cut_at_limit(g_surcharge_zones.end_x[zone], NO_SURCHARGE);
}

}  // namespace

int extend_outline_with_surcharge_zones(int check_point) {
  const CheckPoint& point = g_check_points[check_point];
  const double ex = point.pressure_point_x[0], ey = point.pressure_point_level[0];
  if (g_embankment_shape_mode == 1 && g_embankment_shape.count >= 1)
    extend_along_embankment(ex, ey);
  else
    extend_along_slope(ex, ey);

  const int column = surcharge_case_column();
  WallTopOutline& o = g_wall_top_outline;
  for (int i = 0; i < o.point_count; ++i) o.q[i] = zone_intensity_at(o.x[i], column);
  cut_at_zone_limits(column);
  return 0;
}
