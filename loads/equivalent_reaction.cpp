/*
 * Replaces the reaction at the mound bottom of one design section with an equivalent uniform
 * pressure. The effective strip pressure q' is spread through the mound depth at the front and
 * back angles, and the mound weight over the base width is added. The force and the first moments
 * on either side of the resultant give the uniform qG and the widths a1' and a2' with the same
 * force and moments. Each intermediate value goes into the bearing result. qG and the width are
 * handed to the layer-2 fields for clay or the spread fields otherwise. Four page groups are
 * written.
 */
#include "loads/equivalent_reaction.h"

#include <cmath>
#include <cstdio>

#include "loads/section_letter.h"
#include "loads/spread_angles.h"
#include "loads/thousandths.h"
#include "loads/water_column.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "run/bearing_result.h"

namespace {

// Shapes held in r->reaction_case. Any value outside these four selects the GVR_JG10 page group.
constexpr int TRAPEZOID = 0, TRIANGLE = 1, REVERSED_TRAPEZOID = 3, REVERSED_TRIANGLE = 4;

[[noreturn]] void refuse_equivalent_reaction(int section) {
  refuse_for_section(section, "捨石マウンド底面の等価な地盤反力が計算できません。");
}

// The mound weight over the base as the pages print it (a blank before the
// single "×", full-width signs in the split form).
void write_mound_weight(std::FILE* list, const WaterColumn& c, const GroundSection& g) {
  // Only the part of the column that exists is printed. A column split by the water prints both
  // products.
  if (c.split == COLUMN_BELOW_WATER)
    write_field_line(list, 9, "%6.3f ×%6.3f", g.gamma_a[1], c.below);
  else if (c.split == COLUMN_ABOVE_WATER)
    write_field_line(list, 9, "%6.3f ×%6.3f", g.gamma_a[0], c.above);
  else
    write_field_line(list, 9, "%6.3f×%6.3f＋%6.3f×%6.3f", g.gamma_a[0], c.above, g.gamma_a[1],
                     c.below);
}

const char* reaction_group(int reaction_case) {
  if (reaction_case == TRAPEZOID || reaction_case == REVERSED_TRAPEZOID) return "GVR_JG05.PFM";
  if (reaction_case == TRIANGLE || reaction_case == REVERSED_TRIANGLE) return "GVR_JG06.PFM";
  return "GVR_JG10.PFM";
}

void write_pages(std::FILE* list, int i, const BearingResult* r, const GroundSection& g,
                 const SpreadAngles& angles, const WaterColumn& mound) {
  const double x = r->half_effective_width;
  write_page_entry(list, false, reaction_group(r->reaction_case));
  write_field_line(list, 0, "%6.3f", r->reaction_width);
  write_field_line(list, 1, "%6.3f", x);
  write_field_line(list, 2, "%7.3f", r->p1);
  write_field_line(list, 3, "%7.3f", r->p2);
  write_field_line(list, 4, "%7.3f", r->effective_pressure);
  write_field_line(list, 5, "%6.3f", r->effective_width);

  write_page_entry(list, false, "GVR_JG02.PFM");
  write_field_line(list, 4, "%5.1f", angles.front_degrees);
  write_field_line(list, 13, "%5.1f", angles.back_degrees);
  write_field_line(list, 6, "%6.3f", g.ds[0]);
  write_field_line(list, 20, "%6.3f", x);
  write_field_line(list, 21, "%6.3f", r->front_spread_width[i]);
  write_field_line(list, 22, "%6.3f", r->back_spread_width[i]);
  write_field_line(list, 23, "%7.3f", r->effective_pressure);
  write_field_line(list, 24, "%7.3f", r->bottom_spread_pressure[i]);

  write_page_entry(list, false, "GVR_JG03.PFM");
  write_field_line(list, 5, "%6.3f", r->base_width);
  write_mound_weight(list, mound, g);
  write_field_line(list, 25, "%7.3f", r->bottom_overburden[i]);
  // Fields 26, 27, 29 and 30 of this page are always printed as 0.000.
  write_field_line(list, 26, "%6.3f", 0.0);
  write_field_line(list, 27, "%6.3f", 0.0);
  write_field_line(list, 28, "%6.3f", r->front_bottom_width[i]);
  write_field_line(list, 29, "%6.3f", 0.0);
  write_field_line(list, 30, "%6.3f", 0.0);
  write_field_line(list, 31, "%6.3f", r->back_bottom_width[i]);

  write_page_entry_with_drawing(list, false, "GVR_JG04.PFM", "GVR_JG04.PZK");
  write_field_line(list, 21, "%6.3f", r->front_spread_width[i]);
  write_field_line(list, 22, "%6.3f", r->back_spread_width[i]);
  write_field_line(list, 24, "%7.3f", r->bottom_spread_pressure[i]);
  write_field_line(list, 25, "%7.3f", r->bottom_overburden[i]);
  write_field_line(list, 28, "%6.3f", r->front_bottom_width[i]);
  write_field_line(list, 31, "%6.3f", r->back_bottom_width[i]);
  write_field_line(list, 32, "%8.3f", r->bottom_force[i]);
  write_field_line(list, 33, "%9.3f", r->front_moment[i]);
  write_field_line(list, 34, "%9.3f", r->back_moment[i]);
  write_field_line(list, 35, "%7.3f", r->bottom_pressure[i]);
  write_field_line(list, 36, "%6.3f", r->front_equivalent_width[i]);
  write_field_line(list, 37, "%6.3f", r->back_equivalent_width[i]);
  write_field_line(list, 38, "%6.3f", r->front_equivalent_width[i] + r->back_equivalent_width[i]);
  // The terms c1 − s and c2 + s of the figure, with the sign of s.
  const double s = r->reaction_eccentricity;
  // For example, s = -0.250 prints ＋0.250 and －0.250, so the figure reads c1 + 0.250 and c2 −
  // 0.250.
  if (s >= 0.0) {
    write_field_line(list, 7, "－%6.3f", s);
    write_field_line(list, 8, "＋%6.3f", s);
  } else {
    write_field_line(list, 7, "＋%6.3f", std::fabs(s));
    write_field_line(list, 8, "－%6.3f", std::fabs(s));
  }
}

}  // namespace

