/*
 * Computes the allowable bearing capacity of SCP-improved ground for one design section and writes
 * its page groups. The ground lies either directly under the mound or under a sand layer. The
 * capacity sums three parts: the sand-pile part qs, the clay part qc between the piles and the
 * overburden po. The sum is cut to thousandths and stored in `allowable_clay`. pile_embedment
 * classifies where W lies and splits the columns, and that split feeds both qs and the choice of
 * page group and lines.
 */
#include "loads/scp_bearing.h"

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

// Where the residual water level W lies, for the embedment of the sand
// piles. Sand over improved ground (type 4): 1 above the wall base L, 2
// within the mound, 3 within the sand layer, 4 below it. Improved ground
// under the mound (type 5): 5 above L, 6 within the mound, 7 below it. A
// W at a level belongs to the case below that level.
enum PileWaterCase {
  SAND_SUBMERGED = 1,
  SAND_WATER_IN_MOUND = 2,
  SAND_WATER_IN_SAND = 3,
  SAND_DRY = 4,
  MOUND_SUBMERGED = 5,
  MOUND_WATER_IN_MOUND = 6,
  MOUND_DRY = 7,
};

// The columns above the improved ground, each split at W: the mound (mA
// above, mB below) and, for type 4, the sand layer (sA, sB).
struct PileEmbedment {
  PileWaterCase water_case;
  double ma, mb, sa, sb;
};

// Worked example: type 4 with L = 0, DS1 = 2, DN1 = 3 and W = −1. The mound bottom is −2, so the
// case is SAND_WATER_IN_MOUND with mA = 1, mB = 1, sA = 0 and sB = 3.
PileEmbedment pile_embedment(const GroundSection& g, double base, double w) {
  const double ds1 = g.ds[0], dn1 = g.dn[0];
  const double mound_bottom = base - ds1;
  if (g.ground_type == GROUND_SAND_OVER_SCP) {
    const double sand_bottom = mound_bottom - dn1;
    if (w > base) return {SAND_SUBMERGED, 0.0, ds1, 0.0, dn1};
    if (w > mound_bottom) return {SAND_WATER_IN_MOUND, base - w, ds1 - (base - w), 0.0, dn1};
    if (w > sand_bottom)
      return {SAND_WATER_IN_SAND, ds1, 0.0, mound_bottom - w, dn1 - (mound_bottom - w)};
    return {SAND_DRY, ds1, 0.0, dn1, 0.0};
  }
  // Without a sand layer sA and sB stay 0 in every case.
  if (w > base) return {MOUND_SUBMERGED, 0.0, ds1, 0.0, 0.0};
  if (w > mound_bottom) return {MOUND_WATER_IN_MOUND, base - w, ds1 - (base - w), 0.0, 0.0};
  return {MOUND_DRY, ds1, 0.0, 0.0, 0.0};
}

// Type 5 weighs only the mound, since its sand terms are zero.
double embedment_weight(const GroundSection& g, const PileEmbedment& e) {
  if (g.ground_type == GROUND_SAND_OVER_SCP)
    return g.gamma_a[0] * e.ma + g.gamma_a[1] * e.mb + g.gamma_b[0] * e.sa + g.gamma_b[1] * e.sb;
  return g.gamma_a[0] * e.ma + g.gamma_a[1] * e.mb;
}

// The sand-pile part: (1/F)·α·(0.5·γs·B·Nγs + embedment weight·Nqs).
double sand_pile_capacity(const GroundSection& g, const PileEmbedment& e, double factor,
                          double width) {
  // The factor must be non-zero; check_scp_bearing refuses a factor of 0 or less before calling
  // this.
  const double inverse_factor = 1.0 / factor;
  return inverse_factor * g.replacement_ratio *
         (0.5 * g.pile_gamma * width * g.pile_nr + embedment_weight(g, e) * g.pile_nq);
}

