/*
 * Writes one wave pressure intensity page for each check point with non-zero wave_p force in the
 * current recession case, and lists each in the page list. write_page builds the title, computes
 * the drawing extent, finds the largest pressure and uplift, and lays out the scales before
 * drawing. Those steps come first because the layout stores g_drawing_scale, g_pressure_scale and
 * g_level_origin, which the wall outline and every pressure position read. It then draws the wall,
 * the level scale, each segment's pressure polygon with row numbers, value leaders and height
 * dimensions, and the negative uplift triangle.
 */
#include "diagrams/wave_pressure_diagram.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "diagrams/drawing_extent.h"
#include "diagrams/drawing_kit.h"
#include "diagrams/level_scale.h"
#include "diagrams/page_turning.h"
#include "diagrams/pressure_diagram_layout.h"
#include "diagrams/section_mapping.h"
#include "diagrams/wall_outline.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "run/case_globals.h"
#include "run/recession_profile.h"
#include "run/work_areas.h"

namespace {

constexpr int CH = PRESSURE_DIAGRAM_CHAR;
// A top pressure below this has no first triangle.
constexpr double LEAST_PRESSURE = 0.00001;
// Uplift intensities up to this are not drawn.
constexpr double LEAST_UPLIFT = 0.0001;
// The design tide gets its own label this far from every water level.
constexpr double LEVEL_TOLERANCE = 0.0001;

double design_tide_level() { return g_recession_conditions.tide_level[g_recession_case]; }
const char* design_tide_name() { return g_recession_conditions.tide_name[g_recession_case]; }

// A row number of the negative-pressure table at (x, y) before the shift
// by half a character along x and a quarter of its length along y.
void draw_row_number(DrawingPage* page, int x, int y, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  // Example: "12" has 2 characters, so it moves CH / 2 along y.
  const int length = static_cast<int>(std::strlen(text));
  draw_text(page, x + CH / 2, y + length * CH / 4, CH, CH, 90, PEN_ORDINARY, text,
            SHORT_PEN_TEXT_FORM);
}

// The paper points of one segment.
struct SegmentPoints {
  int xs0, xs1;  // paper x of its top and bottom level
  int ys0, ys1;  // paper y of its top and bottom pressure
};

SegmentPoints segment_points(const RecessionProfile& p, int k) {
  return {pressure_level_x(p.segment_level[k][0]), pressure_level_x(p.segment_level[k][1]),
          pressure_y(p.segment_pressure[k][0]), pressure_y(p.segment_pressure[k][1])};
}

// The rows of the table that a segment above the check point stands for,
// numbered on from `*number`.
void draw_segment_rows(DrawingPage* page, const RecessionProfile& p, int k,
                       const SegmentPoints& s, int* number) {
  const int yp = g_pressure_origin;
  // A constant segment is one rectangle, numbered at its centre. A linear one is split into two
  // triangles by the broken diagonal from (xs0, origin) to (xs1, ys1), and each triangle is
  // numbered at its centroid.
  if (p.segment_shape[k] == RECESSION_CONSTANT) {
    draw_row_number(page, (s.xs0 + s.xs1) / 2, (s.ys0 + yp) / 2, (*number)++);
    return;
  }
  // The upper triangle gets neither number nor diagonal when its top pressure is below
  // LEAST_PRESSURE.
  if (p.segment_pressure[k][0] >= LEAST_PRESSURE) {
    draw_row_number(page, (2 * s.xs0 + s.xs1) / 3, (yp + s.ys0 + s.ys1) / 3, (*number)++);
  }
  draw_row_number(page, (s.xs0 + 2 * s.xs1) / 3, (2 * yp + s.ys1) / 3, (*number)++);
}

// The height of a segment as a dimension beside the zero-pressure line.
void draw_segment_height(DrawingPage* page, const RecessionProfile& p, int k,
                         const SegmentPoints& s) {
  // The dimension line sits 1.8 characters from the zero-pressure line, toward smaller paper y.
  const int yd = g_pressure_origin - truncated_paper_units(1.8 * CH);
  const int length = s.xs1 - s.xs0;
  draw_pressure_dimension(page, s.xs0, s.xs1, yd, length);
  char text[32];
  std::snprintf(text, sizeof text, "%1.3lf", p.segment_level[k][0] - p.segment_level[k][1]);
  const int text_width = static_cast<int>(std::strlen(text)) * CH / 2;
  // A text wider than its segment stands outside the dimension line.
  const int y = length >= text_width ? yd + truncated_paper_units(0.3 * CH)
                                     : yd - truncated_paper_units(1.3 * CH);
  // The 180-degree text starts on the xs1 side, and offsetting by half the spare length centres
  // it: length 400 and width 250 start it at xs1 - 75.
  draw_text(page, s.xs1 - (length - text_width) / 2, y, CH, CH, 180, PEN_ORDINARY, text,
            SHORT_PEN_TEXT_FORM);
}

void draw_extension_line(DrawingPage* page, int x) {
  const int yp = g_pressure_origin;
  // Runs from 0.2 to 2.5 characters off the zero-pressure line, crossing the dimension line at
  // 1.8.
  draw_pressure_line(page, x, yp - truncated_paper_units(0.2 * CH), x,
                 yp - truncated_paper_units(2.5 * CH));
}

void write_page(int i, const char* name, int turn_option) {
  const double level = g_check_points[i].level;
  char title[200];
  if (g_check_point_naming == 0)
    std::snprintf(title, sizeof title, "《波圧強度図》〈引き波時 %s %+7.3lfm〉 〈%s点%+7.3lfm〉",
                  design_tide_name(), design_tide_level(), full_width_check_point_letter(i), level);
  else
    std::snprintf(title, sizeof title, "《波圧強度図》〈引き波時 %s %+7.3lfm〉 〈%s%d %+7.3lfm〉",
                  design_tide_name(), design_tide_level(), g_check_point_prefix, i + 1, level);
  DrawingPage page;
  begin_pressure_diagram_page(&page, name, title);
  // Order matters: layout_wave_pressure_diagram reads the extent and the maxima set by the two
  // calls before it, and the drawing calls after it read the scales and origins it stores.
  compute_drawing_extent(EXTENT_FORCE_SUMMARY);
  find_wave_pressure_max(i);
  layout_wave_pressure_diagram();
  write_wall_outline(&page, g_level_origin, g_section_origin, 0);
  write_wave_pressure_levels(i, &page);
  write_wave_pressure_distribution(i, &page);
  write_negative_uplift_distribution(i, &page);
  finish_pressure_diagram_page(&page, name, turn_option);
}

}  // namespace

