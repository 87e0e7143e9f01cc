#include <cmath>
#include <cstdio>
#include <cstring>

#include "diagrams/drawing_kit.h"
#include "diagrams/force_summary_diagram.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "run/work_areas.h"

// The earth-pressure distribution of a check point on the external-force
// summary: one trapezoid per layer between two earth-pressure points along
// the back face, standing from the zero line at the origin of band 5 toward
// smaller paper y, split by a broken diagonal into its two triangles, each
// numbered when its intensity is not 0; the intensities labelled above the
// distribution on bent leaders, and the layer thicknesses in band 4.

namespace {

constexpr double LOWEST_START = -9999.9;
constexpr double FULL_LENGTH = 800.0;
constexpr int EARTH_PRESSURE_BAND = 5;
constexpr int HEAD_LENGTH = 50;
constexpr int HEAD_HALF_WIDTH = 30;
constexpr int SHORTEST_DIMENSION = 100;

int pressure_point_count(int i) {
  const int n = g_check_points[i].pressure_point_count;
  return (n < MAX_PREPARED_PRESSURE_POINTS) ? n : MAX_PREPARED_PRESSURE_POINTS;
}

// A layer between two points at one level is not drawn.
bool layer_is_drawn(const CheckPoint& point, int k) {
  return std::fabs(point.pressure_point_level[k] - point.pressure_point_level[k + 1]) >=
         EQUALITY_TOLERANCE;
}

int text_length(const char* text) { return static_cast<int>(std::strlen(text)); }

// The state of one distribution while its layers are drawn in order.
struct Distribution {
  DrawingPage* page;
  const CheckPoint& point;
  const EarthPressureWork& work;
  SectionMapping mapping;
  int n;
  int yb;    // zero line
  int ylab;  // the intensity labels stand on this line
  int ch2, ch3, ch4;
  int number = 0;       // triangles numbered so far
  int column = 0;       // w: paper x of the last intensity label's leader
  int first_row_x = 0;  // r: the last thickness text of the first row

