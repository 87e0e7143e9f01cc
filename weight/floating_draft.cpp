/*
 * Works out how deep a caisson floats and how stable it is. Both draft builders start from a
 * zeroed FloatingDraft, find the immersion depth from weight over waterplane area times γw, and
 * set the displaced volume and the centre of buoyancy. set_waterplane then takes the second moment
 * about the axis that puts the short side in the cube. metacentric_height combines I/V with the
 * gap between G and Cb. Each stored value is rounded with round_load as it is made, so later steps
 * work on rounded inputs.
 */
#include "weight/floating_draft.h"

#include "weight/load_rounding.h"

namespace {

// Required metacentric height per metre of immersion depth.
constexpr double FLOATING_GM_RATIO = 0.05;

void set_waterplane(FloatingDraft* draft, double width, double length) {
  // For example, B = 10 and L = 8 give width_is_long and I = rnd(10·8³/12) = 426.667. Equal sides
  // take the width branch.
  draft->width_is_long = width >= length;
  draft->long_side = draft->width_is_long ? width : length;
  draft->short_side = draft->width_is_long ? length : width;
  draft->inertia = draft->width_is_long ? round_load(width * length * length * length / 12.0)
                                        : round_load(length * width * width * width / 12.0);
}

}  // namespace

FloatingDraft compute_floating_draft(double weight, double width, double length,
                                     double water) {
  FloatingDraft draft{};
  // For example, W = 1000, B = 10, L = 8 and γw = 10 give d = 1.250, then Cb = 0.625 and V =
  // 100.000. A zero waterplane area gives d = 0.
  draft.depth = round_load(quotient_or_zero(weight, width * length * water));
  draft.buoyancy_centre = round_load(draft.depth / 2.0);
  set_waterplane(&draft, width, length);
  draft.volume = round_load(width * length * draft.depth);
  return draft;
}

FloatingDraft compute_floating_draft_with_footing(double weight, double width, double length,
                                                  double water, const BoxMember& footing,
                                                  const BoxMember& haunch) {
  FloatingDraft draft{};
  const double nf = footing.count;
  // The footings are taken to run the full length L, so their displaced weight is nf·L·γw times
  // the footing cross-section plus half the haunch cross-section. The body depth shrinks by that
  // amount.
  draft.depth = round_load(
      quotient_or_zero(weight - nf * length * water *
                            (footing.width * footing.height + 0.5 * haunch.width * haunch.height),
               width * length * water));
  draft.part_volume[0] = round_load(width * length * draft.depth);
  draft.part_level[0] = round_load(draft.depth / 2.0);
  draft.part_volume[1] = round_load(nf * footing.width * footing.length * footing.height);
  draft.part_level[1] = round_load(footing.y);
  draft.part_volume[2] = round_load(nf * 0.5 * haunch.width * haunch.length * haunch.height);
  draft.part_level[2] = round_load(haunch.y);
  // volume and sum_products start at zero from draft{}, so they hold only these three parts.
  for (int k = 0; k < 3; ++k) {
    draft.part_product[k] = round_load(draft.part_volume[k] * draft.part_level[k]);
    draft.volume += draft.part_volume[k];
    draft.sum_products += draft.part_product[k];
  }
  draft.buoyancy_centre = round_load(quotient_or_zero(draft.sum_products, draft.volume));
  set_waterplane(&draft, width, length);
  return draft;
}

double quotient_or_zero(double numerator, double denominator) {
  // Only an exact zero divisor is caught; tiny divisors still divide.
  return denominator == 0.0 ? 0.0 : numerator / denominator;
}

double metacentric_height(const FloatingDraft& draft, double gravity_centre) {
  // For example, I = 426.667, V = 100.000, G = 2.0 and Cb = 0.625 give 4.26667 − 1.375, which
  // rounds to 2.892. The quotient is not rounded before the subtraction.
  return round_load(quotient_or_zero(draft.inertia, draft.volume) -
                    (gravity_centre - draft.buoyancy_centre));
}

double required_metacentric_height(double depth) {
  // For example, d = 2.0 requires GM ≥ 0.100.
  return round_load(FLOATING_GM_RATIO * depth);
}
