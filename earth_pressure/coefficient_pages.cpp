/*
 * Writes a check point's earth-pressure coefficient page, ordinary or seismic, as a table with one
 * or two rows for each layer that has thickness. The stated line count is worked out before any
 * row is written and has to match the lines added. Both variants have 7 fixed lines; the ordinary
 * page adds 2 per layer, and the seismic page adds 2 or 3 per layer. Layers without thickness are
 * skipped, and a point with none returns PAGE_NOT_WRITTEN without beginning a page.
 */
#include "earth_pressure/coefficient_pages.h"

#include <cmath>

#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

// Name, two blank lines and the heading line; N as worked out by the writer.
void begin_coefficient_page(ReportPage* page, int p, int line_count) {
  // The case number is written as one digit and the check point as a letter, so p = 2 gives 'C'.
  begin_report_page(page, "M_DKS%1d%c.PFM", case_number(), 'A' + p);
  page->stated_line_count = line_count;
  add_blank_lines(page, 2);
  add_check_point_heading(page, p, g_check_points[p].level, "");
}

// Two stored values on the same grid differ (by one step of the grid or more).
bool differ(double a, double b, double step) { return std::fabs(a - b) >= step / 2.0; }

// A layer of the seismic page takes two rows when Ka or θ differ between
// its ends by 0.0001 or more.
bool takes_two_rows(const EarthPressureWork& work, int i) {
  return differ(work.ka[i][LAYER_TOP], work.ka[i][LAYER_BOTTOM], 0.0001) ||
         differ(work.theta[i][LAYER_TOP], work.theta[i][LAYER_BOTTOM], 0.0001);
}

}  // namespace

int write_ka_page_ordinary(int p, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[p];
  const int layers = count_layers_with_thickness(point);
  // The function returns before begin_report_page, so no page is started.
  if (layers == 0) return PAGE_NOT_WRITTEN;
  const EarthPressureWork& work = g_earth_pressure_work[p];
  const BackfillSoil& soil = point.soil;

  ReportPage page;
  // The 7 fixed lines are two blank lines, the heading, the top rule, two header lines and the
  // separator; each layer adds a row and a rule. Three layers give 13.
  begin_coefficient_page(&page, p, 2 * layers + 7);
  add_table_rule(&page, TABLE_TOP, {8, 3, 3, 3, 3, 3});
  add_page_line(&page, "   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │  Ｋ$Sa$Z │");
  add_page_line(&page, "   │      (m)       │ (度) │ (度) │ (度) │ (度) │      │");
  add_table_rule(&page, TABLE_SEPARATOR, {8, 3, 3, 3, 3, 3});
  // The loop stops at the last layer with thickness so that this layer's rule can be TABLE_BOTTOM;
  // thin layers in between are skipped and add no lines.
  const int last = last_layer_with_thickness(point);
  for (int i = 0; i <= last; ++i) {
    if (!layer_has_thickness(point, i)) continue;
    add_page_line(&page, "   │%7.3f～%7.3f│ %5.1f│ %5.1f│ %5.1f│ %5.1f│%6.4f│",
                  layer_end_level(point, i, LAYER_TOP), layer_end_level(point, i, LAYER_BOTTOM),
                  soil.beta, soil.phi[i], case_wall_friction(point, i), work.wall_angle[i],
                  work.ka[i][LAYER_TOP]);
    add_table_rule(&page, i == last ? TABLE_BOTTOM : TABLE_SEPARATOR, {8, 3, 3, 3, 3, 3});
  }
  return finish_report_page(&page, page_list);
}

int write_ka_page_seismic(int p, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[p];
  const EarthPressureWork& work = g_earth_pressure_work[p];
  const BackfillSoil& soil = point.soil;
  if (count_layers_with_thickness(point) == 0) return PAGE_NOT_WRITTEN;
  const int last = last_layer_with_thickness(point);
  // Example: two layers with thickness, one on a single row and one on two rows, give 7 + 2 + 3 =
  // 12.
  int line_count = 7;
  for (int i = 0; i <= last; ++i)
    if (layer_has_thickness(point, i)) line_count += takes_two_rows(work, i) ? 3 : 2;

  ReportPage page;
  begin_coefficient_page(&page, p, line_count);
  add_table_rule(&page, TABLE_TOP, {8, 3, 3, 3, 3, 3, 3, 3});
  add_page_line(&page,
                "   │ 土圧作用 Level │  β  │  φ  │  δ  │  ψ  │ｋ or │  θ  │  Ｋ$Sa$Z │");
  add_page_line(&page,
                "   │      (m)       │ (度) │ (度) │ (度) │ (度) │   ｋ'│ (度) │      │");
  add_table_rule(&page, TABLE_SEPARATOR, {8, 3, 3, 3, 3, 3, 3, 3});
  for (int i = 0; i <= last; ++i) {
    if (!layer_has_thickness(point, i)) continue;
    const double top = layer_end_level(point, i, LAYER_TOP);
    const double bottom = layer_end_level(point, i, LAYER_BOTTOM);
    // A two-row layer prints the top level with every column, then the bottom level with only the
    // bottom-end k, θ and Ka. A single-row layer shows the top-end values for the whole range.
    if (takes_two_rows(work, i)) {
      add_page_line(&page, "   │%7.3f～       │ %5.1f│ %5.1f│ %5.1f│ %5.1f│%6.2f│%6.2f│%6.4f│",
                    top, soil.beta, soil.phi[i], case_wall_friction(point, i), work.wall_angle[i],
                    work.kh[i][LAYER_TOP], work.theta[i][LAYER_TOP], work.ka[i][LAYER_TOP]);
      add_page_line(&page, "   │         %7.3f│      │      │      │      │%6.2f│%6.2f│%6.4f│",
                    bottom, work.kh[i][LAYER_BOTTOM], work.theta[i][LAYER_BOTTOM],
                    work.ka[i][LAYER_BOTTOM]);
    } else {
      add_page_line(&page, "   │%7.3f～%7.3f│ %5.1f│ %5.1f│ %5.1f│ %5.1f│%6.2f│%6.2f│%6.4f│",
                    top, bottom, soil.beta, soil.phi[i], case_wall_friction(point, i),
                    work.wall_angle[i], work.kh[i][LAYER_TOP], work.theta[i][LAYER_TOP],
                    work.ka[i][LAYER_TOP]);
    }
    add_table_rule(&page, i == last ? TABLE_BOTTOM : TABLE_SEPARATOR,
                   {8, 3, 3, 3, 3, 3, 3, 3});
  }
  // The result is whatever finish_report_page returns.
  return finish_report_page(&page, page_list);
}