  int lx(double level) const { return mapped_paper_x(mapping, level); }
  int pressure_y(double value) const {
    return yb - truncated_paper_units(g_earth_pressure_scale * value);
  }
  void line(int x1, int y1, int x2, int y2, int type = LINE_SOLID) const {
    draw_line(page, x1, y1, x2, y2, type, PEN_FINE);
  }
  void text(int x, int y, int size, const char* s, int angle = 90) const {
    draw_text(page, x, y, size, size, angle, PEN_ORDINARY, s, SHORT_PEN_TEXT_FORM);
  }
};

void write_triangle_number(Distribution& d, int cx, int cy) {
  ++d.number;
  char text[16];
  std::snprintf(text, sizeof text, "%d", d.number);
  d.text(cx + d.ch2 / 2, cy + (text_length(text) * d.ch2) / 4, d.ch2, text);
}

void write_intensity_label(const Distribution& d, int x, double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%7.3f kN/m\\U2", value);
  d.text(x, d.ylab - d.ch3 / 2 - d.ch3 / 2, d.ch3, text);
}

// The leader from (x_start, y_start) up to the label line, bent over to the
// label column a and on along the label.
void write_intensity_leader(const Distribution& d, int x_start, int y_start, int a) {
  const int y_bend = d.ylab - d.ch3 / 2;
  d.line(x_start, y_start, x_start, d.ylab);
  d.line(x_start, d.ylab, a, y_bend);
  d.line(a, y_bend, a, y_bend - (14 * d.ch3) / 2);
}

void write_top_intensity(Distribution& d, int k, bool first, int x0, int p0) {
  const double top = d.work.intensity[k][0];
  if (first) {
    write_intensity_leader(d, x0, p0 - d.ch3, x0);
    d.column = x0 - truncated_paper_units(0.2 * d.ch3);
    write_intensity_label(d, d.column, top);
    return;
  }
  // The previous layer's bottom label already shows an equal intensity.
  if (top == d.work.intensity[k - 1][1]) return;
  d.column += truncated_paper_units(1.2 * d.ch3);
  write_intensity_label(d, d.column, top);
}

void write_bottom_intensity(Distribution& d, int k, int x1, int p1) {
  const double bottom = d.work.intensity[k][1];
  int start = p1 - d.ch3;
  if (k < d.n - 2 && bottom < d.work.intensity[k + 1][0]) {
    start = d.pressure_y(d.work.intensity[k + 1][0]) - d.ch3;
  }
  const int least_gap = truncated_paper_units(1.6 * d.ch3);
  const int a = (x1 - d.column < least_gap) ? d.column + least_gap : x1;
  write_intensity_leader(d, x1, start, a);
  write_intensity_label(d, a - truncated_paper_units(0.2 * d.ch3), bottom);
  d.column = a;
}

// The thickness of the layer in band 4, its text read from the bottom end;
// a text that would run into the last one of the first row goes to the
// second row.
void write_thickness(Distribution& d, int k, bool first, int x0, int x1) {
  const int y = d.yb + d.ch4;
  const int span = x1 - x0;
  if (span > SHORTEST_DIMENSION) {
    draw_arrow(d.page, x0, y, x1, y, HEAD_LENGTH, HEAD_HALF_WIDTH, DIMENSION_LINE);
  } else {
    d.line(x0, y, x1, y);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%1.3lf", d.work.height[k]);
  const int half_width = (text_length(text) * d.ch4) / 2;
  const int tx = x1 - (span - half_width) / 2;
  int ty = y + 40;
  if (first) {
    d.first_row_x = tx;
  } else if (tx - half_width - d.ch4 / 2 <= d.first_row_x) {
    ty += truncated_paper_units(1.2 * d.ch4);
  } else {
    d.first_row_x = tx;
  }
  d.text(tx, ty, d.ch4, text, 180);
}

void write_extension_lines(const Distribution& d, bool first, bool last, int x0, int x1) {
  const int from = d.yb + truncated_paper_units(0.1 * d.ch4);
  const int long_end = d.yb + truncated_paper_units(3.2 * d.ch4) + 50;
  d.line(x0, from, x0, first ? long_end : d.yb + 2 * d.ch4 + 15);
  if (last) d.line(x1, from, x1, long_end);
}

void write_layer(Distribution& d, int k, bool first, bool last) {
  const double* z = d.point.pressure_point_level;
  const double* p = d.work.intensity[k];
  const int x0 = d.lx(z[k]), x1 = d.lx(z[k + 1]);
  const int p0 = d.pressure_y(p[0]), p1 = d.pressure_y(p[1]);
  const int yb = d.yb;
  d.line(x0, yb, x0, p0);
  d.line(x0, p0, x1, p1);
  d.line(x1, p1, x1, yb);
  d.line(x1, yb, x0, p0, LINE_BROKEN);
  if (p[0] != 0.0) write_triangle_number(d, (2 * x0 + x1) / 3, (2 * yb + p0) / 3);
  if (p[1] != 0.0) write_triangle_number(d, (x0 + 2 * x1) / 3, (p0 + p1 + yb) / 3);
  write_top_intensity(d, k, first, x0, p0);
  write_bottom_intensity(d, k, x1, p1);
  write_thickness(d, k, first, x0, x1);
  write_extension_lines(d, first, last, x0, x1);
}

}  // namespace

int compute_earth_pressure_drawing_scale(int i) {
  const int n = pressure_point_count(i);
  const EarthPressureWork& work = g_earth_pressure_work[i];
  g_earth_pressure_max = LOWEST_START;
  for (int k = 0; k + 1 < n; ++k) {
    for (double value : work.intensity[k]) {
      if (value > g_earth_pressure_max) g_earth_pressure_max = value;
    }
  }
  g_earth_pressure_scale = (g_earth_pressure_max > 0.0) ? FULL_LENGTH / g_earth_pressure_max : 0.0;
  return 0;
}

int write_earth_pressure_distribution(int i, DrawingPage* page) {
  if (g_earth_pressure_scale <= 0.0) return 0;
  const CheckPoint& point = g_check_points[i];
  const int n = pressure_point_count(i);
  int first = -1, last = -1;
  for (int k = 0; k + 1 < n; ++k) {
    if (!layer_is_drawn(point, k)) continue;
    if (first < 0) first = k;
    last = k;
  }
  if (first < 0) return 0;
  Distribution d{page, point, g_earth_pressure_work[i], band_section_mapping(), n,
                 g_band_origin[EARTH_PRESSURE_BAND], 0, g_char_size[2], g_char_size[3],
                 g_char_size[4]};
  d.ylab = d.yb - truncated_paper_units(g_earth_pressure_max * g_earth_pressure_scale) -
           truncated_paper_units(1.5 * d.ch3);
  const double* z = point.pressure_point_level;
  const int x_first = d.lx(z[first]);
  d.line(d.lx(z[n - 1]), d.yb, x_first, d.yb);
  d.line(x_first, d.yb, x_first, d.pressure_y(d.work.intensity[first][0]));
  for (int k = first; k <= last; ++k) {
    if (layer_is_drawn(point, k)) write_layer(d, k, k == first, k == last);
  }
  return 0;
}
