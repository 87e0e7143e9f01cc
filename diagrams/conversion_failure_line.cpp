#include "diagrams/conversion_failure_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "diagrams/drawing_kit.h"
#include "diagrams/section_mapping.h"
#include "model/design_model.h"
#include "run/wedge_conversion_point.h"
#include "run/work_areas.h"

namespace {

constexpr double PI = 3.141592653589793;
constexpr double LEVEL_TOLERANCE = 0.0001;
constexpr double NO_ANGLE = 0.0001;  // rad
constexpr int ARC_RADIUS = 80;
constexpr int REFERENCE_LENGTH = 120;
constexpr int LAYER_BOTTOM = 1;

struct SectionPoint {
  double x;
  double level;
};

struct PaperPoint {
  int x;
  int y;
};

PaperPoint to_paper(const SectionPoint& point) {
  const SectionMapping mapping = band_section_mapping();
  return {mapped_paper_x(mapping, point.level), mapped_paper_y(mapping, point.x)};
}

SectionPoint pressure_point(int i, int k) {
  const CheckPoint& point = g_check_points[i];
  return {point.pressure_point_x[k], point.pressure_point_level[k]};
}

struct FailureAngle {
  double radians;
  double degrees;  // as labelled
};

// ζ of layer k - 1 in the wedge through point j: in the ordinary condition
// the layer's angle at its bottom end, kept in degrees (the label shows
// those degrees); in the seismic condition the angle of the wedge through
// point j, kept in radians.
FailureAngle failure_angle(int i, int j, int k, bool seismic) {
  const EarthPressureWork& work = g_earth_pressure_work[i];
  if (seismic) {
    const double radians = work.failure_angle_table[j - 1][k - 1];
    return {radians, radians * 180.0 / PI};
  }
  const double degrees = work.failure_angle[k - 1][LAYER_BOTTOM];
  return {degrees * PI / 180.0, degrees};
}

// "ζ=%2dﾟ%2d'%5.2f" and a double quote: whole degrees, whole minutes and
// the seconds of the angle.
void format_angle_label(char* out, int size, double degrees) {
  const int d = truncated_paper_units(degrees);
  const double minutes = (degrees - d) * 60.0;
  const int m = truncated_paper_units(minutes);
  const double seconds = (minutes - m) * 60.0;
  std::snprintf(out, size, "ζ=%2dﾟ%2d'%5.2f\"", d, m, seconds);
}

// The layer's line from its bottom point b to its top point t, the arc of
// its angle about b, the reference line and the angle's label.
void draw_layer(const PaperPoint& b, const PaperPoint& t, const FailureAngle& angle,
                DrawingPage* page) {
  const double zeta = angle.radians;
  const int c0 = g_char_size[0], c1 = g_char_size[1];
  draw_line(page, b.x, b.y, t.x, t.y, LINE_SOLID, PEN_ORDINARY);
  draw_arc(page, b.x, b.y - ARC_RADIUS, b.x, b.y,
           b.x - truncated_paper_units(ARC_RADIUS * std::sin(zeta)),
           b.y - truncated_paper_units(ARC_RADIUS * std::cos(zeta)), PEN_ORDINARY);
  draw_line(page, b.x, b.y, b.x, b.y - REFERENCE_LENGTH, LINE_SOLID, PEN_ORDINARY);
  char label[48];
  format_angle_label(label, sizeof label, angle.degrees);
  draw_text(page, b.x - c0 / 2, b.y - ARC_RADIUS - c1 / 4, c1, c1, 90, PEN_ORDINARY, label,
            SHORT_PEN_TEXT_FORM);
}

// Draws the failure line from point j up to the top of the layers above it
// and answers the top point of the last layer handled (point j when no
// layer above it has thickness).
SectionPoint write_failure_line(int i, int j, bool seismic, DrawingPage* page) {
  const CheckPoint& point = g_check_points[i];
  const EarthPressureWork& work = g_earth_pressure_work[i];
  SectionPoint bottom = pressure_point(i, j);
  for (int k = j; k >= 1; --k) {
    const double top_level = point.pressure_point_level[k - 1];
    if (std::fabs(point.pressure_point_level[k] - top_level) < LEVEL_TOLERANCE) continue;
    const FailureAngle zeta = failure_angle(i, j, k, seismic);
    // A layer without an angle (or with one that is not a finite number)
    // is left undrawn.
    const bool drawn = std::isfinite(zeta.radians) && std::fabs(zeta.radians) >= NO_ANGLE;
    const SectionPoint top{
        drawn ? bottom.x + work.height[k - 1] / std::tan(zeta.radians) : bottom.x, top_level};
    if (drawn) draw_layer(to_paper(bottom), to_paper(top), zeta, page);
    bottom = top;
  }
  return bottom;
}

// A text of character size c1 read along paper y.
void draw_label(DrawingPage* page, int x, int y, const char* text) {
  const int c1 = g_char_size[1];
  draw_text(page, x, y, c1, c1, 90, PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);
}

// Quarter of the length of a text of `length` characters of size c1.
int quarter_text_length(const char* text) {
  return truncated_paper_units(static_cast<double>(std::strlen(text)) * g_char_size[1] * 0.25);
}

// From the top of the failure line to the ground surface, and the spread
// width between the wall's top earth-pressure point and that top.
void write_embankment_tail(int i, const SectionPoint& top, const WedgeConversionPoint& record,
                           DrawingPage* page) {
  const int c1 = g_char_size[1];
  const PaperPoint t = to_paper(top);
  const PaperPoint e = to_paper({record.surface_x, record.surface_y});
  const PaperPoint a = to_paper(pressure_point(i, 0));
  draw_line(page, t.x, t.y, e.x, e.y, LINE_SOLID, PEN_ORDINARY);
  draw_arrow(page, t.x - 50, t.y, a.x - 50, a.y, c1 / 2, c1 / 4, DIMENSION_LINE);
  draw_line(page, t.x - 75, t.y, a.x - 25, t.y, LINE_SOLID, PEN_ORDINARY);
  draw_line(page, a.x - 75, a.y, a.x - 25, a.y, LINE_SOLID, PEN_ORDINARY);
  char width[48];
  std::snprintf(width, sizeof width, "%1.4fm", record.span);
  draw_label(page, t.x + truncated_paper_units(1.3 * c1),
             (t.y + a.y) / 2 + quarter_text_length(width), width);
}

// The number of each cut piece of the embankment at its label point and the
// line dividing it from the next piece.
void write_embankment_pieces(const WedgeConversionPoint& record, DrawingPage* page) {
  const int c1 = g_char_size[1];
  const int count = std::clamp(record.polygon_count, 0, MAX_WEDGE_POLYGONS);
  for (int m = 0; m < count; ++m) {
    const PaperPoint label = to_paper({record.centre_x[m], record.centre_y[m]});
    char number[16];
    std::snprintf(number, sizeof number, "%d", m + 1);
    draw_label(page, label.x + truncated_paper_units(0.5 * c1),
               label.y + quarter_text_length(number), number);
    if (count >= 2 && m < count - 1) {
      const PaperPoint start = to_paper({record.left_x[m], record.left_y[m]});
      const PaperPoint end = to_paper({record.right_x[m], record.right_y[m]});
      draw_line(page, start.x, start.y, end.x, end.y, LINE_SOLID, PEN_ORDINARY);
    }
  }
}

int write_embankment_layer(int i, int j, bool seismic, DrawingPage* page) {
  const SectionPoint top = write_failure_line(i, j, seismic, page);
  const WedgeConversionPoint& record = g_wedge_conversion_store[i][j - 1][LAYER_BOTTOM];
  write_embankment_tail(i, top, record, page);
  write_embankment_pieces(record, page);
  return 0;
}

}  // namespace

int write_embankment_layer_ordinary(int i, int j, DrawingPage* page) {
  return write_embankment_layer(i, j, false, page);
}

int write_embankment_layer_seismic(int i, int j, DrawingPage* page) {
  return write_embankment_layer(i, j, true, page);
}

int write_surcharge_layer_ordinary(int i, int j, DrawingPage* page) {
  write_failure_line(i, j, false, page);
  return 0;
}

int write_surcharge_layer_seismic(int i, int j, DrawingPage* page) {
  write_failure_line(i, j, true, page);
  return 0;
}
