/*
 * Draws the design-condition diagram of the current case. The case digit names the page list and
 * the page, the page is entered in the list, and a turned sheet is opened. On it go the
 * check-point table and, when the drawing extent can be mapped, the wall section.
 * layout_condition_diagram splits the paper into five bands and sets the drawing scale. When the
 * body reaches the extent's right edge, it re-centres the bands at that scale. Band origins and
 * g_drawing_scale are shared globals that write_section and the check-point marks read, so layout
 * has to run before them.
 */
#include "diagrams/condition_diagram.h"

#include <cstdio>

#include "diagrams/drawing_extent.h"
#include "diagrams/drawing_kit.h"
#include "diagrams/level_scale.h"
#include "diagrams/page_turning.h"
#include "diagrams/surcharge_blocks.h"
#include "diagrams/turned_sheet.h"
#include "diagrams/wall_outline.h"
#include "model/design_model.h"
#include "report/case_page_list.h"
#include "report/page_list.h"
#include "run/case_globals.h"

namespace {

constexpr const char* PAGE_LIST_FORMAT = "GVR%1d1KZM.PDT";
constexpr const char* PAGE_LIST_TITLE = "検討条件図　　　";
constexpr const char* PAGE_FORMAT = "M_GZM%1d0.PZK";
constexpr const char* PAGE_TITLE_FORMAT = "《 検 討 条 件 図 》 %s";
constexpr int CONDITION_CHAR_SIZE = 70;
// The five bands share BANDS_ROOM paper units laid out from FIRST_BAND_ORIGIN.
constexpr int BAND_COUNT = 5;
constexpr int FIRST_BAND_ORIGIN = 6100;
constexpr int BANDS_ROOM = 5700;
// A page-turn option equal to this value turns the finished page by 180 degrees.
constexpr int TURN_PAGES = 1;

// Table along the title strip.
constexpr int CHECK_POINT_TABLE_TOP = 300;
constexpr int TITLE_STRIP_X = 400;

// Each row is a vertical line from the table top to y1 with its text turned 90 degrees, ending at
// y1. Naming 0 uses letters from a; any other naming uses g_check_point_prefix and a number from
// 1.
void write_check_point_row(DrawingPage* page, int x, int y1, int ch, int index) {
  const CheckPoint& point = g_check_points[index];
  char text[64];
  if (g_check_point_naming == 0) {
    std::snprintf(text, sizeof text, " %c点(%7.3f,%7.3f)", 'a' + index, point.x, point.level);
  } else {
    std::snprintf(text, sizeof text, "%s%d(%7.3f,%7.3f)", g_check_point_prefix, index + 1,
                  point.x, point.level);
  }
  draw_line(page, x, CHECK_POINT_TABLE_TOP, x, y1, LINE_SOLID, PEN_ORDINARY);
  draw_text(page, x - 5, y1 - ch / 2, ch, ch, 90, PEN_ORDINARY, text, SHORT_PEN_TEXT_FORM);
}

// The circle at the check point and its name beside it.
void write_check_point_mark(DrawingPage* page, int ch, int index) {
  const SectionMapping mapping = band_section_mapping();
  const CheckPoint& point = g_check_points[index];
  // The point's level maps to paper x and its x to paper y, because the section lies turned on the
  // sheet.
  const int px = mapped_paper_x(mapping, point.level);
  const int py = mapped_paper_y(mapping, point.x);
  draw_circle(page, px, py, ch / 4, PEN_ORDINARY, SHORT_PEN_CIRCLE_FORM);
  char name[32];
  // Single letters sit at (ch/4, 1.3·ch) from the circle, and prefixed names further out at (ch/2,
  // 2.8·ch).
  if (g_check_point_naming == 0) {
    std::snprintf(name, sizeof name, "%c", 'a' + index);
    draw_text(page, px + ch / 4, py + truncated_paper_units(1.3 * ch), ch, ch, 90, PEN_ORDINARY,
              name, SHORT_PEN_TEXT_FORM);
  } else {
    std::snprintf(name, sizeof name, "%s%d", g_check_point_prefix, index + 1);
    draw_text(page, px + ch / 2, py + truncated_paper_units(2.8 * ch), ch, ch, 90, PEN_ORDINARY,
              name, SHORT_PEN_TEXT_FORM);
  }
}

// Everything drawn on the mapped section.
void write_section(DrawingPage* page) {
  write_wall_outline(page, SECTION_BASE_X, g_band_origin[SECTION_BAND], 1);
  write_level_scale(LEVELS_OF_CONDITIONS, page);
  // The soil layers and levels are drawn from the earth-pressure points of the last check point.
  write_soil_layers_and_levels(g_check_point_count - 1, page);
  compute_surcharge_drawing_scale();
  // A surcharge scale of zero leaves the surcharge blocks out.
  if (g_surcharge_drawing_scale != 0.0) write_surcharge_blocks(page);
}

}  // namespace

