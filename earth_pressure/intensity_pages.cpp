/*
 * Computes and prints two earth-pressure pages for one check point. The intensity page takes, at
 * each end of each layer with thickness, the overburden Σγh above it, the surcharge converted by ψ
 * and β, and the coefficient K; it stores pa in the work record and prints it. The resultant page
 * reads those stored intensities with the layer heights, stores P = ½·pa·h and prints its formula,
 * so it must run after pa is in place.
 */
#include "earth_pressure/intensity_pages.h"

#include <cmath>

#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

// An intensity of this magnitude or more gives a resultant row.
constexpr double INTENSITY_TOLERANCE = 0.0001;
// K is Ka itself in this mode; any other mode multiplies Ka by cos(ψ + δ).
constexpr int INTENSITY_ALONG_THE_WALL = 0;

double round_length(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

// Widths of the eight columns, one for each │-separated field of the head and of the rows.
const std::initializer_list<int> INTENSITY_CELLS = {4, 3, 4, 4, 3, 5, 3, 4};
const std::initializer_list<int> RESULTANT_CELLS = {2, 17, 5};

// h and γh shown beside the point at the end `e` of layer i: those of the
// layer that ends at the point; across ledges, those of the nearest layer
// above with a height (0 at the first point).
void shown_layer_above(const EarthPressureWork& work, int i, int e, double* height,
                       double* gamma_h) {
  if (i == 0 && e == LAYER_TOP) {
    *height = 0.0;
    *gamma_h = 0.0;
    return;
  }
  // The top end shows layer i − 1; the bottom end shows layer i itself.
  int layer = e == LAYER_TOP ? i - 1 : i;
  // A layer under 0.0001 high gives way to the nearest layer above whose height is not exactly 0,
  // stopping at layer 0.
  if (!(work.height[layer] >= 0.0001))
    while (work.height[layer] == 0.0 && layer > 0) --layer;
  *height = work.height[layer];
  *gamma_h = work.gamma_h[layer];
}

// Σγh of the layers above the point at the end `e` of layer i.
double overburden_above(const EarthPressureWork& work, int i, int e) {
  double sum = 0.0;
  // Sums layers 0 … i + e − 1, so the top of layer 2 adds layers 0 and 1, and its bottom also adds
  // layer 2.
  for (int m = 0; m < i + e; ++m) sum += work.gamma_h[m];
  return sum;
}

void add_intensity_head(ReportPage* page) {
  add_table_rule(page, TABLE_TOP, INTENSITY_CELLS);
  if (g_earth_pressure_component_mode == INTENSITY_ALONG_THE_WALL) {
    add_page_line(page, "   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │ Ｋ$Sa$Z  │   Ｐ$Sa$Z  │");
    add_page_line(page,
                  "   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│      │ (kN/m$U2$Z)│");
  } else {
    add_page_line(page, "   │土圧作用│  ｈ  │  γｈ  │ Σγｈ │  ψ  │ ω･cosψ │Kacos(│   Ｐ$Sa$Z  │");
    add_page_line(page,
                  "   │Level(m)│  (m) │ (kN/m$U2$Z)│ (kN/m$U2$Z)│ (度) │cos(ψ-β)│δ+ψ)│ (kN/m$U2$Z)│");
  }
  add_table_rule(page, TABLE_SEPARATOR, INTENSITY_CELLS);
}

// Computes, stores and prints the intensity at the end `e` of layer i.
void add_intensity_row(ReportPage* page, int p, int i, int e) {
  const CheckPoint& point = g_check_points[p];
  EarthPressureWork& work = g_earth_pressure_work[p];
  double shown_height = 0.0;
  double shown_gamma_h = 0.0;
  shown_layer_above(work, i, e, &shown_height, &shown_gamma_h);
  const double overburden = overburden_above(work, i, e);
  const double psi = work.wall_angle[i];
  const double beta = point.soil.beta;
  // With ω = 10, ψ = 10° and β = 10° this gives 10·0.9848/1 = 9.848.
  const double surcharge_term =
      round_length(work.surcharge[i][e] * std::cos(degrees_to_radians(psi)) /
                   std::cos(degrees_to_radians(psi - beta)));
  double coefficient = work.ka[i][e];
  // δ is the seismic value in a seismic case, and K is rounded to 0.0001 before use, so pa is
  // built from the printed K.
  if (g_earth_pressure_component_mode != INTENSITY_ALONG_THE_WALL)
    coefficient = round_to_unit(
        work.ka[i][e] * std::cos(degrees_to_radians(psi + case_wall_friction(point, i))), 0.0001,
        ROUND_NEAREST_EVEN);
  // For example, (18 + 10)·0.3 = 8.400; it is stored because the resultant page reads it.
  work.intensity[i][e] = round_length((overburden + surcharge_term) * coefficient);
  add_page_line(page, "   │%8.3f│%6.3f│%8.3f│%8.3f│%6.1f│%9.3f │%6.4f│%8.3f│",
                layer_end_level(point, i, e), shown_height, shown_gamma_h, overburden, psi,
                surcharge_term, coefficient, work.intensity[i][e]);
}

bool has_intensity(const EarthPressureWork& work, int i, int e) {
  // Compared by magnitude, so a negative pa of 0.0001 or more in size also gives a row.
  return std::fabs(work.intensity[i][e]) >= INTENSITY_TOLERANCE;
}

// Resultant rows of layer i: its ends with an intensity (0 for a layer
// without thickness).
int resultant_rows(const CheckPoint& point, const EarthPressureWork& work, int i) {
  if (!layer_has_thickness(point, i)) return 0;
  return (has_intensity(work, i, LAYER_TOP) ? 1 : 0) +
         (has_intensity(work, i, LAYER_BOTTOM) ? 1 : 0);
}

}  // namespace

