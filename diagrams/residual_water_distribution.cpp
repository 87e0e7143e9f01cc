/*
 * Draws the residual water pressure of check point i on the external-force summary, or a note when
 * it does not act. write_note decides first; for an acting pressure the largest intensity pm among
 * the used segments scales the drawing so pm stands 350 units from the zero line at the origin of
 * band 8. write_piece then draws each segment's outline, numbers it through the counter in
 * WaterSheet, which runs on across segments, and labels its intensities. All text is set at angle
 * 90.
 */
#include <cstdio>

#include "diagrams/drawing_kit.h"
#include "diagrams/force_summary_diagram.h"
#include "model/design_model.h"
#include "run/work_areas.h"

// The residual water pressure of a check point on the external-force
// summary: its pieces (triangle, rectangle or trapezoid) standing 350 units
// at most from the zero line at the origin of band 8, numbered in order,
// with the intensities labelled in band 9; or, where the pressure does not
// act, a note of why.

namespace {

constexpr double LOWEST_START = -9999.9;
constexpr double FULL_LENGTH = 350.0;
constexpr int WATER_BAND = 8;
constexpr double LEAST_TOP_PRESSURE = 0.0001;
constexpr int SHAPE_TRIANGLE = 0;
constexpr int SHAPE_RECTANGLE = 1;

void write_water_text(DrawingPage* page, int x, int y, int size, const char* text) {
  draw_text(page, x, y, size, size, 90, PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);
}

// The note of a pressure that does not act; false for an acting one.
bool write_note(const ResidualWaterDetail& r, DrawingPage* page) {
  const int ch = g_char_size[5];
  const int y = 7 * ch + 550;
  const char* lines[3] = {};
  switch (r.kind) {
    case RESIDUAL_WATER_NOT_CONSIDERED:
      lines[0] = "残留水圧は";
      lines[1] = "  考慮しない";
      break;
    case RESIDUAL_WATER_NO_DIFFERENCE:
      lines[0] = "水位差0.0のため";
      lines[1] = "残留水圧は";
      lines[2] = "作用しない";
      break;
    case RESIDUAL_WATER_NOT_ACTING:
      lines[0] = "残留水圧は";
      lines[1] = "  作用しない";
      break;
    default:
      return false;
  }
  // The lines stop at the first empty slot, so a two-line note writes two.
  for (int k = 0; k < 3 && lines[k] != nullptr; ++k) {
    write_water_text(page, 2000 + 2 * k * ch, y, ch, lines[k]);
  }
  return true;
}

// The state shared by one call's pieces: zero line yb, scale maximum pm, character sizes 5 and 6
// and the next piece number.
struct WaterSheet {
  DrawingPage* page;
  SectionMapping mapping;
  int yb;
  double pm;
  int ch5, ch6;
  int number = 1;

  // Pressure stands toward smaller paper y: pm lands at yb - 350, half of pm at yb - 175.
  int q(double value) const { return yb - truncated_paper_units(value * FULL_LENGTH / pm); }
  void line(int x1, int y1, int x2, int y2, int type = LINE_SOLID) const {
    draw_line(page, x1, y1, x2, y2, type, PEN_ORDINARY);
  }
};

void write_piece_number(WaterSheet& s, int cx, int cy) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", s.number++);
  write_water_text(s.page, cx + s.ch5 / 2, cy + (s.ch5 / 2) / 2, s.ch5, text);
}

void write_water_intensity(const WaterSheet& s, int x, int y, double value) {
  const int label_line = s.yb - static_cast<int>(FULL_LENGTH);
  // The leader runs from ch6 short of the point to 8·ch6 beyond the line yb - 350, which no piece
  // passes.
  s.line(x, y - s.ch6, x, label_line - (16 * s.ch6) / 2);
  char text[32];
  std::snprintf(text, sizeof text, "%7.3f kN/m\\U2", value);
  write_water_text(s.page, x - truncated_paper_units(0.2 * s.ch6), label_line - (3 * s.ch6) / 2,
                   s.ch6, text);
}

void write_piece(WaterSheet& s, const ResidualWaterDetail& r, int j) {
  // Levels map to paper x, pressures to paper y.
  const int u = mapped_paper_x(s.mapping, r.segment_top[j]);
  const int v = mapped_paper_x(s.mapping, r.segment_bottom[j]);
  const int w = s.q(r.segment_pressure_top[j]);
  const int t = s.q(r.segment_pressure_bottom[j]);
  const int yb = s.yb;
  s.line(u, yb, u, w);
  s.line(u, w, v, t);
  s.line(v, t, v, yb);
  s.line(v, yb, u, yb);
  // Numbers sit at centroids: a triangle's of (u,w), (v,t), (v,yb), a rectangle's centre, and a
  // trapezoid is split by a broken diagonal into two triangles, each numbered.
  if (r.segment_shape[j] == SHAPE_TRIANGLE) {
    write_piece_number(s, (u + 2 * v) / 3, (w + t + yb) / 3);
  } else if (r.segment_shape[j] == SHAPE_RECTANGLE) {
    write_piece_number(s, (2 * u + 2 * v) / 4, (2 * yb + w + t) / 4);
  } else {
    s.line(u, w, v, yb, LINE_BROKEN);
    write_piece_number(s, (2 * u + v) / 3, (2 * yb + w) / 3);
    write_piece_number(s, (u + 2 * v) / 3, (w + t + yb) / 3);
  }
  const double top = r.segment_pressure_top[j];
  // A top equal to the previous bottom was already labelled at the shared end, and a top of 0.0001
  // or less gets no label; the bottom is always labelled.
  if (top > LEAST_TOP_PRESSURE && (j == 0 || top != r.segment_pressure_bottom[j - 1])) {
    write_water_intensity(s, u, w, top);
  }
  write_water_intensity(s, v, t, r.segment_pressure_bottom[j]);
}

}  // namespace

int write_residual_water_distribution(int i, DrawingPage* page) {
  // Every path returns 0; without detail data nothing is drawn.
  if (!g_residual_water_detail) return 0;
  const ResidualWaterDetail& r = g_residual_water_detail[i];
  if (write_note(r, page)) return 0;
  // Segments beyond RESIDUAL_WATER_SLOTS are ignored.
  const int count = (r.segment_count < RESIDUAL_WATER_SLOTS) ? r.segment_count
                                                             : RESIDUAL_WATER_SLOTS;
  double pm = LOWEST_START;
  for (int j = 0; j < count; ++j) {
    if (r.segment_pressure_top[j] > pm) pm = r.segment_pressure_top[j];
    if (r.segment_pressure_bottom[j] > pm) pm = r.segment_pressure_bottom[j];
  }
  // Without a positive pressure the distribution has no scale.
  if (!(pm > 0.0)) return 0;
  WaterSheet s{page, band_section_mapping(), g_band_origin[WATER_BAND], pm, g_char_size[5],
               g_char_size[6]};
  for (int j = 0; j < count; ++j) write_piece(s, r, j);
  return 0;
}