void write_sand_pile_lines(std::FILE* list, const GroundSection& g, const PileEmbedment& e,
                           double factor, double width, double qs) {
  // Cases 5 and 7 use SCP0, cases 2 and 3 use SCP5, and cases 1, 4 and 6 use SCP1. SCP0 prints qs
  // on field 10 and the others print it on field 12.
  const char* group = (e.water_case == MOUND_SUBMERGED || e.water_case == MOUND_DRY) ? "GVR_SCP0.PFM"
                      : (e.water_case == SAND_WATER_IN_MOUND || e.water_case == SAND_WATER_IN_SAND)
                          ? "GVR_SCP5.PFM"
                          : "GVR_SCP1.PFM";
  write_page_entry(list, false, group);
  write_field_line(list, 0, "%5.1f", g.pile_phi);
  write_field_line(list, 1, "%6.2f", g.pile_nr);
  write_field_line(list, 2, "%6.2f", g.pile_nq);
  write_field_line(list, 3, "0.5");
  write_field_line(list, 4, "%4.1f", factor);
  write_field_line(list, 5, "%4.2f", g.replacement_ratio);
  write_field_line(list, 6, "%6.3f", g.pile_gamma);
  write_field_line(list, 7, "%6.3f", width);
  const double ga = g.gamma_a[0], ga_sub = g.gamma_a[1];
  const double gb = g.gamma_b[0], gb_sub = g.gamma_b[1];
  switch (e.water_case) {
    case MOUND_SUBMERGED:
    case MOUND_DRY:
      // In cases 5 and 7 the whole mound is at one unit weight, so one weight with DS1 stands for
      // the embedment.
      write_field_line(list, 8, "%6.3f", e.water_case == MOUND_SUBMERGED ? ga_sub : ga);
      write_field_line(list, 9, "%6.3f", g.ds[0]);
      write_field_line(list, 10, "%8.3f", qs);
      return;
    case SAND_WATER_IN_MOUND:
    case SAND_WATER_IN_SAND:
      write_field_line(list, 8, "%6.3fx%6.3f", ga, e.ma);
      if (e.water_case == SAND_WATER_IN_MOUND)
        write_field_line(list, 9, "+%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)", ga_sub, e.mb, gb_sub, e.sb,
                         g.pile_nq);
      else
        write_field_line(list, 9, "+%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)", gb, e.sa, gb_sub, e.sb,
                         g.pile_nq);
      break;
    // In case 1 mA and sA are 0, so only the submerged mound and sand terms are printed.
    case SAND_SUBMERGED:
      write_field_line(list, 8, "%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)", ga_sub, e.mb, gb_sub, e.sb,
                       g.pile_nq);
      break;
    case SAND_DRY:
      write_field_line(list, 8, "%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)", ga, e.ma, gb, e.sa, g.pile_nq);
      break;
    // In case 6 the sand terms are 0, so only the two mound terms are printed.
    case MOUND_WATER_IN_MOUND:
      write_field_line(list, 8, "%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)", ga, e.ma, ga_sub, e.mb,
                       g.pile_nq);
      break;
  }
  write_field_line(list, 12, "%8.3f", qs);
}

void write_clay_lines(std::FILE* list, const GroundSection& g, const ClayFormula& formula,
                      double factor, double width, double cs0, double qc) {
  // Formula number 0 has its own group with F, cs0 and the ratio. The other formulas print a
  // heading and their constants a and b.
  if (formula.number == 0) {
    write_page_entry(list, false, "GVR_SCP2.PFM");
    write_field_line(list, 0, "%4.1f", factor);
    write_field_line(list, 1, "%6.3f", cs0);
    write_field_line(list, 2, "%4.2f", g.replacement_ratio);
    write_field_line(list, 3, "%8.3f", qc);
    return;
  }
  write_page_entry(list, false, "GVR_SCP3.PFM");
  write_clay_formula_heading(list, formula);
  write_field_line(list, 1, "%5.3f", formula.a);
  write_field_line(list, 2, "%4.2f", formula.b);
  write_field_line(list, 3, "%4.1f", factor);
  write_field_line(list, 4, "%6.3f", g.pile_clay_k);
  write_field_line(list, 5, "%6.3f", width);
  write_field_line(list, 6, "%7.3f", cs0);
  write_field_line(list, 7, "%5.3f", g.replacement_ratio);
  write_field_line(list, 8, "%8.3f", qc);
}

}  // namespace

