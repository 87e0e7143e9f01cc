#include "earth_pressure/embankment_wedge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "earth_pressure/earth_pressure_layers.h"
#include "earth_pressure/point_surcharge.h"
#include "earth_pressure/pressure_layers.h"
#include "earth_pressure/wedge_top.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "run/case_globals.h"
#include "run/wedge_conversion_point.h"
#include "run/work_areas.h"

static_assert(MAX_EMBANKMENT_STRATA <= MAX_WEDGE_POLYGONS,
              "one wedge polygon for every embankment stratum");

namespace {

// The wedge line runs this far (m) from the emergence point.
constexpr double WEDGE_LINE_LENGTH = 100.0;
// With this failure-angle mode the wedge line follows layer 0's failure
// angle; with any other it is vertical.
constexpr int WEDGE_LINE_AT_FAILURE_ANGLE = 0;
// A cut point closer than this to an end of its edge (in x and in y) is not
// inserted.
constexpr double CUT_CLEARANCE = 0.001;
// The horizontal of a cut reaches this far (m) beyond the points on either
// side.
constexpr double CUT_OVERHANG = 1.0;
// A point belongs to a stratum when it lies strictly within this of its top
// and bottom.
constexpr double STRATUM_MARGIN = 0.001;
// A polygon of a smaller area adds nothing.
constexpr double SMALLEST_POLYGON_AREA = 1e-9;

struct PlanePoint {
  double x;
  double y;
};

using PointList = std::vector<PlanePoint>;

struct Segment {
  PlanePoint from;
  PlanePoint to;
};

// Where the two segments meet within both (end points included).
bool segments_meet(const PlanePoint& a, const PlanePoint& b, const Segment& s,
                   PlanePoint* crossing) {
  return intersect_segments(a.x, a.y, b.x, b.y, s.from.x, s.from.y, s.to.x, s.to.y, &crossing->x,
                            &crossing->y) == 0;
}

// The angle of the wedge line (radians): layer 0's failure angle at its
// bottom end, or 90°.
double wedge_line_angle(int check_point, bool angles_in_radians) {
  if (g_embankment_failure_angle_mode != WEDGE_LINE_AT_FAILURE_ANGLE) return PI / 2.0;
  const double zeta = g_earth_pressure_work[check_point].failure_angle[0][LAYER_BOTTOM];
  return angles_in_radians ? zeta : degrees_to_radians(zeta);
}

// The embankment inside the wedge: the shape's points from the one at the
// top point (x0, y0) on (a later point there starts the list again) up to
// where an edge meets the wedge line, closed by the emergence point, the
// start of the wedge line. `surface` receives where the wedge line meets the
// surface; the last point of the shape when no edge meets it; the emergence
// point when no point lies at the top point.
PointList walk_embankment(double x0, double y0, const Segment& wedge, PlanePoint* surface) {
  const EmbankmentShape& shape = g_embankment_shape;
  PointList list;
  bool met = false;
  for (int v = 0; v < shape.count && !met; ++v) {
    const PlanePoint point{shape.x[v], shape.y[v]};
    if (std::fabs(point.x - x0) < EQUALITY_TOLERANCE && std::fabs(point.y - y0) < EQUALITY_TOLERANCE) {
      list.assign(1, point);
      continue;
    }
    if (list.empty()) continue;
    PlanePoint crossing{};
    met = segments_meet({shape.x[v - 1], shape.y[v - 1]}, point, wedge, &crossing);
    list.push_back(met ? crossing : point);
    if (met) *surface = crossing;
  }
  if (list.empty()) {
    *surface = wedge.from;
    return list;
  }
  if (!met) *surface = {shape.x[shape.count - 1], shape.y[shape.count - 1]};
  list.push_back(wedge.from);
  return list;
}

bool clear_of(const PlanePoint& crossing, const PlanePoint& end) {
  return std::fabs(crossing.x - end.x) >= CUT_CLEARANCE ||
         std::fabs(crossing.y - end.y) >= CUT_CLEARANCE;
}

// The list with a point inserted on every edge that crosses `level`, unless
// the crossing lies at an end of the edge. The horizontal spans the list's
// x range and a metre on either side, wherever the section lies.
PointList cut_at_level(const PointList& list, double level) {
  double min_x = list.front().x;
  double max_x = list.front().x;
  for (const PlanePoint& p : list) {
    min_x = std::fmin(min_x, p.x);
    max_x = std::fmax(max_x, p.x);
  }
  const Segment horizontal{{min_x - CUT_OVERHANG, level}, {max_x + CUT_OVERHANG, level}};
  PointList cut{list.front()};
  for (size_t v = 1; v < list.size(); ++v) {
    PlanePoint crossing{};
    if (segments_meet(list[v - 1], list[v], horizontal, &crossing) &&
        clear_of(crossing, list[v - 1]) && clear_of(crossing, list[v]))
      cut.push_back(crossing);
    cut.push_back(list[v]);
  }
  return cut;
}

// The surcharge zones on the embankment surface [x0, surface_x], every zone
// of the case whether it acts or not, one row per loading zone.
void record_zone_rows(double x0, double surface_x, WedgeConversionPoint& record) {
  const SurchargeZones& zones = g_surcharge_zones;
  const int column = surcharge_case_column();
  record.zone_row_count = 0;
  record.total_zone_load = 0.0;
  for (int z = 0; z < SURCHARGE_ZONES; ++z) {
    const double start = zones.start_x[z];
    const double end = zones.end_x[z];
    if (!zone_loads_wedge_top(start, end, x0, surface_x)) continue;
    const int row = record.zone_row_count++;
    record.zone_intensity[row] = zones.intensity[z][column];
    record.zone_length[row] = loaded_length(start, end, x0, surface_x);
    record.zone_load[row] = record.zone_intensity[row] * record.zone_length[row];
    record.zone_start[row] = wedge_side(start, x0, surface_x) == BEFORE_WEDGE ? x0 : start;
    record.total_zone_load += record.zone_load[row];
  }
}

// The points of the list that belong to stratum t, in list order.
PointList stratum_points(const PointList& list, const EmbankmentStrata& strata, int t) {
  PointList points;
  for (const PlanePoint& p : list)
    if (p.y > strata.bottom[t] - STRATUM_MARGIN && p.y < strata.top[t] + STRATUM_MARGIN)
      points.push_back(p);
  return points;
}

// The vertices of the polygon on the stratum's bottom line with the smallest
// and the largest x; left as they were when none lies there.
void record_bottom_line_ends(const PointList& points, double bottom, int k,
                             WedgeConversionPoint& record) {
  bool found = false;
  for (const PlanePoint& p : points) {
    if (std::fabs(p.y - bottom) >= EQUALITY_TOLERANCE) continue;
    if (!found || p.x < record.left_x[k]) record.left_x[k] = p.x, record.left_y[k] = p.y;
    if (!found || p.x > record.right_x[k]) record.right_x[k] = p.x, record.right_y[k] = p.y;
    found = true;
  }
}

// Stratum t's part of the embankment as the next polygon of the record;
// nothing when it has fewer than 3 points or no area. (The record holds
// every point the walk and the cuts can give; see its sizing.)
void record_stratum_polygon(const PointList& list, const EmbankmentStrata& strata, int t,
                            WedgeConversionPoint& record) {
  const PointList points = stratum_points(list, strata, t);
  const int n = static_cast<int>(points.size());
  if (n < 3 || n > MAX_WEDGE_POLYGON_VERTICES) return;
  double x[MAX_WEDGE_POLYGON_VERTICES];
  double y[MAX_WEDGE_POLYGON_VERTICES];
  double terms[MAX_WEDGE_POLYGON_VERTICES];
  for (int v = 0; v < n; ++v) x[v] = points[v].x, y[v] = points[v].y;
  double mean_x = 0.0;
  double mean_y = 0.0;
  double area_sum = 0.0;
  const double area = compute_polygon_area_centroid(x, y, n, &mean_x, &mean_y, terms, &area_sum);
  if (area < SMALLEST_POLYGON_AREA) return;
  const int k = record.polygon_count++;
  record.vertex_count[k] = n;
  std::copy(x, x + n, record.vertex_x[k]);
  std::copy(y, y + n, record.vertex_y[k]);
  std::copy(terms, terms + n, record.area_terms[k]);
  record.area_sum[k] = area_sum;
  record.area[k] = area;
  record.unit_weight[k] = strata.unit_weights[t][strata.below_rwl[t]];
  record.weight[k] = area * record.unit_weight[k];
  record.total_weight += record.weight[k];
  average_distinct_points(x, y, n, &record.centre_x[k], &record.centre_y[k]);
  record_bottom_line_ends(points, strata.bottom[t], k, record);
}

// The embankment inside the wedge cut at the bottom of every stratum but
// the last, one polygon per stratum that holds a part of it.
void record_polygons(PointList list, const EmbankmentStrata& strata,
                     WedgeConversionPoint& record) {
  record.polygon_count = 0;
  record.total_weight = 0.0;
  if (list.empty()) return;
  for (int t = 0; t + 1 < strata.count; ++t) list = cut_at_level(list, strata.bottom[t]);
  for (int t = 0; t < strata.count; ++t) record_stratum_polygon(list, strata, t, record);
}

// The conversion at the bottom end of `layer`, recorded in its store entry.
double convert_bottom_end(int check_point, int layer, bool angles_in_radians,
                          double* emergence_x) {
  const CheckPoint& point = g_check_points[check_point];
  const double x0 = point.pressure_point_x[0];
  const double y0 = point.pressure_point_level[0];
  const double xw = trace_failure_line(check_point, layer + 1, {angles_in_radians, false});
  WedgeConversionPoint& record = g_wedge_conversion_store[check_point][layer][LAYER_BOTTOM];
  record.span = xw - x0;

  const double angle = wedge_line_angle(check_point, angles_in_radians);
  const Segment wedge{{xw, y0},
                      {xw + WEDGE_LINE_LENGTH * std::cos(angle),
                       y0 + WEDGE_LINE_LENGTH * std::sin(angle)}};
  PlanePoint surface{};
  const PointList inside = walk_embankment(x0, y0, wedge, &surface);
  record.surface_x = surface.x;
  record.surface_y = surface.y;
  record_zone_rows(x0, surface.x, record);
  record_polygons(inside, g_embankment_strata[check_point], record);

  // A wedge without top width (the failure line reaching y0 at x0 or in
  // front of it) carries nothing, as with partial zones.
  record.equivalent_surcharge = record.span < EQUALITY_TOLERANCE
                                    ? 0.0
                                    : (record.total_weight + record.total_zone_load) / record.span;
  *emergence_x = record.surface_x;
  return record.equivalent_surcharge;
}

}  // namespace

void convert_embankment_on_wedge(int check_point, int layer, int end, bool angles_in_radians,
                                 double* omega, double* emergence_x) {
  if (layer + end == 0) {
    *omega = surcharge_over_embankment_top_point(check_point);
    *emergence_x = 0.0;
    return;
  }
  if (end == LAYER_TOP) {
    *omega = surcharge_from_layer_above(check_point, layer, surcharge_over_embankment_top_point);
    *emergence_x = 0.0;
    return;
  }
  *omega = convert_bottom_end(check_point, layer, angles_in_radians, emergence_x);
}
