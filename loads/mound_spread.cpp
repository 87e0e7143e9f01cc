/*
 * Spreads one bearing variant's base reaction through the rubble mound of one design section, adds
 * the mound's own weight, and stores the spread width and the two edge intensities per section in
 * the BearingResult. It then writes these values to the page list. For clay ground, the section's
 * dn values first replace its ds values in the shared g_ground_sections entry. At the end the
 * results are also copied into the layer2 members.
 */
#include "loads/mound_spread.h"

#include <cstdio>

#include "loads/section_letter.h"
#include "loads/spread_angles.h"
#include "loads/thousandths.h"
#include "loads/water_column.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "run/bearing_result.h"

int compute_mound_bottom_reaction(std::FILE* page_list, int check_point, int section,
                                  BearingResult* result, int variant) {
  GroundSection& g = g_ground_sections[section];
  // The overwrite stays in g_ground_sections, so later readers of ds for a clay section see the dn
  // values.
  if (g.ground_type == GROUND_CLAY) {
    g.ds[0] = g.dn[0];
    g.ds[1] = g.dn[1];
  }
  BearingResult* r = result;
  const double ds1 = g.ds[0];
  const double b = r->reaction_width;
  // Width = spread factor × mound thickness + base reaction width, rounded to the nearest
  // thousandth; for example, a factor of 1.2 with ds1 2.0 and b 5.0 gives 7.400.
  const double width = nearest_thousandth(spread_factor(spread_angles(r)) * ds1 + b);
  if (!(width > 0.0)) refuse_for_section(section, "捨石マウンド下面の荷重分布幅が計算できません。");
  r->spread_width[section] = width;

  const double level = g_check_points[check_point].level;
  const double bottom = level - ds1;
  const WaterColumn mound = split_column_at_water(level, bottom, ds1, g_rwl);
  // The mound column is split at the residual water level g_rwl: the part above uses gamma_a[0]
  // and the part below uses gamma_a[1].
  const double weight = g.gamma_a[0] * mound.above + g.gamma_a[1] * mound.below;
  // Each edge pressure is scaled by b/width and then gets the mound weight added, rounding up; for
  // example, p1 100 with b 5.0 and width 7.4 gives 67.568 plus the weight.
  r->spread_p1[section] = thousandth_up((b / width) * r->p1 + weight);
  r->spread_p2[section] = thousandth_up((b / width) * r->p2 + weight);

  write_spread_group_head(page_list, r, check_point, variant, bottom,
                          g.ground_type == GROUND_CLAY  ? "[粘性土地盤]"
                          : g.ground_type == GROUND_SCP ? "[ＳＣＰ改良地盤]"
                                                        : "[砂質土地盤]");
  write_field_line(page_list, 5, "%6.3f", b);
  write_field_line(page_list, 6, "%6.3f", ds1);
  write_field_line(page_list, 7, "%6.3f", width);
  write_field_line(page_list, 8, "%7.3f", r->p1);
  write_field_line(page_list, 9, "%s", column_weight_text(mound, g.gamma_a[0], g.gamma_a[1]).c_str());
  write_field_line(page_list, 10, "%7.3f", r->spread_p1[section]);
  write_field_line(page_list, 11, "%7.3f", r->p2);
  write_field_line(page_list, 12, "%7.3f", r->spread_p2[section]);

  if (g.ground_type == GROUND_CLAY) {
    r->layer2_width[section] = r->spread_width[section];
    r->layer2_p1[section] = r->spread_p1[section];
    r->layer2_p2[section] = r->spread_p2[section];
  }
  return 0;
}