int write_wave_pressure_diagram(std::FILE* page_list) {
  const int turn_option = read_page_turn_option();
  for (int i = 0; i < g_check_point_count; ++i) {
    // A check point whose wave_p force is exactly 0.0 gets no page and no list entry.
    if (g_check_point_forces[i].wave_p == 0.0) continue;
    char name[PAGE_NAME_SIZE];
    // Example: recession case 0, check point index 2 gives "M_ZHAT4C.PZK".
    std::snprintf(name, sizeof name, "M_ZHAT%1d%c.PZK", 4 + g_recession_case, 'A' + i);
    write_drawing_entry(page_list, true, name);
    write_page(i, name, turn_option);
  }
  return 0;
}

void find_wave_pressure_max(int i) {
  const RecessionProfile& p = g_recession_profile[i];
  // Starting at 0.0 means all-negative or absent pressures leave g_pressure_max at 0.
  double largest = 0.0;
  for (int k = 0; k < p.segment_count; ++k) {
    for (double pressure : p.segment_pressure[k]) {
      if (pressure > largest) largest = pressure;
    }
  }
  g_pressure_max = largest;
  g_uplift_intensity = p.uplift_intensity;
}

void layout_wave_pressure_diagram() {
  const double width = g_extent_x_max - g_extent_x_min;
  const double height = g_extent_y_max - g_extent_y_min;
  // A pressure takes 1/20 of its value in model length beside the section, and the uplift likewise
  // in height. The smaller fit wins; for example, room 3000, width 10 and pmax 40 give 3000 / 12 =
  // 250.
  const double by_width = PRESSURE_DIAGRAM_WIDTH_ROOM / (g_pressure_max / 20 + width);
  const double by_height = PRESSURE_DIAGRAM_HEIGHT_ROOM / (g_uplift_intensity / 20 + height);
  g_drawing_scale = by_width < by_height ? by_width : by_height;
  g_pressure_scale = g_drawing_scale / 20;
  // Block letters of the outline.
  g_char_size[1] = CH;
  place_pressure_diagram_bands();
  // Moves the level origin back by the uplift's paper length, the length
  // write_negative_uplift_distribution draws it with.
  g_level_origin = SECTION_BASE_X - truncated_paper_units(g_uplift_intensity * g_pressure_scale);
}

void write_wave_pressure_levels(int i, DrawingPage* page) {
  LevelScaleEntry entries[5] = {
      {g_hwl, LEVEL_WATER, "H.W.L"},
      {g_rwl, LEVEL_WATER, "R.W.L"},
      {g_lwl, LEVEL_WATER, "L.W.L"},
      {g_check_points[i].level, LEVEL_CHECK_POINT, {}},
  };
  // The fifth entry is used only when the design tide differs from all three water levels.
  int count = 4;
  if (g_check_point_naming == 0)
    format_level_label(&entries[3], " %c点 ", 'a' + i);
  else
    format_level_label(&entries[3], "%s%d", g_check_point_prefix, i + 1);
  const double tide = design_tide_level();
  bool tide_is_new = true;
  for (double water : {g_hwl, g_rwl, g_lwl}) {
    // The negated test also treats a NaN tide as matching, so it gets no entry.
    if (!(std::fabs(tide - water) >= LEVEL_TOLERANCE)) tide_is_new = false;
  }
  if (tide_is_new) {
    entries[count] = {tide, LEVEL_WATER, {}};
    format_level_label(&entries[count], "%s", design_tide_name());
    ++count;
  }
  write_pressure_diagram_levels(entries, count, page);
}

