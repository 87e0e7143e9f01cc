/*
 * Draws one dynamic-water-pressure page per check point and lists each page. write_page builds the
 * title, computes the extent of kind 0, takes the largest pressure, lays out the scale and bands,
 * and then draws the outline, the level labels and the pressure curve. The layout reads g_extent_*
 * and g_pressure_max, so it must follow both of them. The curve reads the g_dynamic_water results,
 * the check point levels and the water level chosen by g_dynamic_water_level_index.
 */
#include "diagrams/dynamic_water_diagram.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "diagrams/drawing_extent.h"
#include "diagrams/drawing_kit.h"
#include "diagrams/page_turning.h"
#include "diagrams/pressure_diagram_layout.h"
#include "diagrams/section_mapping.h"
#include "diagrams/wall_outline.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

constexpr int CH = PRESSURE_DIAGRAM_CHAR;
constexpr int ARROW_CHAR = 60;
constexpr int ARROW_HEAD_LENGTH = 50;
constexpr int ARROW_HEAD_HALF_WIDTH = 30;
// The curve is drawn point by point every centimetre of level.
constexpr double CURVE_STEP = 0.01;

// The value of a pressure at level x `px` whose end lies at paper y
// `py`: a leader of 8 characters beyond it and the value at its end.
void draw_pressure_leader(DrawingPage* page, int px, int py, double pressure) {
  // The leader starts half a character beyond the pressure end and runs 8 characters.
  const int start = py + CH / 2;
  const int end = start + 8 * CH;
  draw_pressure_line(page, px, start, px, end);
  // The value text stands 0.2 character toward smaller paper x and half a character back from the
  // leader's end.
  draw_pressure_value(page, px - truncated_paper_units(0.2 * CH), end - CH / 2, pressure);
}

// The water level of the case: H.W.L. (index 0) or L.W.L. (index 1).
double dynamic_water_level() { return tide_level_of_pair(g_dynamic_water_level_index); }

void write_page(int i, const char* name, int turn_option) {
  const double level = g_check_points[i].level;
  char title[200];
  // Naming 0 uses the check point's full-width letter; any other naming uses the prefix and the
  // 1-based number.
  if (g_check_point_naming == 0)
    std::snprintf(title, sizeof title, "《 動 水 圧 図 》 %s 〈%s点 %+7.3fm〉", case_title(),
                  full_width_check_point_letter(i), level);
  else
    std::snprintf(title, sizeof title, "《 動 水 圧 図 》 %s 〈%s%d %+7.3fm〉", case_title(),
                  g_check_point_prefix, i + 1, level);
  DrawingPage page;
  begin_pressure_diagram_page(&page, name, title);
  // This page sets its own scale in layout_dynamic_water_diagram instead of calling
  // compute_drawing_scale, so g_extent_x_min and g_extent_y_min stay unshifted.
  compute_drawing_extent(EXTENT_FORCE_SUMMARY);
  find_dynamic_water_pressure_max();
  layout_dynamic_water_diagram();
  write_wall_outline(&page, g_level_origin, g_section_origin, 0);
  write_dynamic_water_levels(i, &page);
  write_dynamic_water_curve(i, &page);
  finish_pressure_diagram_page(&page, name, turn_option);
}

}  // namespace

int write_dynamic_water_diagram(std::FILE* page_list) {
  const int turn_option = read_page_turn_option();
  for (int i = 0; i < g_check_point_count; ++i) {
    char name[PAGE_NAME_SIZE];
    // The page letter is 'A' plus the check point index.
    std::snprintf(name, sizeof name, "M_DSU%1d%c.PZK", case_number(), 'A' + i);
    write_drawing_entry(page_list, true, name);
    write_page(i, name, turn_option);
  }
  return 0;
}

void find_dynamic_water_pressure_max() {
  // Reads the last check point's pressure, so every page of the case shares one scale.
  g_pressure_max = g_dynamic_water[g_check_point_count - 1].pressure;
}

void layout_dynamic_water_diagram() {
  const double width = g_extent_x_max - g_extent_x_min;
  const double height = g_extent_y_max - g_extent_y_min;
  // The width room must hold the section's width plus half the largest pressure, both in metres of
  // drawing.
  const double by_width = PRESSURE_DIAGRAM_WIDTH_ROOM / (g_pressure_max / 2 + width);
  const double by_height = PRESSURE_DIAGRAM_HEIGHT_ROOM / height;
  g_drawing_scale = by_width < by_height ? by_width : by_height;
  // Pressures are drawn at a sixth of the drawing scale.
  g_pressure_scale = g_drawing_scale / 6;
  // Block letters of the outline.
  g_char_size[1] = CH;
  place_pressure_diagram_bands();
  g_level_origin = SECTION_BASE_X;
}

