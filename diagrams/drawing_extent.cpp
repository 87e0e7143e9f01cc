/*
 * Works out the rectangle of section coordinates a page must show and the scale that fits it into
 * the section band. compute_drawing_extent starts from an inverted box and widens it with values
 * read from global model state, saving the box of the body alone in g_body_extent partway through,
 * and then writes g_extent_*. compute_drawing_scale must run after it: it reads g_extent_* and
 * g_band_width, sets g_drawing_scale and shifts g_extent_x_min and g_extent_y_min into paper
 * origins, so calling it twice on one extent shifts them twice.
 */
#include "diagrams/drawing_extent.h"

#include <algorithm>
#include <cmath>

#include "diagrams/drawing_kit.h"
#include "model/block_outline.h"
#include "model/blocks_in_use.h"
#include "model/design_model.h"
#include "run/work_areas.h"

namespace {

// Minimums start high and maximums low, so the first value widens both sides; an extent that
// nothing widens stays inverted (dx = -19999.8), and drawing_extent_is_drawable rejects it.
constexpr double EXTENT_START = 9999.9;
constexpr double INTENSITY_TOLERANCE = 0.0001;
constexpr double WEDGE_MARGIN = 5.0;

void widen_x(PointExtent* extent, double x) {
  if (x < extent->x_min) extent->x_min = x;
  if (x > extent->x_max) extent->x_max = x;
}

void widen_y(PointExtent* extent, double y) {
  if (y < extent->y_min) extent->y_min = y;
  if (y > extent->y_max) extent->y_max = y;
}

void widen_by_other_forces(PointExtent* extent) {
  for (int slot = 0; slot < OTHER_FORCE_SLOTS; ++slot) {
    // The stored count is clipped to the table size; the table is indexed force first, then slot.
    const int count = std::min(g_other_force_counts[slot], MAX_OTHER_FORCES);
    for (int f = 0; f < count; ++f) {
      widen_x(extent, g_other_force_items[f][slot].x);
      widen_y(extent, g_other_force_items[f][slot].y);
    }
  }
}

// Zones loaded in the L.W.L. ordinary column that end before the open end.
void widen_by_surcharge_zones(PointExtent* extent) {
  for (int zone = 0; zone < SURCHARGE_ZONES; ++zone) {
    const double q = g_surcharge_zones.intensity[zone][SURCHARGE_LWL_ORDINARY];
    const double end = g_surcharge_zones.end_x[zone];
    // Skips a zone whose intensity is near zero and a zone whose end does not lie below
    // UNBOUNDED_SURCHARGE_END by more than the tolerance, so surcharge running on without end
    // never widens the extent.
    if (std::fabs(q) < INTENSITY_TOLERANCE || !(end + INTENSITY_TOLERANCE < UNBOUNDED_SURCHARGE_END))
      continue;
    widen_x(extent, g_surcharge_zones.start_x[zone]);
    widen_x(extent, end);
  }
}

void widen_by_embankment(PointExtent* extent) {
  const int count = std::min(g_embankment_shape.count, MAX_EMBANKMENT_POINTS);
  for (int k = 0; k < count; ++k) {
    widen_x(extent, g_embankment_shape.x[k]);
    widen_y(extent, g_embankment_shape.y[k]);
  }
}

// The end of the failure wedge of the last layer of the last check point.
void reach_wedge_end(PointExtent* extent) {
  if (g_check_point_count < 1 || g_earth_pressure_work == nullptr) return;
  const int last = g_check_point_count - 1;
  const int n = g_check_points[last].pressure_point_count;
  // n - 2 is the index of the last layer; it needs at least two points and must fall inside the
  // layer table.
  if (n < 2 || n - 2 >= MAX_SOIL_LAYERS) return;
  const double end = g_earth_pressure_work[last].emergence_x[n - 2] + WEDGE_MARGIN;
  // Only x_max moves, and only outward.
  if (end > extent->x_max) extent->x_max = end;
}

}  // namespace

int compute_drawing_extent(int kind) {
  PointExtent extent{EXTENT_START, -EXTENT_START, EXTENT_START, -EXTENT_START};
  widen_by_blocks_in_use(&extent, get_block_outline_point);
  if (kind == EXTENT_FORCE_SUMMARY) widen_by_other_forces(&extent);
  // Taken before the water levels and the ground, so the body extent holds only the blocks and,
  // for kind 0, the other-force points.
  g_body_extent[BODY_X_MAX] = extent.x_max;
  g_body_extent[BODY_X_MIN] = extent.x_min;
  g_body_extent[BODY_Y_MAX] = extent.y_max;
  g_body_extent[BODY_Y_MIN] = extent.y_min;
  // Water levels widen only the vertical range.
  widen_y(&extent, g_hwl);
  widen_y(&extent, g_lwl);
  widen_y(&extent, g_rwl);
  const bool with_ground = kind == EXTENT_CONDITIONS || kind == EXTENT_EMBANKMENT;
  if (with_ground) widen_by_surcharge_zones(&extent);
  // Every step only widens by min and max, so the order of these three steps does not change the
  // result.
  if (kind == EXTENT_WEDGE) reach_wedge_end(&extent);
  if (with_ground) widen_by_embankment(&extent);
  g_extent_x_min = extent.x_min;
  g_extent_x_max = extent.x_max;
  g_extent_y_min = extent.y_min;
  g_extent_y_max = extent.y_max;
  return 0;
}

bool drawing_extent_is_drawable() {
  const double dx = g_extent_x_max - g_extent_x_min;
  const double dy = g_extent_y_max - g_extent_y_min;
  // isfinite rejects NaN or infinite spans, and the positive tests reject the inverted start box.
  return std::isfinite(dx) && std::isfinite(dy) && dx > 0.0 && dy > 0.0;
}

int compute_drawing_scale(int kind) {
  if (!drawing_extent_is_drawable()) {
    g_drawing_scale = 0.0;
    return 0;
  }
  const double width = g_band_width[SECTION_BAND];
  const double height = (kind == EXTENT_FORCE_SUMMARY) ? 3200.0
                        : (kind == EXTENT_CONDITIONS)  ? 2800.0
                                                       : 2700.0;
  const double dx = g_extent_x_max - g_extent_x_min;
  const double dy = g_extent_y_max - g_extent_y_min;
  const double by_width = width / dx;
  const double by_height = height / dy;
  // A tie takes by_height. Example: width 1956 and dx 10 give 195.6, height 3200 and dy 20 give
  // 160, so the scale is 160.
  const double scale = (by_width < by_height) ? by_width : by_height;
  g_drawing_scale = scale;
  if (!(scale > 0.0)) return 0;  // a band without width: nothing to place
  if (kind == EXTENT_FORCE_SUMMARY) {
    // Moves the x origin back by half the spare width in metres. Example: (1956 - 10 * 160) / 2 =
    // 178 paper units, which is 1.1125 m at scale 160.
    g_extent_x_min = g_extent_x_min - ((width - dx * scale) / 2) / scale;
  }
  // Leaves a third of the spare height below the section; when the height sets the scale there is
  // no spare room and no shift.
  g_extent_y_min = g_extent_y_min - ((height - dy * scale) / 3) / scale;
  return 0;
}
