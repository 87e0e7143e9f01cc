/*
 * Writes the external-force summary pages of a case. The character sizes and bands are laid out
 * once; then the case page list is opened, and for each check point, up to MAX_CHECK_POINTS, the
 * page is listed, titled, drawn and finished, and turned when the option asks for it.
 * write_check_point_section runs in a fixed order: extent, scale, outline, level scale,
 * earth-pressure scale, then its distribution, residual water and the other forces. The
 * earth-pressure scale has to come before the distribution, because the distribution reads
 * g_earth_pressure_scale.
 */
#include "diagrams/force_summary_diagram.h"

#include <cstdio>

#include "diagrams/diagram_titles.h"
#include "diagrams/drawing_extent.h"
#include "diagrams/drawing_kit.h"
#include "diagrams/level_scale.h"
#include "diagrams/page_turning.h"
#include "diagrams/turned_sheet.h"
#include "diagrams/wall_outline.h"
#include "model/design_model.h"
#include "report/case_page_list.h"
#include "report/page_list.h"
#include "run/case_globals.h"

namespace {

constexpr const char* PAGE_LIST_FORMAT = "GVR%1d6GZM.PDT";
constexpr const char* PAGE_LIST_TITLE = "外力総括図　　　";
constexpr const char* PAGE_FORMAT = "M_GZM%1d%c.PZK";
constexpr int FIRST_BAND_ORIGIN = 6100;
constexpr int BANDS_ROOM = 5700;
constexpr int BAND_COUNT = 10;
constexpr int TURN_PAGES = 1;
// These fill g_char_size[0] to [6]; [7] is left as it was.
constexpr int CHAR_SIZES[7] = {70, 70, 60, 70, 70, 60, 70};

void format_page_title(char* out, int size, int i) {
  char case_part[96];
  format_case_title_part(case_part, sizeof case_part);
  char check_point_part[96];
  format_check_point_title_part(check_point_part, sizeof check_point_part, i);
  std::snprintf(out, size, "《 外 力 総 括 図 》 %s %s", case_part, check_point_part);
}

// Everything drawn on the section of check point i.
void write_check_point_section(int i, DrawingPage* page) {
  // Recomputed on every page because compute_drawing_scale shifts g_extent_x_min and
  // g_extent_y_min into origins; reusing the shifted values would shift them again.
  compute_drawing_extent(EXTENT_FORCE_SUMMARY);
  // Without a block in use, or a section without width or height, nothing
  // can be mapped: the sheet keeps its head and title.
  if (!drawing_extent_is_drawable()) return;
  compute_drawing_scale(EXTENT_FORCE_SUMMARY);
  // A section band without width leaves the scale at 0.
  if (g_drawing_scale <= 0.0) return;
  write_wall_outline(page, SECTION_BASE_X, g_band_origin[SECTION_BAND], 0);
  write_level_scale(i, page);
  compute_earth_pressure_drawing_scale(i);
  write_earth_pressure_distribution(i, page);
  write_residual_water_distribution(i, page);
  write_other_force_arrows(page);
}

}  // namespace

double g_earth_pressure_max = 0.0;
double g_earth_pressure_scale = 0.0;

int layout_force_summary_diagram() {
  for (int k = 0; k < 7; ++k) g_char_size[k] = CHAR_SIZES[k];
  // The section band is 0 here, so the sum below counts only the other bands.
  int widths[BAND_COUNT] = {
      (g_char_size[0] * 19) / 2 + 150,
      30,
      0,
      200,
      truncated_paper_units(g_char_size[4] * 3.2) + 40,
      800,
      (g_char_size[3] * 16) / 2,
      200,
      350,
      (g_char_size[6] * 15) / 2};
  int others = 0;
  for (int width : widths) others += width;
  // Example: 815 + 30 + 200 + 264 + 800 + 560 + 200 + 350 + 525 = 3744, which leaves 5700 - 3744 =
  // 1956 for the section.
  widths[SECTION_BAND] = BANDS_ROOM - others;
  set_page_bands(FIRST_BAND_ORIGIN, widths, BAND_COUNT);
  return 0;
}

int write_force_summary_diagram() {
  const int turn_option = read_page_turn_option();
  layout_force_summary_diagram();
  const int digit = case_number();
  char list_name[PAGE_NAME_SIZE];
  std::snprintf(list_name, sizeof list_name, PAGE_LIST_FORMAT, digit);
  std::FILE* page_list = open_case_page_list(list_name, PAGE_LIST_TITLE);
  // At most MAX_CHECK_POINTS pages are written.
  const int count = (g_check_point_count < MAX_CHECK_POINTS) ? g_check_point_count
                                                             : MAX_CHECK_POINTS;
  for (int i = 0; i < count; ++i) {
    char page_name[PAGE_NAME_SIZE];
    std::snprintf(page_name, sizeof page_name, PAGE_FORMAT, digit, 'A' + i);
    write_drawing_entry(page_list, true, page_name);
    char title[256];
    format_page_title(title, sizeof title, i);
    DrawingPage page;
    begin_turned_sheet(&page, page_name, title);
    write_check_point_section(i, &page);
    finish_drawing_page(&page);
    // Pages are turned only when the option equals 1.
    if (turn_option == TURN_PAGES) {
      turn_page_180(page_name, TURNED_SHEET_X0, TURNED_SHEET_WIDTH, TURNED_SHEET_Y0,
                    TURNED_SHEET_HEIGHT);
    }
  }
  std::fclose(page_list);
  return 0;
}
