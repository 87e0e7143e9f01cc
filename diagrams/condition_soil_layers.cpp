#include <cmath>
#include <cstdio>

#include "diagrams/condition_diagram.h"
#include "diagrams/drawing_kit.h"
#include "diagrams/ground_behind_wall.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"

// The ground behind the wall on the design-condition diagram: the ground
// surface at the backfill inclination, the residual water level, the soil
// constants of the backfill groups and of the embankment layers with their
// boundary lines. Texts along the level axis at angle 90, size g_char_size[1].

namespace {

// The soil label of the levels top .. bottom, first at paper x `kx`; moved
// out of the R.W.L. label into the middle of the longer part above or below
// the R.W.L.
void write_soil_label(DrawingPage* page, const GroundSheet& sheet, int kx, double top,
                      double bottom, const SoilConstants& soil) {
  const int ch = sheet.ch;
  const int rwl_x = sheet.lx(g_rwl);
  const int lo = rwl_x - truncated_paper_units(1.6 * ch);
  const int hi = rwl_x + truncated_paper_units(1.2 * ch) + 30;
  if (lo <= kx && kx <= hi) {
    const double middle =
        (g_rwl - bottom >= top - g_rwl) ? (g_rwl + bottom) / 2 : (top + g_rwl) / 2;
    kx = sheet.lx(middle) + ch / 2;
  }
  char text[96];
  std::snprintf(text, sizeof text, "     γ=%6.2f,γ'=%6.2f,φ=%6.2fﾟ", soil.gamma, soil.gamma_sub,
                soil.phi);
  sheet.text(page, kx, sheet.far_edge + (ch / 2) * 35, text);
}

void write_one_soil_backfill(DrawingPage* page, const GroundSheet& sheet, const CheckPoint& point,
                             int n) {
  const double top = point.pressure_point_level[0];
  const double bottom = point.pressure_point_level[n - 1];
  const SoilConstants soil = layer_soil(g_backfill_soil, 0);
  write_soil_label(page, sheet, sheet.lx((top + bottom) / 2), top, bottom, soil);
  write_boundary_line(page, sheet, bottom);
}

// Layers of equal constants (within 0.0001) form one group with one label;
// a layer between two points at one level is passed over. A group closes at
// a change of constants and always at the last point.
void write_layered_backfill(DrawingPage* page, const GroundSheet& sheet, const CheckPoint& point,
                            int n) {
  const double* z = point.pressure_point_level;
  bool open = false;
  SoilConstants group{};
  double top = 0.0;
  for (int k = 0; k < n; ++k) {
    const bool last = (k == n - 1);
    if (!last && std::fabs(z[k] - z[k + 1]) < EQUALITY_TOLERANCE) continue;
    if (!open) {
      if (last) break;  // a single level: no layer to label
      open = true;
      group = layer_soil(point.soil, k);
      top = z[k];
      continue;
    }
    if (!last && same_soil(layer_soil(point.soil, k), group)) continue;
    write_boundary_line(page, sheet, z[k]);
    write_soil_label(page, sheet, sheet.lx((top + z[k]) / 2) + sheet.ch / 2, top, z[k], group);
    if (!last) {
      group = layer_soil(point.soil, k);
      top = z[k];
    }
  }
}

// Paper y where the line of an embankment layer at level z starts: the last
// shape point at that level, else the first shape edge the level crosses,
// else o4 + (ch/2) × 12.
int embankment_line_start(const GroundSheet& sheet, double z) {
  const EmbankmentShape& shape = g_embankment_shape;
  const int count = (shape.count < MAX_EMBANKMENT_POINTS) ? shape.count : MAX_EMBANKMENT_POINTS;
  for (int j = count - 1; j >= 0; --j) {
    if (std::fabs(shape.y[j] - z) < EQUALITY_TOLERANCE) return sheet.sy(shape.x[j]);
  }
  for (int j = 0; j + 1 < count; ++j) {
    double cx, cy;
    if (intersect_segments(shape.x[j], shape.y[j], shape.x[j + 1], shape.y[j + 1],
                           -LEVEL_LINE_REACH, z, LEVEL_LINE_REACH, z, &cx, &cy) == 0)
      return sheet.sy(cx);
  }
  return sheet.far_edge + (sheet.ch / 2) * 12;
}

void write_embankment_layers(DrawingPage* page, const GroundSheet& sheet, double z0) {
  const int count = (g_embankment_layer_count < MAX_EMBANKMENT_LAYERS) ? g_embankment_layer_count
                                                                       : MAX_EMBANKMENT_LAYERS;
  const int ch = sheet.ch;
  for (int k = 0; k < count; ++k) {
    const EmbankmentLayer& layer = g_embankment_layers[k];
    const double z = layer.top_level;
    const int xa = sheet.lx(z);
    draw_line(page, xa, embankment_line_start(sheet, z), xa, sheet.far_edge, LINE_BROKEN,
              PEN_ORDINARY);
    write_level_label(page, sheet, xa, z);
    const double next = (k + 1 < count) ? g_embankment_layers[k + 1].top_level : z0;
    char text[64];
    std::snprintf(text, sizeof text, "γ=%5.2f,γ'=%5.2f", layer.gamma, layer.gamma_sub);
    sheet.text(page, (xa + sheet.lx(next)) / 2 + truncated_paper_units(0.5 * ch),
               sheet.far_edge + (ch / 2) * 18, text);
  }
}

}  // namespace

int write_soil_layers_and_levels(int cp, DrawingPage* page) {
  if (cp < 0 || cp >= MAX_CHECK_POINTS) return 0;
  const CheckPoint& point = g_check_points[cp];
  const int n = (point.pressure_point_count < MAX_PREPARED_PRESSURE_POINTS)
                    ? point.pressure_point_count
                    : MAX_PREPARED_PRESSURE_POINTS;
  const GroundSheet sheet = ground_sheet();
  const double x0 = point.pressure_point_x[0];
  const double z0 = point.pressure_point_level[0];
  write_ground_surface(page, sheet, x0, z0);
  write_residual_water_level(page, sheet, sheet.back_face_y(g_rwl));
  // Without an earth-pressure point the backfill has no level to label.
  if (n >= 1) {
    if (g_backfill_type == ONE_SOIL_BACKFILL) {
      write_one_soil_backfill(page, sheet, point, n);
    } else {
      write_layered_backfill(page, sheet, point, n);
    }
  }
  write_embankment_layers(page, sheet, z0);
  return 0;
}