int compute_equivalent_bottom_reaction(std::FILE* page_list, int check_point, int section,
                                       BearingResult* result, int /*variant*/) {
  GroundSection& g = g_ground_sections[section];
  // g refers to the global section, so for clay ground the overwritten ds values remain in
  // g_ground_sections after this call.
  if (g.ground_type == GROUND_CLAY) {
    g.ds[0] = g.dn[0];
    g.ds[1] = g.dn[1];
  }
  BearingResult* r = result;
  const int i = section;
  const double ds1 = g.ds[0];
  r->route_mound_depth[i] = ds1;
  r->route_embedment[i] = g.ds[1];
  r->route_depth_difference[i] = ds1 - g.ds[1];

  // The effective strip 2x under q' spread through the mound.
  const SpreadAngles angles = spread_angles(r);
  const double x = r->half_effective_width;
  // The spread widths are tanθ·ds1 + x. For example, tangents 0.5, ds1 2.0 and x 1.5 give a1 = a2
  // = 2.500.
  const double a1 = nearest_thousandth(front_spread_tangent(angles) * ds1 + x);
  const double a2 = nearest_thousandth(back_spread_tangent(angles) * ds1 + x);
  // a1 + a2 divides q' on the next line. A sum of 0 or less, or NaN, is refused.
  if (!(a1 + a2 > 0.0)) refuse_equivalent_reaction(i);
  // Keeps the force: 2x·q' equals (a1 + a2)·q_r. With x 1.5 and q' 100.0 over 5.0 m, q_r is
  // 60.000.
  const double q_r = nearest_thousandth((2.0 * x) / (a1 + a2) * r->effective_pressure);

  // The mound weight over the base width, c1 in front of the base centre
  // and c2 behind it.
  const double level = g_check_points[check_point].level;
  // The mound column runs from the check point level down ds1 and is split at g_rwl, so the parts
  // above and below water take gamma_a[0] and gamma_a[1].
  const WaterColumn mound = split_column_at_water(level, level - ds1, ds1, g_rwl);
  const double po = nearest_thousandth(g.gamma_a[0] * mound.above + g.gamma_a[1] * mound.below);
  // c1 and c2 both measure from the base centre, so each is half the base width.
  const double c1 = nearest_thousandth(0.5 * r->base_width);
  const double c2 = nearest_thousandth(0.5 * r->base_width);

  // Force and first moments about the resultant, s in front of the centre.
  const double s = r->reaction_eccentricity;
  // Continuing the example with po 20.0, base width 4.0 and s 0: V = 5·60 + 4·20 = 380.000, and m1
  // = m2 = 0.5·60·6.25 + 0.5·20·4 = 227.500.
  const double v_r = nearest_thousandth((a1 + a2) * q_r + (c1 + c2) * po);
  // s moves the resultant off the base centre. The mound part on the front then reaches c1 − s and
  // on the back c2 + s.
  const double m1 = nearest_thousandth(0.5 * q_r * a1 * a1 + 0.5 * po * (c1 - s) * (c1 - s));
  const double m2 = nearest_thousandth(0.5 * q_r * a2 * a2 + 0.5 * po * (c2 + s) * (c2 + s));
  if (!(v_r > 0.0)) refuse_equivalent_reaction(i);

  // The uniform qG over a1' + a2' with the same force and moments.
  const double root = std::sqrt(m2) + std::sqrt(m1);
  if (!(root > 0.0)) refuse_equivalent_reaction(i);
  // In the example, root² is 910, so qG = 144400/1820 = 79.3406, rounded down to 79.340.
  const double q_g = thousandth_down((v_r * v_r / 2.0) / root / root);
  // In the example, a1' = a2' = 2·455/380 = 2.3947, which becomes 2.395. qG·4.790 is about the 380
  // of V.
  const double a1_eq = nearest_thousandth(root * (std::sqrt(m1) * (2.0 / v_r)));
  const double a2_eq = nearest_thousandth(root * (std::sqrt(m2) * (2.0 / v_r)));

  r->bottom_spread_pressure[i] = q_r;
  r->front_spread_width[i] = a1;
  r->back_spread_width[i] = a2;
  r->bottom_overburden[i] = po;
  r->front_bottom_width[i] = c1;
  r->back_bottom_width[i] = c2;
  r->bottom_pressure[i] = q_g;
  r->front_equivalent_width[i] = a1_eq;
  r->back_equivalent_width[i] = a2_eq;
  r->bottom_force[i] = v_r;
  r->front_moment[i] = m1;
  r->back_moment[i] = m2;

  // Handed to the check of the ground below the mound.
  double* width = g.ground_type == GROUND_CLAY ? r->layer2_width : r->spread_width;
  double* p1 = g.ground_type == GROUND_CLAY ? r->layer2_p1 : r->spread_p1;
  double* p2 = g.ground_type == GROUND_CLAY ? r->layer2_p2 : r->spread_p2;
  p1[i] = q_g;
  p2[i] = q_g;
  width[i] = a1_eq + a2_eq;

  write_pages(page_list, i, r, g, angles, mound);
  return 0;
}
