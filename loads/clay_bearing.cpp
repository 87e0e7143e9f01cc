/*
 * Checks the allowable bearing capacity of the clay layer of one design section. It finds the
 * cohesion c0 at the clay top and takes the load width and reaction from the bearing result by
 * route. It then picks a practical clay formula, adds the overburden above the clay, stores the
 * allowable value in the result and writes the formula and verdict pages.
 */
#include "loads/clay_bearing.h"

#include <cstdio>
#include <string>

#include "loads/capacity_verdict.h"
#include "loads/clay_practical_formula.h"
#include "loads/section_letter.h"
#include "loads/thousandths.h"
#include "loads/water_column.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"

namespace {

constexpr int EQUIVALENT_ROUTE = 1;
constexpr int PORT_STANDARD = 1;

// The level of the top of the clay: below the mound and the sand layer for
// sand over clay, below the mound (DN1, the mound of clay ground) otherwise.
double clay_top(int check_point, const GroundSection& g) {
  const double base = g_check_points[check_point].level;
  // For sand over clay, both the sand layer ds[0] and the mound depth dn[0] are subtracted. For
  // example, a base at -10.0, ds[0] 2.0 and dn[0] 3.0 put the clay top at -15.0.
  if (g.ground_type == GROUND_SAND_OVER_CLAY) return base - g.ds[0] - g.dn[0];
  return base - g.dn[0];
}

void write_formula_lines(std::FILE* list, const ClayFormula& formula, double factor, double k,
                         double width, double c0, const std::string& overburden, double allowable) {
  // Formula 0 has no k·B term, so its page carries only the factor, c0, the overburden and the
  // result.
  if (formula.number == 0) {
    write_page_entry(list, false, "GVR_JBS4.PFM");
    write_field_line(list, 0, "%4.2f", factor);
    write_field_line(list, 1, "%6.3f", c0);
    write_field_line(list, 2, "%s", overburden.c_str());
    write_field_line(list, 4, "%8.3f", allowable);
    return;
  }
  write_page_entry(list, false, "GVR_JBS5.PFM");
  write_clay_formula_heading(list, formula);
  write_field_line(list, 1, "%5.3f", formula.a);
  write_field_line(list, 2, "%4.2f", formula.b);
  write_field_line(list, 3, "%4.2f", factor);
  write_field_line(list, 4, "%6.3f", k);
  write_field_line(list, 5, "%6.3f", width);
  write_field_line(list, 6, "%7.3f", c0);
  write_field_line(list, 7, "%s", overburden.c_str());
  write_field_line(list, 9, "%8.3f", allowable);
}

}  // namespace

int check_clay_bearing(std::FILE* page_list, int check_point, int section, BearingResult* result,
                       int /*variant*/, int route) {
  const GroundSection& g = g_ground_sections[section];
  const double factor = g_safety_factors.bearing_clay[g_seismic_case];
  // Tested before any capacity is formed, because clay_formula_capacity takes 1/F. The negated
  // test also catches a factor that is NaN.
  if (!(factor > 0.0)) refuse_for_section(section, "粘性土地盤の支持力の安全率が 0 以下です。");

  const double z = clay_top(check_point, g);
  const double c0 = cohesion_at(g.c, g.k, g.c_ref, z);
  // The column of thickness dn[1] above the clay top is split at g_rwl, so each part takes its own
  // unit weight, gamma_c[0] or gamma_c[1].
  WaterColumn overburden = split_column_at_water(z + g.dn[1], z, g.dn[1], g_rwl);
  double width = result->layer2_width[section];
  double q = result->layer2_p1[section];
  // The equivalent route, outside the port standard, uses the equivalent width a1' + a2' and the
  // pressure qG, and adds no overburden.
  if (route == EQUIVALENT_ROUTE && g_design_standard != PORT_STANDARD) {
    width = result->front_equivalent_width[section] + result->back_equivalent_width[section];
    q = result->bottom_pressure[section];
    overburden = WaterColumn{0.0, 0.0, COLUMN_BELOW_WATER};
  }
  // For example, gamma_c 18.0 over 1.0 m above and 10.0 over 2.0 m below give po 38.0.
  const double po = g.gamma_c[0] * overburden.above + g.gamma_c[1] * overburden.below;

  const ClayFormula formula = select_clay_formula(g.k, width, c0);
  // A c0 below 0 can leave a capacity just below 0, rounded down to 0.
  const double allowable = zero_without_sign(
      thousandth_down(clay_formula_capacity(formula, factor, g.k, width, c0) + po));
  result->allowable_clay[section] = allowable;

  write_formula_lines(page_list, formula, factor, g.k, width, c0,
                      column_weight_text(overburden, g.gamma_c[0], g.gamma_c[1]), allowable);
  write_page_entry(page_list, false, "GVR_JBS6.PFM");
  write_field_line(page_list, 0, "%7.3f", q);
  write_field_line(page_list, 1, "%8.3f", allowable);
  write_capacity_verdict(page_list, 2, q, allowable);
  return 0;
}