void write_dynamic_water_levels(int i, DrawingPage* page) {
  LevelScaleEntry entries[3];
  // Index 0 is H.W.L.; any other index is labelled L.W.L.
  const bool high_water = g_dynamic_water_level_index == 0;
  entries[0] = {dynamic_water_level(), LEVEL_WATER, {}};
  format_level_label(&entries[0], "%s", high_water ? "H.W.L.  " : "L.W.L.  ");
  entries[1] = {g_check_points[i].level, LEVEL_CHECK_POINT, {}};
  if (g_check_point_naming == 0)
    format_level_label(&entries[1], " %c点    ", 'a' + i);
  else
    format_level_label(&entries[1], "%s%d   ", g_check_point_prefix, i + 1);
  entries[2] = {g_wall_crest_level, LEVEL_OTHER, {}};
  format_level_label(&entries[2], "%s", "天端高  ");
  write_pressure_diagram_levels(entries, 3, page);
}

void write_dynamic_water_curve(int i, DrawingPage* page) {
  const DynamicWaterResult& r = g_dynamic_water[i];
  const double point_level = g_check_points[i].level;
  const int yp = g_pressure_origin;
  const int xcp = pressure_level_x(point_level);
  // With no dynamic water pressure, only a note stands at the check point.
  if (r.state == DYNAMIC_WATER_NONE) {
    draw_text(page, xcp, yp + 5 * CH, CH, CH, 90, PEN_ORDINARY, "動水圧は作用しない",
              SHORT_PEN_TEXT_FORM);
    return;
  }
  const double water = dynamic_water_level();
  // When the crest is at or above the water, the curve starts at the water level; otherwise it
  // starts at the crest, with a jump to above_pressure.
  const bool below_crest = g_wall_crest_level >= water;
  const double top = below_crest ? water : g_wall_crest_level;
  const int xtop = pressure_level_x(top);
  const double depth = top - point_level;

  draw_pressure_line(page, xcp, yp, xtop, yp);

  int previous_y = yp;
  if (!below_crest) {
    // The jump at the crest is a vertical line from the zero line to above_pressure, and the curve
    // continues from its end.
    const int yc = pressure_y(r.above_pressure);
    draw_pressure_line(page, xtop, yp, xtop, yc);
    draw_pressure_leader(page, xtop, yc, r.above_pressure);
    previous_y = yc;
  }

  // The Westergaard curve from the top of the wetted height down to the
  // check point, unrounded; the level steps by repeated subtraction.
  const double intensity = 0.875 * g_kh_earth_pressure * g_water_unit_weight;
  int previous_x = xtop;
  // Stepping by repeated subtraction stops at the last step above point_level.
  for (double z = top; z > point_level; z -= CURVE_STEP) {
    const double p = intensity * std::sqrt((water - z) * r.water_depth);
    const int x = pressure_level_x(z);
    const int y = pressure_y(p);
    draw_pressure_line(page, previous_x, previous_y, x, y);
    previous_x = x;
    previous_y = y;
  }

  const int ycp = pressure_y(r.pressure);
  draw_pressure_line(page, xcp, ycp, xcp, yp);
  draw_pressure_leader(page, xcp, ycp, r.pressure);

  // The direction arrow stands 1.6 arrow characters beyond the check point's level and runs 5
  // characters long.
  const int xa = xcp + truncated_paper_units(1.6 * ARROW_CHAR);
  draw_arrow(page, xa, yp, xa, yp + 5 * ARROW_CHAR, ARROW_HEAD_LENGTH, ARROW_HEAD_HALF_WIDTH,
             ARROW);
  draw_text(page, xa - truncated_paper_units(0.2 * ARROW_CHAR), yp + 5 * ARROW_CHAR - ARROW_CHAR / 2,
            ARROW_CHAR, ARROW_CHAR, 90, PEN_ORDINARY, "作用方向", NARROW_ANGLE_TEXT_FORM);

  // The depth dimension lies 0.7 character toward smaller paper y from the zero line.
  const int yd = yp - truncated_paper_units(0.7 * CH);
  draw_pressure_dimension(page, xcp, xtop, yd, xcp - xtop);
  char text[32];
  std::snprintf(text, sizeof text, "%1.3f", depth);
  // Each character is counted as half a character size wide, and the text is centred between xtop
  // and xcp.
  const int text_width = static_cast<int>(std::strlen(text)) * CH / 2;
  draw_text(page, xcp - ((xcp - xtop) - text_width) / 2, yd - truncated_paper_units(1.3 * CH), CH,
            CH, 180, PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);

  // Extension ticks mark both ends of the dimension.
  for (int x : {xcp, xtop}) {
    draw_pressure_line(page, x, yp - truncated_paper_units(0.2 * CH), x,
                    yp - truncated_paper_units(1.2 * CH));
  }
}