int check_scp_bearing(std::FILE* page_list, int check_point, int section, BearingResult* result,
                      int /*variant*/) {
  const GroundSection& g = g_ground_sections[section];
  const double factor = g_safety_factors.bearing_scp[g_seismic_case];
  if (!(factor > 0.0)) refuse_for_section(section, "ＳＣＰ改良地盤の支持力の安全率が 0 以下です。");
  const bool sand_layer = g.ground_type == GROUND_SAND_OVER_SCP;
  const double base = g_check_points[check_point].level;
  // Over a sand layer the load reaching the improved ground is the one spread to the second layer;
  // otherwise the mound-bottom spread is used.
  const double width = sand_layer ? result->layer2_width[section] : result->spread_width[section];
  const double q = sand_layer ? result->layer2_p1[section] : result->spread_p1[section];

  const PileEmbedment embedment = pile_embedment(g, base, g_rwl);
  // qs is rounded before it is summed, so the page's qs + qc + po adds up to the printed figures.
  const double qs = nearest_thousandth(sand_pile_capacity(g, embedment, factor, width));

  // The clay between the piles, from the top of the improved ground.
  const double z = sand_layer ? base - g.ds[0] - g.dn[0] : base - g.ds[0];
  const double cs0 = cohesion_at(g.pile_clay_c, g.pile_clay_k, g.pile_clay_c_ref, z);
  const ClayFormula formula = select_clay_formula(g.pile_clay_k, width, cs0);
  // A cs0 below 0 can leave the clay part, and with it the sum, just below
  // 0: rounded to 0, they are 0.
  const double qc = zero_without_sign(nearest_thousandth(
      clay_formula_capacity(formula, factor, g.pile_clay_k, width, cs0) * (1.0 - g.replacement_ratio)));

  // The overburden: DN2 with γc, γc' over a sand layer, else DS2 with the
  // mound's γa, γa'.
  const double column = sand_layer ? g.dn[1] : g.ds[1];
  const double gamma = sand_layer ? g.gamma_c[0] : g.gamma_a[0];
  const double gamma_sub = sand_layer ? g.gamma_c[1] : g.gamma_a[1];
  // The overburden column runs from z up by its height and is split at W like the other columns.
  const WaterColumn overburden = split_column_at_water(z + column, z, column, g_rwl);
  const double po = gamma * overburden.above + gamma_sub * overburden.below;
  // The sum is cut down and its sign cleared, so a total just below 0 stores and prints as 0.
  const double allowable = zero_without_sign(thousandth_down(qs + qc + po));
  result->allowable_clay[section] = allowable;

  // The page order is sand-pile group, then clay group, then the SCP4 summary with the verdict.
  write_sand_pile_lines(page_list, g, embedment, factor, width, qs);
  write_clay_lines(page_list, g, formula, factor, width, cs0, qc);
  write_page_entry(page_list, false, "GVR_SCP4.PFM");
  write_field_line(page_list, 0, "%8.3f", qs);
  write_field_line(page_list, 1, "%8.3f", qc);
  write_field_line(page_list, 2, "%s", column_weight_text(overburden, gamma, gamma_sub, " + ").c_str());
  write_field_line(page_list, 4, "%8.3f", allowable);
  write_field_line(page_list, 5, "%7.3f", q);
  write_capacity_verdict(page_list, 6, q, allowable);
  return 0;
}
