#include "loads/second_layer_reaction.h"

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

// Two unit weights closer than this weigh as one.
constexpr double SAME_UNIT_WEIGHT = 0.0001;

// The levels of a section of sand over a second layer: the wall base L, the
// mound bottom z1 and the top of the second layer z2.
struct LayerLevels {
  double base, mound_bottom, second_top;
};

LayerLevels layer_levels(int check_point, const GroundSection& g) {
  const double base = g_check_points[check_point].level;
  const double mound_bottom = base - g.ds[0];
  return {base, mound_bottom, mound_bottom - g.dn[0]};
}

// One term of the weight above the second layer: unit weight × height.
struct WeightTerm {
  double unit_weight, height;
};

// The weight of the mound and the sand layer above the second layer, as one
// to three terms by where the residual water level W lies.
struct ColumnTerms {
  WeightTerm term[3];
  int count;
};

bool same_unit_weight(double a, double b) { return std::fabs(a - b) < SAME_UNIT_WEIGHT; }

ColumnTerms weight_terms(const GroundSection& g, const LayerLevels& z, double w) {
  const double ds1 = g.ds[0], dn1 = g.dn[0];
  const double ga = g.gamma_a[0], ga_sub = g.gamma_a[1];
  const double gb = g.gamma_b[0], gb_sub = g.gamma_b[1];
  if (w > z.base) {  // the whole column under water
    if (same_unit_weight(ga_sub, gb_sub)) return {{{ga_sub, ds1 + dn1}}, 1};
    return {{{ga_sub, ds1}, {gb_sub, dn1}}, 2};
  }
  if (w > z.mound_bottom) {  // the water within the mound
    if (same_unit_weight(ga_sub, gb_sub)) return {{{ga, z.base - w}, {ga_sub, w - z.second_top}}, 2};
    return {{{ga, z.base - w}, {ga_sub, w - z.mound_bottom}, {gb_sub, dn1}}, 3};
  }
  if (w > z.second_top) {  // the water within the sand layer
    if (same_unit_weight(ga, gb)) return {{{ga, z.base - w}, {gb_sub, w - z.second_top}}, 2};
    return {{{ga, ds1}, {gb, z.mound_bottom - w}, {gb_sub, w - z.second_top}}, 3};
  }
  // the whole column above the water
  if (same_unit_weight(ga, gb)) return {{{ga, ds1 + dn1}}, 1};
  return {{{ga, ds1}, {gb, dn1}}, 2};
}

double terms_weight(const ColumnTerms& terms) {
  double weight = 0.0;
  for (int k = 0; k < terms.count; ++k) weight += terms.term[k].height * terms.term[k].unit_weight;
  return weight;
}

void write_weight_terms(std::FILE* list, const ColumnTerms& terms) {
  const WeightTerm* t = terms.term;
  if (terms.count == 1) {
    write_field_line(list, 9, "%6.3fx%6.3f", t[0].unit_weight, t[0].height);
    return;
  }
  write_field_line(list, 9, "%6.3fx%6.3f+%6.3fx%6.3f", t[0].unit_weight, t[0].height,
                   t[1].unit_weight, t[1].height);
  if (terms.count == 3) write_field_line(list, 14, "+%6.3fx%6.3f", t[2].unit_weight, t[2].height);
}

// The load on the second layer: the reaction `p1`, `p2` over `width`
// spread down through `depth`, plus the weight `weight` above the layer.
void spread_to_second_layer(int section, BearingResult* r, double width, double depth, double p1,
                              double p2, double weight) {
  const double layer_width = nearest_thousandth(spread_factor(spread_angles(r)) * depth + width);
  if (!(layer_width > 0.0)) refuse_for_section(section, "第２層上面の荷重分布幅が計算できません。");
  r->layer2_width[section] = layer_width;
  r->layer2_p1[section] = thousandth_up((width / layer_width) * p1 + weight);
  r->layer2_p2[section] = thousandth_up((width / layer_width) * p2 + weight);
}

const char* second_layer_text(const GroundSection& g) {
  return g.ground_type == GROUND_SAND_OVER_CLAY ? "[粘性土地盤]" : "[ＳＣＰ改良地盤]";
}

}  // namespace

int compute_second_layer_reaction_from_first(std::FILE* page_list, int check_point, int section,
                                             BearingResult* result, int variant) {
  const GroundSection& g = g_ground_sections[section];
  const LayerLevels z = layer_levels(check_point, g);
  const double dn1 = g.dn[0];
  const WaterColumn sand = split_column_at_water(z.mound_bottom, z.second_top, dn1, g_rwl);
  const double weight = g.gamma_b[0] * sand.above + g.gamma_b[1] * sand.below;
  const double width = result->spread_width[section];
  const double p1 = result->spread_p1[section], p2 = result->spread_p2[section];
  spread_to_second_layer(section, result, width, dn1, p1, p2, weight);

  write_spread_group_head(page_list, result, check_point, variant, z.second_top, second_layer_text(g));
  write_field_line(page_list, 5, "%6.3f", width);
  write_field_line(page_list, 6, "%6.3f", dn1);
  write_field_line(page_list, 7, "%6.3f", result->layer2_width[section]);
  write_field_line(page_list, 8, "%7.3f", p1);
  write_field_line(page_list, 9, "%s", column_weight_text(sand, g.gamma_b[0], g.gamma_b[1]).c_str());
  write_field_line(page_list, 10, "%7.3f", result->layer2_p1[section]);
  write_field_line(page_list, 11, "%7.3f", p2);
  write_field_line(page_list, 12, "%7.3f", result->layer2_p2[section]);
  return 0;
}

int compute_second_layer_reaction_from_base(std::FILE* page_list, int check_point, int section,
                                            BearingResult* result, int variant) {
  const GroundSection& g = g_ground_sections[section];
  const LayerLevels z = layer_levels(check_point, g);
  const double depth = g.ds[0] + g.dn[0];
  const ColumnTerms terms = weight_terms(g, z, g_rwl);
  const double width = result->reaction_width;
  spread_to_second_layer(section, result, width, depth, result->p1, result->p2, terms_weight(terms));

  write_spread_group_head(page_list, result, check_point, variant, z.second_top, second_layer_text(g));
  write_field_line(page_list, 5, "%6.3f", width);
  write_field_line(page_list, 6, "%6.3f", depth);
  write_field_line(page_list, 7, "%6.3f", result->layer2_width[section]);
  write_field_line(page_list, 8, "%7.3f", result->p1);
  write_weight_terms(page_list, terms);
  write_field_line(page_list, 10, "%7.3f", result->layer2_p1[section]);
  write_field_line(page_list, 11, "%7.3f", result->p2);
  write_field_line(page_list, 12, "%7.3f", result->layer2_p2[section]);
  return 0;
}
