/*
 * Writes the horizontal and vertical force pages of one check point and fills its force sums. A
 * row is each end of a layer with thickness whose intensity is not negligible. Its resultant is
 * multiplied by a per-layer factor of ψ + δ, and the rounded force times a lever arm from the
 * triangle centroid gives its moment. Each page zeroes its two sums first and adds only the values
 * it prints. A check point without rows writes no page, and its sums stay zero.
 */
#include "earth_pressure/force_pages.h"

#include <cmath>

#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/check_point_forces.h"
#include "run/work_areas.h"

namespace {

// An end whose intensity is smaller than this in magnitude gets no row, even in a layer with
// thickness.
constexpr double INTENSITY_TOLERANCE = 0.0001;
constexpr int INTENSITY_ALONG_THE_WALL = 0;
constexpr int KEEP_NEGATIVE_VERTICAL = 0;

// Factors, arms, forces and moments are all rounded to 0.001 before use, so the totals equal the
// sum of the printed values.
double round_length(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

// Cell widths of the table rules: six cells with the resultant and factor columns, four when the
// resultant is already horizontal.
const std::initializer_list<int> FORCE_CELLS = {2, 5, 5, 5, 6, 6};
const std::initializer_list<int> HORIZONTAL_ONLY_CELLS = {2, 5, 6, 6};

// In mode 0 the resultants are split by cos/sin(ψ + δ). In any other mode they are taken as
// horizontal, and tan(ψ + δ) gives the vertical part.
bool along_the_wall() { return g_earth_pressure_component_mode == INTENSITY_ALONG_THE_WALL; }

// A row belongs to a layer end with thickness and an intensity.
bool is_row(const CheckPoint& point, const EarthPressureWork& work, int i, int e) {
  return layer_has_thickness(point, i) && std::fabs(work.intensity[i][e]) >= INTENSITY_TOLERANCE;
}

int rows_of_layer(const CheckPoint& point, const EarthPressureWork& work, int i) {
  return (is_row(point, work, i, LAYER_TOP) ? 1 : 0) +
         (is_row(point, work, i, LAYER_BOTTOM) ? 1 : 0);
}

// N of a force page: two blank lines, the heading, four head lines, the
// rows and one separator per layer with rows, the totals and the bottom
// border; 0 when there is no row.
int force_page_line_count(const CheckPoint& point, const EarthPressureWork& work) {
  int lines = 0;
  for (int i = 0; i < pressure_layer_count(point); ++i) {
    const int rows = rows_of_layer(point, work, i);
    if (rows > 0) lines += rows + 1;
  }
  // Example: one layer with two rows and one with a single row give (2 + 1) + (1 + 1) = 5 lines.
  // The 9 are 2 blank lines, 1 heading, 4 head lines, the totals and the bottom border, so N = 14.
  return lines == 0 ? 0 : lines + 9;
}

void begin_force_page(ReportPage* page, const char* name_format, int p, int line_count) {
  // Check point 0 gets the letter 'A', check point 1 'B', and so on.
  begin_report_page(page, name_format, case_number(), 'A' + p);
  page->stated_line_count = line_count;
  add_blank_lines(page, 2);
  add_check_point_heading(page, p, g_check_points[p].level, "");
}

// Lever arms of the two triangles of layer i (e 0 the top one, 1 the bottom
// one): their centroids lie (e + 1)/3 of the layer down from its top.
double lever_arm_y(const CheckPoint& point, int i, int e) {
  const double* level = point.pressure_point_level;
  // Measured from the check point's level. Example: levels 5.0 and 2.0 with the check point at 0.0
  // give arms 4.000 (e = 0) and 3.000 (e = 1).
  return round_length(level[i] - (level[i] - level[i + 1]) * (e + 1) / 3.0 - point.level);
}

double lever_arm_x(const CheckPoint& point, int i, int e) {
  const double* x = point.pressure_point_x;
  // The same thirds taken along x, measured from the check point's x.
  return round_length(x[i] + (x[i + 1] - x[i]) * (e + 1) / 3.0 - point.x);
}

double wall_and_friction_angle(const CheckPoint& point, const EarthPressureWork& work, int i) {
  // Both angles are in degrees, and their sum is turned into radians for the trigonometric factor.
  return degrees_to_radians(work.wall_angle[i] + case_wall_friction(point, i));
}

}  // namespace

int write_horizontal_force_page(int p, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[p];
  const EarthPressureWork& work = g_earth_pressure_work[p];
  CheckPointForces& forces = g_check_point_forces[p];
  forces.sum_ph = 0.0;
  forces.sum_mph = 0.0;
  const int line_count = force_page_line_count(point, work);
  // The sums were zeroed above, so a check point without rows passes zero forces on.
  if (line_count == 0) return PAGE_NOT_WRITTEN;

  const std::initializer_list<int> cells = along_the_wall() ? FORCE_CELLS : HORIZONTAL_ONLY_CELLS;
  ReportPage page;
  begin_force_page(&page, "M_DAH%1d%c.PFM", p, line_count);
  add_table_rule(&page, TABLE_TOP, cells);
  if (along_the_wall()) {
    add_page_line(&page, "   │番号│ 土圧     │          │ 水平分力 │  作用長さ  │水平力ﾓｰﾒﾝﾄ │");
    add_page_line(&page, "   │    │Ｐ$SG$Z (kN/m)│cos(ψ+δ)│Ｐ$SH$Z (kN/m)│    (m)     │Ｍ$SPH$Z(kN･m/m)│");
  } else {
    add_page_line(&page, "   │番号│ 土  圧   │  作用長さ  │水平力ﾓｰﾒﾝﾄ │");
    add_page_line(&page, "   │    │Ｐ$SH$Z (kN/m)│    (m)     │Ｍ$SPH$Z(kN･m/m)│");
  }
  add_table_rule(&page, TABLE_SEPARATOR, cells);
  int row = 0;
  for (int i = 0; i < pressure_layer_count(point); ++i) {
    if (rows_of_layer(point, work, i) == 0) continue;
    // The factor is rounded once per layer. Example: cos = 0.96593 becomes 0.966, and a resultant
    // of 10.000 then gives P_H = 9.660.
    const double factor = round_length(std::cos(wall_and_friction_angle(point, work, i)));
    for (int e = LAYER_TOP; e <= LAYER_BOTTOM; ++e) {
      if (!is_row(point, work, i, e)) continue;
      const double resultant = work.resultant_force[i][e];
      const double y = lever_arm_y(point, i, e);
      const double ph = round_length(along_the_wall() ? factor * resultant : resultant);
      const double mph = round_length(ph * y);
      if (along_the_wall())
        add_page_line(&page, "   │%4d│%9.3f │%9.3f │%9.3f │  %9.3f │%11.3f │", ++row, resultant,
                      factor, ph, y, mph);
      else
        add_page_line(&page, "   │%4d│%9.3f │  %9.3f │%11.3f │", ++row, ph, y, mph);
      forces.sum_ph += ph;
      forces.sum_mph += mph;
    }
    // A separator follows every layer with rows, the last one included, just before the totals
    // row.
    add_table_rule(&page, TABLE_SEPARATOR, cells);
  }
  if (along_the_wall()) {
    add_page_line(&page, "   │合計│          │          │%9.3f │            │%11.3f │",
                  forces.sum_ph, forces.sum_mph);
  } else {
    add_page_line(&page, "   │合計│%9.3f │            │%11.3f │", forces.sum_ph, forces.sum_mph);
  }
  add_table_rule(&page, TABLE_BOTTOM, cells);
  return finish_report_page(&page, page_list);
}

namespace {

// The separator after the rows of a layer: the three right-hand cells are
// merged on the side of a left-out layer (the totals row counts as a full
// row).
const char* vertical_separator(bool left_out_above, bool left_out_below) {
  // The cell between rows stays open only where neither side is a left-out layer, whose row spans
  // the last three cells.
  if (!left_out_above && !left_out_below) return "├┼┼┼┼┼┤";
  if (!left_out_above) return "├┼┼┼┴┴┤";
  if (!left_out_below) return "├┼┼┼┬┬┤";
  return "├┼┼┼──┤";
}

// The vertical factor of layer i, sin(ψ + δ) or tan(ψ + δ), to 0.001.
double vertical_factor(const CheckPoint& point, const EarthPressureWork& work, int i) {
  const double angle = wall_and_friction_angle(point, work, i);
  return round_length(along_the_wall() ? std::sin(angle) : std::tan(angle));
}

bool left_out(double factor) {
  // A negative factor is only dropped in a mode other than KEEP_NEGATIVE_VERTICAL. Its rows show
  // the resultant and factor but add nothing to the sums.
  return factor < 0.0 && g_negative_vertical_pressure_mode != KEEP_NEGATIVE_VERTICAL;
}

// The next layer below i with rows; -1 when the totals follow.
int next_layer_with_rows(const CheckPoint& point, const EarthPressureWork& work, int i) {
  for (int k = i + 1; k < pressure_layer_count(point); ++k)
    if (rows_of_layer(point, work, k) > 0) return k;
  return -1;
}

}  // namespace

int write_vertical_force_page(int p, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[p];
  const EarthPressureWork& work = g_earth_pressure_work[p];
  CheckPointForces& forces = g_check_point_forces[p];
  forces.sum_pv = 0.0;
  forces.sum_mpv = 0.0;
  const int line_count = force_page_line_count(point, work);
  if (line_count == 0) return PAGE_NOT_WRITTEN;

  ReportPage page;
  begin_force_page(&page, "M_DAV%1d%c.PFM", p, line_count);
  add_table_rule(&page, TABLE_TOP, FORCE_CELLS);
  add_page_line(&page, "   │番号│ 土圧     │          │ 鉛直分力 │  作用長さ  │鉛直力ﾓｰﾒﾝﾄ │");
  add_page_line(&page, "   │    │Ｐ$SG$Z (kN/m)│%s(ψ+δ)│Ｐ$SV$Z (kN/m)│    (m)     │Ｍ$SPV$Z(kN･m/m)│",
                along_the_wall() ? "sin" : "tan");
  add_table_rule(&page, TABLE_SEPARATOR, FORCE_CELLS);
  int row = 0;
  for (int i = 0; i < pressure_layer_count(point); ++i) {
    if (rows_of_layer(point, work, i) == 0) continue;
    const double factor = vertical_factor(point, work, i);
    for (int e = LAYER_TOP; e <= LAYER_BOTTOM; ++e) {
      if (!is_row(point, work, i, e)) continue;
      const double resultant = work.resultant_force[i][e];
      // The factor is per layer, so either every row of a layer is left out or none is.
      if (left_out(factor)) {
        add_page_line(&page, "   │%4d│%9.3f │%9.3f │ sin(ψ+δ) < 0 のため土圧を無視する  │", ++row,
                      resultant, factor);
        continue;
      }
      const double x = lever_arm_x(point, i, e);
      const double pv = round_length(factor * resultant);
      const double mpv = round_length(pv * x);
      add_page_line(&page, "   │%4d│%9.3f │%9.3f │%9.3f │  %9.3f │%11.3f │", ++row, resultant,
                    factor, pv, x, mpv);
      forces.sum_pv += pv;
      forces.sum_mpv += mpv;
    }
    // With -1 the totals row follows, and it counts as not left out in the separator choice.
    const int below = next_layer_with_rows(point, work, i);
    add_table_rule(&page,
                   vertical_separator(left_out(factor),
                                      below >= 0 && left_out(vertical_factor(point, work, below))),
                   FORCE_CELLS);
  }
  add_page_line(&page, "   │合計│          │          │%9.3f │            │%11.3f │", forces.sum_pv,
                forces.sum_mpv);
  add_table_rule(&page, TABLE_BOTTOM, FORCE_CELLS);
  return finish_report_page(&page, page_list);
}
