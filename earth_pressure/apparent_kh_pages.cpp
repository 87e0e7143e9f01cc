#include "earth_pressure/apparent_kh_pages.h"

#include "earth_pressure/earth_pressure_layers.h"
#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

constexpr int POINT_FORMULA = 2;
constexpr int STRATA_FORMULA = 3;

// Lines a shown layer takes: two blank lines, its heading, a blank line and
// the three lines of the formula.
constexpr int LINES_PER_LAYER = 7;

// A layer is shown when it has thickness and its bottom lies below R.W.L.:
// only there k' differs from k.
bool is_shown(const CheckPoint& point, int j) {
  return layer_has_thickness(point, j) && layer_end_level(point, j, LAYER_BOTTOM) < g_rwl;
}

int shown_layer_count(const CheckPoint& point) {
  int count = 0;
  for (int j = 0; j < pressure_layer_count(point); ++j)
    if (is_shown(point, j)) ++count;
  return count;
}

void add_layer_heading(ReportPage* page, int p, int j) {
  const CheckPoint& point = g_check_points[p];
  char name[CHECK_POINT_NAME_SIZE];
  format_check_point_name(name, sizeof name, p);
  add_blank_lines(page, 2);
  add_page_line(page, "      %s <%+7.3fm 面 >     土層%8.3f m", name, point.level,
                layer_end_level(point, j, LAYER_BOTTOM));
  add_blank_lines(page, 1);
}

// k' = 2(ΣT1 + ΣT2 + ω) + T2 over 2(ΣT1 + ΣT3 + ω) + T3 of the layer's stratum.
void add_strata_formula(ReportPage* page, const EarthPressureWork& work, int j) {
  const int s = work.stratum_index[j];
  const double w = work.surcharge[j][LAYER_BOTTOM];
  add_page_line(page, "              2x(%7.3f +%7.3f +%7.3f ) + %7.3f", g_soil_strata.sum_above[s],
                g_soil_strata.sum_sat[s], w, g_soil_strata.term_sat[s]);
  add_page_line(page, "        k' = ───────────────────── x%5.2f   = %5.2f", g_kh_earth_pressure,
                work.kh[j][LAYER_BOTTOM]);
  add_page_line(page, "              2x(%7.3f +%7.3f +%7.3f ) + %7.3f", g_soil_strata.sum_above[s],
                g_soil_strata.sum_sub[s], w, g_soil_strata.term_sub[s]);
}

// k' = (Σγh + γw·depth + ω) over (Σγh + ω) at the layer's bottom.
void add_point_formula(ReportPage* page, const EarthPressureWork& work, int j) {
  const double w = work.surcharge[j][LAYER_BOTTOM];
  add_page_line(page, "              %7.3f +%7.3f +%7.3f", work.sum_gamma_h[j], work.water_term[j], w);
  add_page_line(page, "        k' = ────────────── x%5.2f   = %5.2f", g_kh_earth_pressure,
                work.kh[j][LAYER_BOTTOM]);
  add_page_line(page, "                  %7.3f +%7.3f", work.sum_gamma_h[j], w);
}

void write_check_point_page(int p, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[p];
  const EarthPressureWork& work = g_earth_pressure_work[p];
  const bool strata = g_kh_method == STRATA_FORMULA;
  ReportPage page;
  begin_report_page(&page, strata ? "M_ARYK%1d%c.PFM" : "M_NIKN%1d%c.PFM", case_number(), 'A' + p);
  page.stated_line_count = LINES_PER_LAYER * shown_layer_count(point);
  for (int j = 0; j < pressure_layer_count(point); ++j) {
    if (!is_shown(point, j)) continue;
    add_layer_heading(&page, p, j);
    if (strata)
      add_strata_formula(&page, work, j);
    else
      add_point_formula(&page, work, j);
  }
  finish_report_page(&page, page_list);
}

}  // namespace

int write_apparent_kh_pages(std::FILE* page_list) {
  if (g_kh_method != STRATA_FORMULA && g_kh_method != POINT_FORMULA) return 0;
  for (int p = 0; p < g_check_point_count; ++p) write_check_point_page(p, page_list);
  return 0;
}
