/*
 * Writes the report's page list from what the search left: a heading with the clock's date and
 * time, the input page, the ground segment pages, the drawing and its entry, the area tables and
 * the result page. Each write_page_entry names a template, and the write_field_line calls after it
 * fill that template's numbered fields, so a page's fields must follow its entry. All values come
 * from g_trial_wedge_input and the search globals, so the report can only be written after
 * run_wedge_search.
 */
#include "trial_wedge/trial_wedge_report.h"

#include <cmath>
#include <cstdio>

#include "model/output_file.h"
#include "platform/local_clock.h"
#include "report/page_list.h"
#include "trial_wedge/decimal_rounding.h"
#include "trial_wedge/trial_wedge_drawing.h"
#include "trial_wedge/trial_wedge_input.h"
#include "trial_wedge/wedge_geometry.h"
#include "trial_wedge/wedge_search.h"

namespace {

constexpr double PI = 3.141592653589793;
// Areas and Kh at or below these count as none.
constexpr double NO_AREA = 0.0001;
constexpr double NO_SEISMIC_COEFFICIENT = 0.0001;

double radians(double degrees) { return degrees * PI / 180.0; }

// δ as the report shows it: the critical wedge's when it comes from the
// wedge, else the input's.
double reported_friction() {
  const TrialWedgeInput& input = g_trial_wedge_input;
  return input.friction_from_wedge == 1 ? g_critical_wedge.friction_used
                                        : input.wall_friction;
}

void write_list_head(std::FILE* list) {
  std::fputs("試行くさび法 土圧算定\n", list);
  // The year goes out as its last two digits (year % 100), with the month, day and time as they
  // are.
  LocalDateTime now = current_local_date_time();
  const int date_time[6] = {now.year % 100, now.month,  now.day,
                            now.hour,       now.minute, now.second};
  write_page_list_header_line(list, date_time, "試行くさび");
}

void write_input_page(std::FILE* list) {
  const TrialWedgeInput& input = g_trial_wedge_input;
  write_page_entry(list, true, "KUSABI1.PFM");
  // Field numbers belong to the template, not to the order of writing: B goes to field 9, between
  // H and α.
  write_field_line(list, 1, "%7.3lf", input.wall_height);
  write_field_line(list, 9, "%7.3lf", input.base_width);
  write_field_line(list, 2, "%7.3lf", input.wall_angle);
  write_field_line(list, 3, "%7.3lf", reported_friction());
  write_field_line(list, 4, "%7.3lf", input.friction_angle);
  write_field_line(list, 5, "%7.3lf", input.unit_weight);
  write_field_line(list, 6, "%6.3lf", input.unit_weight_sub);
  write_field_line(list, 7, "%6.3lf", input.water_height);
  write_field_line(list, 8, "%6.3lf", input.seismic_coefficient);
}

// One page per ground segment from point 1 on, as far as the wedge reaches
// and the ground goes.
void write_segment_pages(std::FILE* list) {
  // Wedge vertex 0 is surface point 1, and the last two vertices are the hit and the heel. A wedge
  // crossing the segment from point 2 to point 3 has 4 vertices and gets pages for a = 2 and 3.
  // Each page shows the whole segment, and with no critical wedge no page is written.
  const int end = surface_point_count();
  for (int a = 2; a < g_critical_wedge.vertex_count && a < end; ++a) {
    const SurfacePoint& point = g_surface_points[a];
    const SurfacePoint& before = g_surface_points[a - 1];
    write_page_entry(list, false, "KUSABI_T.PFM");
    write_field_line(list, 1, "%3d", a - 1);
    write_field_line(list, 2, "%6.3lf", point.x - before.x);
    write_field_line(list, 3, "%6.3lf", point.y - before.y);
    write_field_line(list, 4, "%6.3lf", point.q);
  }
}

// The area table of one part: a row per vertex with its rounded term, then
// the magnitude of their sum and half of it.
void write_area_rows(std::FILE* list, const WedgePolygon& part, int part_number) {
  // Sums the same 6-decimal terms as compute_rounded_polygon_area, so the printed half matches the
  // search's W1 or W2 before its 3-decimal rounding. The triangle (0,0), (2,0), (0,2) gives terms
  // 0, 0 and 4, a sum of 4 and an area of 2.
  double sum = 0.0;
  for (int i = 0; i < part.count; ++i) {
    const double term = compute_shoelace_term(part.x, part.y, part.count, i);
    sum += term;
    if (i == 0) {
      write_page_entry(list, false, "JKJU_TT3.PFM");
      write_field_line(list, 0, "Ｗ%d", part_number);
    } else {
      write_page_entry(list, false, "JKJU_TT4.PFM");
    }
    write_field_line(list, 1, "%10.3lf", part.x[i]);
    write_field_line(list, 2, "%10.3lf", part.y[i]);
    write_field_line(list, 3, "%16.6lf", term);
  }
  write_page_entry(list, false, "JKJU_TT5.PFM");
  // The sign of the sum follows the walking direction, hence the magnitude.
  write_field_line(list, 0, "%16.6lf", std::fabs(sum));
  write_field_line(list, 1, "%16.7lf", std::fabs(sum) * 0.5);
}

void write_area_tables(std::FILE* list) {
  const CriticalWedge& critical = g_critical_wedge;
  // A part with no area gets no table, so a run without water shows only the upper one.
  if (critical.upper_area > NO_AREA) {
    write_page_entry(list, true, "JKJU_TT2.PFM");
    write_field_line(list, 1, "水上部");
    write_area_rows(list, critical.upper_polygon, 1);
  }
  if (critical.lower_area > NO_AREA) {
    // The lower table asks write_reserve for 2·count + 8, e.g. 26 for a 9-vertex part, a figure
    // that grows with the rows the table will hold.
    write_reserve(list, 2 * critical.lower_polygon.count + 8);
    write_page_entry(list, false, "JKJU_TT2.PFM");
    write_field_line(list, 1, "水中部");
    write_area_rows(list, critical.lower_polygon, 2);
  }
}

void write_result_page(std::FILE* list) {
  const TrialWedgeInput& input = g_trial_wedge_input;
  const CriticalWedge& critical = g_critical_wedge;
  // Kh above 0.0001 picks the seismic template and adds θ in field 16.
  const bool seismic = input.seismic_coefficient > NO_SEISMIC_COEFFICIENT;
  const double alpha = input.wall_angle;
  const double delta = critical.friction_used;
  const double pa = critical.pa_max;
  // Pa splits into components along α + δ: α = 0, δ = 15 and Pa = 100 give 25.882 vertical and
  // 96.593 horizontal.
  const double vertical = pa * std::sin(radians(alpha + delta));
  const double horizontal = pa * std::cos(radians(alpha + delta));
  const double third = round_to_decimals(input.wall_height / 3.0, 3);
  // The arm of the vertical component is B less (H/3)·tan α, e.g. B = 2, H = 6 and α = 10 give 2 −
  // 2 × 0.176 = 1.647.
  const double lever =
      round_to_decimals(input.base_width - (input.wall_height / 3.0) * std::tan(radians(alpha)), 3);
  const double loads = critical.upper_area * input.unit_weight + critical.surcharge +
                       critical.lower_area * input.unit_weight_sub;

  write_page_entry(list, false, seismic ? "KUSABI3.PFM" : "KUSABI2.PFM");
  write_field_line(list, 0, "%8.3lf", critical.upper_area);
  write_field_line(list, 1, "%6.3lf", input.unit_weight);
  write_field_line(list, 2, "%8.3lf", critical.lower_area);
  write_field_line(list, 3, "%6.3lf", input.unit_weight_sub);
  write_field_line(list, 4, "%8.3lf", critical.surcharge);
  write_field_line(list, 5, "%8.3lf", loads);
  write_field_line(list, 6, "%8.3lf", loads);
  write_field_line(list, 7, "%d", critical.omega_max);
  write_field_line(list, 8, "%6.3lf", input.friction_angle);
  write_field_line(list, 9, "%6.3lf", delta);
  // The term -α of the formula, its sign written out.
  if (alpha > -0.0001)
    write_field_line(list, 10, "-%1.3lf", alpha);
  else
    write_field_line(list, 10, "+%1.3lf", std::fabs(alpha));
  write_field_line(list, 21, "%7.3lf", alpha);
  write_field_line(list, 11, "%8.3lf", pa);
  write_field_line(list, 12, "%8.3lf", vertical);
  write_field_line(list, 13, "%8.3lf", horizontal);
  write_field_line(list, 14, "%6.3lf", input.wall_height);
  write_field_line(list, 15, "%6.3lf", third);
  if (seismic) write_field_line(list, 16, "%6.3lf", g_seismic_angle);
  write_field_line(list, 17, "%6.3lf", input.base_width);
  write_field_line(list, 18, "%6.3lf", lever);
  // The moments multiply the components rounded to 3 decimals, as printed, by the rounded arms,
  // e.g. 25.882 × 2.000 = 51.764.
  write_field_line(list, 19, "%8.3lf", round_to_decimals(vertical, 3) * lever);
  write_field_line(list, 20, "%8.3lf", round_to_decimals(horizontal, 3) * third);
}

}  // namespace

void write_trial_wedge_report() {
  std::FILE* list = create_output_file(REPORT_PAGE_LIST, "wt");
  write_list_head(list);
  write_input_page(list);
  write_segment_pages(list);
  write_trial_wedge_drawing();
  write_drawing_entry(list, false, "KUSABI1.PZK", TRIAL_WEDGE_DRAWING_COLUMN);
  write_area_tables(list);
  write_result_page(list);
  std::fclose(list);
}