int layout_condition_diagram() {
  g_char_size[0] = CONDITION_CHAR_SIZE;
  g_char_size[1] = CONDITION_CHAR_SIZE;
  const int ch0 = g_char_size[0], ch1 = g_char_size[1];
  // With ch0 = 70 the level band is 35 × 19 + 150 = 815 and the table band 35 × 22 = 770.
  const int level_band = (ch0 / 2) * 19 + 150;
  const int table_band = (ch0 / 2) * 22;
  if (g_body_extent[BODY_X_MAX] >= g_extent_x_max) {
    const int label_band = (ch1 / 2) * 35;
    // With ch1 = 70 the label band is 1225, leaving 5700 − 815 − 100 − 1225 − 770 = 2790 for the
    // section.
    const int section_band = BANDS_ROOM - level_band - 100 - label_band - table_band;
    const int widths[BAND_COUNT] = {level_band, 100, section_band, label_band, table_band};
    set_page_bands(FIRST_BAND_ORIGIN, widths, BAND_COUNT);
    compute_drawing_scale(EXTENT_CONDITIONS);
    // Re-centring reads the scale just computed, so it must follow compute_drawing_scale.
    center_condition_diagram_bands();
  } else {
    // Without a label band the section gets 5700 − 815 − 100 − 770 = 4015.
    const int section_band = BANDS_ROOM - level_band - 100 - table_band;
    const int widths[BAND_COUNT] = {level_band, 100, section_band, 0, table_band};
    set_page_bands(FIRST_BAND_ORIGIN, widths, BAND_COUNT);
    compute_drawing_scale(EXTENT_CONDITIONS);
  }
  return 0;
}

int center_condition_diagram_bands() {
  const int ch0 = g_char_size[0], ch1 = g_char_size[1];
  // Here the spacer grows to 200 and the table band to 35 × 23 = 805. The section band shrinks to
  // the extent's width at the scale, truncated to paper units.
  const int widths[BAND_COUNT] = {
      (ch0 / 2) * 19 + 150, 200,
      truncated_paper_units((g_extent_x_max - g_extent_x_min) * g_drawing_scale),
      (ch1 / 2) * 35, (ch0 / 2) * 23};
  int sum = 0;
  for (int width : widths) sum += width;
  // Half the unused room moves the origin back: a sum of 5000, for example, moves it from 6100 to
  // 6100 − 350 = 5750.
  set_page_bands(FIRST_BAND_ORIGIN - (BANDS_ROOM - sum) / 2, widths, BAND_COUNT);
  return 0;
}

int write_check_point_table(DrawingPage* page, bool mapped) {
  const int ch = g_char_size[0];
  // Columns are ch + 10 apart, 80 units at size 70, and y1 is 300 + 35 × 23 = 1105.
  const int step = ch + 10;
  const int y1 = CHECK_POINT_TABLE_TOP + (ch / 2) * 23;
  int x = step + TITLE_STRIP_X;
  draw_line(page, x, CHECK_POINT_TABLE_TOP, x, y1, LINE_SOLID, PEN_ORDINARY);
  draw_text(page, x - 5, y1 - ch / 2, ch, ch, 90, PEN_ORDINARY, "検 討 点", SHORT_PEN_TEXT_FORM);
  // At most MAX_CHECK_POINTS columns are drawn, whatever g_check_point_count holds.
  for (int i = 0; i < g_check_point_count && i < MAX_CHECK_POINTS; ++i) {
    x += step;
    write_check_point_row(page, x, y1, ch, i);
    if (mapped) write_check_point_mark(page, ch, i);
  }
  // The closing line runs from the title strip to the last column drawn.
  draw_line(page, TITLE_STRIP_X, y1, x, y1, LINE_SOLID, PEN_ORDINARY);
  return 0;
}

int write_condition_diagram() {
  const int turn_option = read_page_turn_option();
  const int digit = case_number();
  char list_name[PAGE_NAME_SIZE];
  std::snprintf(list_name, sizeof list_name, PAGE_LIST_FORMAT, digit);
  std::FILE* page_list = open_case_page_list(list_name, PAGE_LIST_TITLE);
  char page_name[PAGE_NAME_SIZE];
  std::snprintf(page_name, sizeof page_name, PAGE_FORMAT, digit);
  write_drawing_entry(page_list, true, page_name);
  char title[128];
  std::snprintf(title, sizeof title, PAGE_TITLE_FORMAT, case_title());
  DrawingPage page;
  begin_turned_sheet(&page, page_name, title);

  compute_drawing_extent(EXTENT_CONDITIONS);
  // Without a block in use, or a section without width or height, nothing
  // can be mapped: the sheet keeps its head and the check-point table.
  const bool mapped = drawing_extent_is_drawable();
  // The sizes are set even when layout is skipped, because the check-point table reads them.
  g_char_size[0] = CONDITION_CHAR_SIZE;
  g_char_size[1] = CONDITION_CHAR_SIZE;
  if (mapped) layout_condition_diagram();
  write_check_point_table(&page, mapped);
  // A scale that is not positive leaves the section undrawn even when the extent is mapped.
  if (mapped && g_drawing_scale > 0.0) write_section(&page);

  finish_drawing_page(&page);
  std::fclose(page_list);
  // The turn works on the page file by name, after the page and its list are closed.
  if (turn_option == TURN_PAGES) {
    turn_page_180(page_name, TURNED_SHEET_X0, TURNED_SHEET_WIDTH, TURNED_SHEET_Y0,
                  TURNED_SHEET_HEIGHT);
  }
  return 0;
}
