#include <cmath>

#include "diagrams/conversion_diagram_parts.h"
#include "diagrams/ground_behind_wall.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"

// The levels beside the failure line of the conversion diagrams: the ground
// surface with its mark, the R.W.L. from the line of the earth-pressure
// points, the soil levels of the last check point and (embankment-load
// diagram) the ground level and the embankment layer levels. Every level
// line runs to the band-4 origin and carries its label five characters
// beyond it.

namespace {

// Paper units beyond the band-4 origin at which an embankment level line
// starts, in half characters.
constexpr int EMBANKMENT_LINE_HALF_CHARS = 12;

bool valid_check_point(int i) { return i >= 0 && i < MAX_CHECK_POINTS; }

int prepared_point_count(const CheckPoint& point) {
  const int n = point.pressure_point_count;
  if (n < 0) return 0;
  return (n < MAX_PREPARED_PRESSURE_POINTS) ? n : MAX_PREPARED_PRESSURE_POINTS;
}

// The R.W.L. starts where it crosses the line of the earth-pressure points
// of check point i, else at the band-3 origin.
void write_rwl_from_pressure_line(DrawingPage* page, const GroundSheet& sheet, int i) {
  double x;
  const int start_y =
      (find_boundary_crossing_at(i, g_rwl, &x) == 0) ? sheet.sy(x) : sheet.behind_wall;
  write_residual_water_level(page, sheet, start_y);
}

void write_soil_level(DrawingPage* page, const GroundSheet& sheet, double z) {
  write_boundary_line(page, sheet, z);
  write_level_label(page, sheet, sheet.lx(z), z);
}

// The soil levels of the last check point. A one-soil backfill shows only
// its lowest point. Otherwise the first point taken is the top of the
// backfill: its soil (the layer below it) is remembered once and for all,
// and it gets no line. A later point gets a line unless the layer below it
// has the remembered soil; the lowest point gets one unless it is the first
// point taken (then it is only remembered). A point at the
// level of the next one is passed over, and so (when `skip_rwl`) is a point
// at the R.W.L.
void write_soil_levels(DrawingPage* page, const GroundSheet& sheet, const CheckPoint& point,
                       bool skip_rwl) {
  const int n = prepared_point_count(point);
  if (n < 1) return;  // no earth-pressure point: no soil level to show
  const double* z = point.pressure_point_level;
  if (g_backfill_type == ONE_SOIL_BACKFILL) {
    write_soil_level(page, sheet, z[n - 1]);
    return;
  }
  bool remembered = false;
  SoilConstants top_soil{};
  for (int k = 0; k < n; ++k) {
    const bool last = (k == n - 1);
    if (!last && std::fabs(z[k] - z[k + 1]) < EQUALITY_TOLERANCE) continue;
    if (skip_rwl && std::fabs(z[k] - g_rwl) < EQUALITY_TOLERANCE) continue;
    if (!remembered) {
      remembered = true;
      // The lowest point has no layer below it; nothing follows it anyway.
      if (!last) top_soil = layer_soil(point.soil, k);
      continue;
    }
    if (!last && same_soil(layer_soil(point.soil, k), top_soil)) continue;
    write_soil_level(page, sheet, z[k]);
  }
}

void write_embankment_layer_levels(DrawingPage* page, const GroundSheet& sheet) {
  const int count = (g_embankment_layer_count < MAX_EMBANKMENT_LAYERS) ? g_embankment_layer_count
                                                                       : MAX_EMBANKMENT_LAYERS;
  for (int k = 0; k < count; ++k) {
    const double z = g_embankment_layers[k].top_level;
    const int x = sheet.lx(z);
    draw_line(page, x, sheet.far_edge + (sheet.ch / 2) * EMBANKMENT_LINE_HALF_CHARS, x,
              sheet.far_edge, LINE_BROKEN, PEN_ORDINARY);
    write_level_label(page, sheet, x, z);
  }
}

}  // namespace

int write_embankment_levels(int i, int last, DrawingPage* page) {
  if (!valid_check_point(i) || !valid_check_point(last)) return 0;
  const GroundSheet sheet = ground_sheet();
  const CheckPoint& point = g_check_points[i];
  const int end_x =
      write_ground_surface(page, sheet, point.pressure_point_x[0], point.pressure_point_level[0]);
  write_level_label(page, sheet, end_x, point.pressure_point_level[0]);
  write_rwl_from_pressure_line(page, sheet, i);
  write_soil_levels(page, sheet, g_check_points[last], true);
  write_embankment_layer_levels(page, sheet);
  return 0;
}

int write_surcharge_levels(int i, int last, DrawingPage* page) {
  if (!valid_check_point(i) || !valid_check_point(last)) return 0;
  const GroundSheet sheet = ground_sheet();
  const CheckPoint& ground = g_check_points[last];
  write_ground_surface(page, sheet, ground.pressure_point_x[0], ground.pressure_point_level[0]);
  write_rwl_from_pressure_line(page, sheet, i);
  write_soil_levels(page, sheet, ground, false);
  return 0;
}

int find_boundary_crossing_at(int check_point, double level, double* x) {
  *x = 0.0;
  if (!valid_check_point(check_point)) return 1;
  const CheckPoint& point = g_check_points[check_point];
  const int n = prepared_point_count(point);
  for (int k = 0; k + 1 < n; ++k) {
    double cx, cy;
    if (intersect_segments(point.pressure_point_x[k], point.pressure_point_level[k],
                           point.pressure_point_x[k + 1], point.pressure_point_level[k + 1],
                           -LEVEL_LINE_REACH, level, LEVEL_LINE_REACH, level, &cx, &cy) == 0) {
      *x = cx;
      return 0;
    }
  }
  return 1;
}