int write_intensity_page(int p, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[p];
  const int layers = count_layers_with_thickness(point);
  // With no layer with thickness, nothing is computed, stored or written.
  if (layers == 0) return PAGE_NOT_WRITTEN;

  ReportPage page;
  begin_report_page(&page, "M_DKK%1d%c.PFM", case_number(), 'A' + p);
  // Three lines per layer with thickness (two rows and a rule), plus 7 fixed lines.
  page.stated_line_count = 3 * layers + 7;
  std::snprintf(page.drawing_beside, sizeof page.drawing_beside, "GVR_DKK0.PZK");
  add_blank_lines(&page, 2);
  add_check_point_heading(&page, p, point.level, "");
  add_intensity_head(&page);
  const int last = last_layer_with_thickness(point);
  for (int i = 0; i <= last; ++i) {
    if (!layer_has_thickness(point, i)) continue;
    add_intensity_row(&page, p, i, LAYER_TOP);
    add_intensity_row(&page, p, i, LAYER_BOTTOM);
    // Only the lowest layer with thickness closes the table.
    add_table_rule(&page, i == last ? TABLE_BOTTOM : TABLE_SEPARATOR, INTENSITY_CELLS);
  }
  return finish_report_page(&page, page_list);
}

int write_resultant_page(int p, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[p];
  EarthPressureWork& work = g_earth_pressure_work[p];
  // 7 fixed lines plus each layer's rows and one rule: a layer with both ends loaded adds 3, one
  // with a single loaded end adds 2; last stays −1 when no layer has rows.
  int line_count = 7;
  int last = -1;
  for (int i = 0; i < pressure_layer_count(point); ++i) {
    const int rows = resultant_rows(point, work, i);
    if (rows == 0) continue;
    line_count += rows + 1;
    last = i;
  }
  if (last < 0) return PAGE_NOT_WRITTEN;

  ReportPage page;
  begin_report_page(&page, "M_DAT%1d%c.PFM", case_number(), 'A' + p);
  page.stated_line_count = line_count;
  add_blank_lines(&page, 2);
  add_check_point_heading(&page, p, point.level, "");
  add_table_rule(&page, TABLE_TOP, RESULTANT_CELLS);
  add_page_line(&page, "   │    │  算    式                        │    Ｐ$SG$Z   │");
  add_page_line(&page, "   │番号│           Ｐ$Sa$Z(kN/m$U2$Z)      ｈ(m)  │   (kN/m) │");
  add_table_rule(&page, TABLE_SEPARATOR, RESULTANT_CELLS);
  int row = 0;
  for (int i = 0; i <= last; ++i) {
    if (resultant_rows(point, work, i) == 0) continue;
    for (int e = LAYER_TOP; e <= LAYER_BOTTOM; ++e) {
      if (!has_intensity(work, i, e)) continue;
      // For example, pa = 8.4 and h = 2.0 give 8.400.
      work.resultant_force[i][e] = round_length(0.5 * work.intensity[i][e] * work.height[i]);
      add_page_line(&page, "   │%4d│   1/2   x%9.3f   x%9.3f  │%9.3f │", ++row,
                    work.intensity[i][e], work.height[i], work.resultant_force[i][e]);
    }
    add_table_rule(&page, i == last ? TABLE_BOTTOM : TABLE_SEPARATOR, RESULTANT_CELLS);
  }
  return finish_report_page(&page, page_list);
}