void write_wave_pressure_distribution(int i, DrawingPage* page) {
  const RecessionProfile& p = g_recession_profile[i];
  if (p.segment_count < 1) return;
  const int yp = g_pressure_origin;
  // The label line lies half a character beyond the largest pressure, so every value leader starts
  // clear of the polygon.
  const int ylab = yp + truncated_paper_units(g_pressure_max * g_pressure_scale) + CH / 2;
  const int xtop = pressure_level_x(p.segment_level[0][0]);
  const int xbot = pressure_level_x(p.segment_level[p.segment_count - 1][1]);
  draw_pressure_line(page, xbot, yp, xtop, yp);
  draw_pressure_line(page, xtop, yp, xtop, pressure_y(p.segment_pressure[0][0]));

  const int least_gap = truncated_paper_units(1.6 * CH);
  const int leader_end = ylab + CH / 2 + 7 * CH;
  int last = 0;
  int number = 1;
  for (int k = 0; k < p.segment_count; ++k) {
    const SegmentPoints s = segment_points(p, k);
    draw_pressure_line(page, s.xs0, yp, s.xs0, s.ys0);
    draw_pressure_line(page, s.xs0, s.ys0, s.xs1, s.ys1);
    draw_pressure_line(page, s.xs1, s.ys1, s.xs1, yp);
    // Diagonals and row numbers only for the first segments_above segments.
    const bool above = k < p.segments_above;
    if (above && p.segment_shape[k] == RECESSION_LINEAR &&
        p.segment_pressure[k][0] >= LEAST_PRESSURE) {
      draw_line(page, s.xs0, yp, s.xs1, s.ys1, LINE_BROKEN, PEN_FINE);
    }
    if (above) draw_segment_rows(page, p, k, s, &number);

    // The first segment also gets a leader and value at its top end, which sets last for the gap
    // test.
    if (k == 0) {
      draw_pressure_line(page, s.xs0, s.ys0 + CH / 2, s.xs0, ylab);
      draw_pressure_line(page, s.xs0, ylab, s.xs0, ylab + CH / 2);
      draw_pressure_line(page, s.xs0, ylab + CH / 2, s.xs0, leader_end);
      last = s.xs0 - truncated_paper_units(0.2 * CH);
      draw_pressure_value(page, last, leader_end - CH / 2, p.segment_pressure[k][0]);
    }
    // Leaders stay at least 1.6 characters apart. If xs1 is only 0.5 characters past the last
    // leader, this leader bends out to last + 1.6 characters between ylab and ylab + CH / 2.
    const int x2 = (s.xs1 - last < least_gap) ? last + least_gap : s.xs1;
    draw_pressure_line(page, s.xs1, s.ys1 + CH, s.xs1, ylab);
    draw_pressure_line(page, s.xs1, ylab, x2, ylab + CH / 2);
    draw_pressure_line(page, x2, ylab + CH / 2, x2, leader_end);
    draw_pressure_value(page, x2 - truncated_paper_units(0.2 * CH), leader_end - CH / 2,
                        p.segment_pressure[k][1]);
    last = x2;

    draw_segment_height(page, p, k, s);
    // Extension lines bound the dimensions: both ends of the first segment, the far end of every
    // segment.
    if (k == 0) draw_extension_line(page, s.xs0);
    draw_extension_line(page, s.xs1);
  }
}

void write_negative_uplift_distribution(int i, DrawingPage* page) {
  const double u = g_recession_profile[i].uplift_intensity;
  // Written negated so a NaN intensity also draws nothing.
  if (!(u > LEAST_UPLIFT)) return;
  const UpliftToePoints& toes = g_uplift_toe_points[i];
  const int fx = pressure_level_x(toes.y[0]);
  const int fy = pressure_section_y(toes.x[0]);
  const int bx = pressure_level_x(toes.y[1]);
  const int by = pressure_section_y(toes.x[1]);
  // The triangle goes from the front toe out by the intensity at the pressure scale, then straight
  // to the back toe.
  const int ux = fx + truncated_paper_units(u * g_pressure_scale);
  draw_pressure_line(page, fx, fy, ux, fy);
  draw_pressure_line(page, ux, fy, bx, by);
  char text[48];
  std::snprintf(text, sizeof text, "%7.3f kN/m\\U2", u);
  draw_text(page, ux - truncated_paper_units(0.1 * CH), fy + truncated_paper_units(0.2 * CH), CH,
            CH, 180, PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);
}
