/*
 * Draws the ground behind the wall on the section band. GroundSheet bundles the band mapping,
 * character size 1 and the origins of bands 3 and 4, and its methods map levels and positions to
 * paper. write_ground_surface draws the sloped surface and records its far end in
 * g_ground_line_end, and the other functions draw the R.W.L. line, broken layer boundaries and
 * level labels. layer_soil and same_soil compare the constants of the layers.
 */
#include "diagrams/ground_behind_wall.h"

#include <cmath>
#include <cstdio>

#include "diagrams/drawing_kit.h"
#include "diagrams/ground_mark.h"
#include "diagrams/wall_back_face.h"
#include "diagrams/water_level_mark.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "model/rounding.h"

namespace {

constexpr double PI = 3.141592653589793;
constexpr double QUARTER_TURN = PI / 2;
constexpr int GROUND_MARK_DISTANCE = 300;
constexpr int WATER_MARK_OFFSET = 75;

}  // namespace

int GroundSheet::back_face_y(double level) const {
  double x;
  // When no back face is found at that level, the paper y falls back to behind_wall.
  return (find_wall_back_x_at_level(level, &x) == 0) ? sy(x) : behind_wall;
}

void GroundSheet::text(DrawingPage* page, int x, int y, const char* s) const {
  draw_text(page, x, y, ch, ch, 90, PEN_ORDINARY, s, SHORT_PEN_TEXT_FORM);
}

GroundSheet ground_sheet() {
  return GroundSheet{band_section_mapping(), g_char_size[1], g_band_origin[3], g_band_origin[4]};
}

int write_ground_surface(DrawingPage* page, const GroundSheet& sheet, double x0, double z0) {
  // Converts beta from degrees to radians.
  const double beta = g_backfill_soil.beta * PI / 180;
  const int xs = sheet.lx(z0);
  const int ys = sheet.sy(x0);
  // Paper x falls as the level rises, so subtracting tan(beta) times the paper run raises the
  // surface toward far_edge; beta 0 gives xe = xs.
  const int xe = xs - truncated_paper_units(std::tan(beta) * (ys - sheet.far_edge));
  draw_line(page, xs, ys, xe, sheet.far_edge, LINE_SOLID, PEN_ORDINARY);
  const double scale = sheet.mapping.scale;
  // Maps paper y back to metres along the section, x = x_min + (origin_y - far_edge) / scale,
  // rounded to 0.001 with ties to even.
  g_ground_line_end[0] = round_to_unit(
      g_extent_x_min + (sheet.mapping.origin_y - sheet.far_edge) / scale, 0.001, ROUND_NEAREST_EVEN);
  // The level comes back from paper x through SECTION_BASE_X in the same way.
  g_ground_line_end[1] =
      round_to_unit(g_extent_y_min + (SECTION_BASE_X - xe) / scale, 0.001, ROUND_NEAREST_EVEN);
  // The ground mark stands 300 units from the line's end, turned by beta.
  write_ground_mark(page, xe + truncated_paper_units(std::sin(beta) * GROUND_MARK_DISTANCE),
                    sheet.far_edge + truncated_paper_units(std::cos(beta) * GROUND_MARK_DISTANCE),
                    beta);
  return xe;
}

void write_residual_water_level(DrawingPage* page, const GroundSheet& sheet, int start_y) {
  const int xr = sheet.lx(g_rwl);
  const int ch = sheet.ch;
  draw_line(page, xr, start_y, xr, sheet.far_edge, LINE_SOLID, PEN_ORDINARY);
  char text[32];
  std::snprintf(text, sizeof text, "R.W.L %+8.3f", g_rwl);
  // The label starts 16 half-characters beyond far_edge, and the mark stands one half-character
  // and 75 units further on.
  sheet.text(page, xr - truncated_paper_units(0.2 * ch), sheet.far_edge + (ch / 2) * 16, text);
  write_water_level_mark(page, xr, sheet.far_edge + (ch / 2) * 17 + WATER_MARK_OFFSET,
                         QUARTER_TURN);
}

void write_boundary_line(DrawingPage* page, const GroundSheet& sheet, double z) {
  const int x = sheet.lx(z);
  // The broken line runs from the back face at that level, or from behind_wall, out to far_edge.
  draw_line(page, x, sheet.back_face_y(z), x, sheet.far_edge, LINE_BROKEN, PEN_ORDINARY);
}

void write_level_label(DrawingPage* page, const GroundSheet& sheet, int x, double level) {
  char text[64];
  std::snprintf(text, sizeof text, "%+8.3f", level);
  sheet.text(page, x - truncated_paper_units(0.2 * sheet.ch), sheet.far_edge + (sheet.ch / 2) * 10,
             text);
}

// Column 0 of unit_weight is gamma and column 1 is gamma_sub.
SoilConstants layer_soil(const BackfillSoil& soil, int layer) {
  return {soil.unit_weight[layer][0], soil.unit_weight[layer][1], soil.phi[layer]};
}

bool same_soil(const SoilConstants& a, const SoilConstants& b) {
  // All three constants must agree within EQUALITY_TOLERANCE.
  return std::fabs(a.gamma - b.gamma) < EQUALITY_TOLERANCE &&
         std::fabs(a.gamma_sub - b.gamma_sub) < EQUALITY_TOLERANCE &&
         std::fabs(a.phi - b.phi) < EQUALITY_TOLERANCE;
}
