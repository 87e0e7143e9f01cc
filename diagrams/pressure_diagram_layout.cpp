/*
 * Lays out the turned pressure-diagram sheet as bands along paper y (the pressures, then the
 * section, then the level labels) and maps levels, section x and pressures onto paper.
 * place_pressure_diagram_bands must run after the extent, drawing scale, pressure maximum and
 * pressure scale are set. It must also run before the section and pressure mappings, which read
 * the origins it writes. Pages open through the turned-sheet kit and are turned only after they
 * are finished.
 */
#include "diagrams/pressure_diagram_layout.h"

#include <cstdarg>
#include <cstdio>

#include "diagrams/drawing_kit.h"
#include "diagrams/level_leader.h"
#include "diagrams/page_turning.h"
#include "diagrams/section_mapping.h"
#include "diagrams/turned_sheet.h"
#include "diagrams/water_level_mark.h"

double g_pressure_max;
double g_pressure_scale;
int g_pressure_origin;
int g_section_origin;
int g_level_label_origin;
int g_level_origin;
double g_uplift_intensity;

namespace {

constexpr int CH = PRESSURE_DIAGRAM_CHAR;
constexpr int VALUE_LABEL_BAND = 8 * CH;
constexpr int SECTION_GAP = 245 + 200;  // trunc(3.5 ch) + 200
constexpr int LEADER_GAP = 50;
constexpr int BAND_CENTRE = 6100;
constexpr double QUARTER_TURN = 1.5707963267948966;
constexpr SheetTitle PRESSURE_DIAGRAM_TITLE{310, 120};
constexpr int HEAD_LENGTH = 50;
constexpr int HEAD_HALF_WIDTH = 30;

}  // namespace

// The room left over after the section and pressure widths is split evenly, so the bands sit
// centred about 6100. Each band then starts further toward smaller paper y than the one before it,
// with the value labels, a gap and the leader room in between.
void place_pressure_diagram_bands() {
  const int section = truncated_paper_units((g_extent_x_max - g_extent_x_min) * g_drawing_scale);
  const int pressure = truncated_paper_units(g_pressure_max * g_pressure_scale);
  const int rest = PRESSURE_DIAGRAM_WIDTH_ROOM - section - pressure;
  const int start = BAND_CENTRE - rest / 2;
  g_pressure_origin = start - VALUE_LABEL_BAND - pressure;
  g_section_origin = g_pressure_origin - SECTION_GAP;
  g_level_label_origin = g_section_origin - section - LEADER_GAP;
}

// Higher levels fall at smaller paper x, measured from the extent's lowest level.
int pressure_level_x(double level) {
  return g_level_origin - truncated_paper_units((level - g_extent_y_min) * g_drawing_scale);
}

// Section x runs toward smaller paper y, while pressure_y runs toward larger paper y from its
// origin.
int pressure_section_y(double x) {
  return g_section_origin - truncated_paper_units((x - g_extent_x_min) * g_drawing_scale);
}

int pressure_y(double pressure) {
  return g_pressure_origin + truncated_paper_units(pressure * g_pressure_scale);
}

void begin_pressure_diagram_page(DrawingPage* page, const char* name, const char* title) {
  begin_turned_sheet(page, name, title, PRESSURE_DIAGRAM_TITLE);
}

// The page is finished first because the turn rereads the closed page file and then replaces it.
void finish_pressure_diagram_page(DrawingPage* page, const char* name, int turn_option) {
  finish_drawing_page(page);
  if (turn_option == 1) {
    turn_page_180(name, TURNED_SHEET_X0, TURNED_SHEET_WIDTH, TURNED_SHEET_Y0, TURNED_SHEET_HEIGHT);
  }
}

void draw_pressure_line(DrawingPage* page, int x1, int y1, int x2, int y2) {
  draw_line(page, x1, y1, x2, y2, LINE_SOLID, PEN_FINE);
}

// Arrow heads are drawn only when both 50-unit heads fit; shorter spans get a plain line.
void draw_pressure_dimension(DrawingPage* page, int x1, int x2, int y, int length) {
  if (length > 2 * HEAD_LENGTH)
    draw_arrow(page, x1, y, x2, y, HEAD_LENGTH, HEAD_HALF_WIDTH, DIMENSION_LINE);
  else
    draw_pressure_line(page, x1, y, x2, y);
}

void draw_pressure_value(DrawingPage* page, int x, int y, double pressure) {
  char text[48];
  std::snprintf(text, sizeof text, "%7.3f kN/m\\U2", pressure);
  draw_text(page, x, y, CH, CH, 90, PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);
}

// The formatted text is cut to at most 15 characters in the entry's label.
void format_level_label(LevelScaleEntry* entry, const char* format, ...) {
  char text[64];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  std::snprintf(entry->label, sizeof entry->label, "%.15s", text);
}

int write_pressure_diagram_levels(LevelScaleEntry entries[], int count, DrawingPage* page) {
  sort_level_scale_entries(entries, count);
  const int y0 = g_level_label_origin;
  // The leaders run from the section toward smaller paper y: the kit's
  // leader with the character size taken negative bends the same way.
  const int bend_end = y0 - CH / 2 - CH / 2;
  // The label room ends past the bend by nine characters and 150 units.
  const int end = bend_end - 18 * CH / 2 - 150;
  const int least_gap = truncated_paper_units(1.6 * CH);
  int previous = 0;
  for (int k = 0; k < count; ++k) {
    const LevelScaleEntry& entry = entries[k];
    const int px = pressure_level_x(entry.level);
    // Each label is pushed at least 1.6 characters past the previous one so labels do not overlap.
    // For example, if least_gap is 112 and the levels map to px 1000 and 1050, the second label
    // moves to 1112 while its leader still starts at 1050.
    const int lx = (px - previous < least_gap) ? previous + least_gap : px;
    previous = lx;
    draw_level_leader(page, px, lx, y0, -CH, end);
    char label[LEVEL_LABEL_SIZE + 32];
    std::snprintf(label, sizeof label, "%s%+8.3f", entry.label, entry.level);
    draw_text(page, lx - (2 * CH) / 10, bend_end - CH / 2 - 150, CH, CH, 90, PEN_ORDINARY, label,
              SHORT_PEN_TEXT_FORM);
    // A water level also gets the water-level mark, turned a quarter turn, at its label's
    // position.
    if (entry.kind == LEVEL_WATER) write_water_level_mark(page, lx, bend_end - 75, QUARTER_TURN);
  }
  return 0;
}
