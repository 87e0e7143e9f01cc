/*
 * Computes the allowable bearing capacity of sandy ground under the mound for one design section
 * and writes its derivation into the open page list. The capacity is (1/F) times the width term
 * plus the mound weight times Nq, plus the overburden weight outside the 1/F. It is cut to
 * thousandths and stored in `allowable_sand` before any line is written. The spread route takes
 * its width and reaction from the spread results. The equivalent route takes them from the
 * equivalent widths and bottom pressure, with no soil columns.
 */
#include "loads/sand_bearing.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "loads/capacity_verdict.h"
#include "loads/section_letter.h"
#include "loads/thousandths.h"
#include "loads/water_column.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "report/page_list.h"
#include "run/bearing_result.h"
#include "run/case_globals.h"

namespace {

constexpr int EQUIVALENT_ROUTE = 1;

// φ from N: √(a·N) + b for the formulas 1 to 5.
struct PhiFormula {
  int a, b;
};
// Worked example for formula 3 with N = 20: √(12·20) + 25 = 15.49 + 25 = 40.49, printed as 40.5.
constexpr PhiFormula PHI_FORMULAS[5] = {{12, 15}, {12, 20}, {12, 25}, {20, 15}, {15, 15}};

void write_phi_lines(std::FILE* list, const GroundSection& g) {
  // Without φ from N only the JBS1 group is entered; the caller's fields 4 onward then go into
  // that group.
  if (!phi_from_n_value(g)) {
    write_page_entry(list, false, "GVR_JBS1.PFM");
    return;
  }
  // The table is read at phi_formula − 1, so this branch needs a formula number from 1 to 5.
  const PhiFormula formula = PHI_FORMULAS[g.phi_formula - 1];
  const double phi_n =
      round_to_unit(std::sqrt(formula.a * g.n_value) + formula.b, 0.1, ROUND_NEAREST_EVEN);
  write_page_entry_with_drawing(list, false, "GVR_JBS3.PFM", "GVR_JBS3.PZK");
  write_field_line(list, 0, "%5.1f", g.n_value);
  write_field_line(list, 1, "%3d", formula.a);
  write_field_line(list, 2, "%3d", formula.b);
  write_field_line(list, 3, "%4.1f", phi_n);
}

// The embedment term: the mound column's weight times Nq; a split column
// is bracketed.
void write_embedment_line(std::FILE* list, const GroundSection& g, const WaterColumn& c) {
  const std::string weight = column_weight_text(c, g.gamma_a[0], g.gamma_a[1]);
  // A column split at the water level prints as a sum of two products, so it is bracketed before
  // the ×Nq.
  if (c.split == COLUMN_SPLIT)
    write_field_line(list, 11, "(%s)x%6.2f)", weight.c_str(), g.nq);
  else
    write_field_line(list, 11, "%sx%6.2f)", weight.c_str(), g.nq);
}

}  // namespace

int check_sand_bearing(std::FILE* page_list, int check_point, int section, BearingResult* result,
                       int /*variant*/, int route) {
  const GroundSection& g = g_ground_sections[section];
  const double factor = g_safety_factors.bearing_sand[g_seismic_case];
  // refuse_for_section does not return, so past this line the factor is positive; the negated test
  // also refuses a NaN factor.
  if (!(factor > 0.0)) refuse_for_section(section, "砂質土地盤の支持力の安全率が 0 以下です。");

  const double level = g_check_points[check_point].level;
  const double bottom = level - g.ds[0];
  const double top = bottom + g.ds[1];
  WaterColumn mound = split_column_at_water(level, bottom, g.ds[0], g_rwl);
  WaterColumn overburden = split_column_at_water(top, bottom, g.ds[1], g_rwl);
  double width = result->spread_width[section];
  double q = result->spread_p1[section];
  // Zeroing both columns drops the Nq term and the overburden, leaving only (1/F)·β·γ·B·Nγ.
  if (route == EQUIVALENT_ROUTE) {
    width = result->front_equivalent_width[section] + result->back_equivalent_width[section];
    q = result->bottom_pressure[section];
    mound = overburden = WaterColumn{0.0, 0.0, COLUMN_BELOW_WATER};
  }

  const double inverse_factor = 1.0 / factor;
  const double capacity =
      inverse_factor * (g.beta * g.gamma_b[1] * width * g.nr +
                        (g.gamma_a[0] * mound.above + g.gamma_a[1] * mound.below) * g.nq) +
      g.gamma_c[0] * overburden.above + g.gamma_c[1] * overburden.below;
  // The stored value and the printed value are both this cut value, so the verdict compares q with
  // exactly what the page shows.
  const double allowable = thousandth_down(capacity);
  result->allowable_sand[section] = allowable;

  write_phi_lines(page_list, g);
  write_field_line(page_list, 4, "%3.0f", g.phi);
  write_field_line(page_list, 5, "%6.2f", g.nr);
  write_field_line(page_list, 6, "%6.2f", g.nq);
  write_field_line(page_list, 7, "%3.1f", g.beta);
  write_field_line(page_list, 8, "%4.1f", factor);
  write_field_line(page_list, 9, "%6.3f", g.gamma_b[1]);
  write_field_line(page_list, 10, "%6.3f", width);
  write_embedment_line(page_list, g, mound);
  write_field_line(page_list, 12, "%s",
                   column_weight_text(overburden, g.gamma_c[0], g.gamma_c[1]).c_str());
  write_field_line(page_list, 14, "%8.3f", allowable);
  write_field_line(page_list, 15, "%7.3f", q);
  write_capacity_verdict(page_list, 16, q, allowable);
  return 0;
}
