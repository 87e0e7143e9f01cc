/*
 * Picks the seismic coefficient of each layer end. select_layer_kh keeps k above R.W.L., uses the
 * given value for method 1, and otherwise passes to the strata formula or the point formula. The
 * strata formula sums stratum terms above the stratum found for the layer's top; the point formula
 * sums the check point's own γh entries. Both formulas divide through apparent_or_design. As side
 * effects, the stratum index (final pass only) and the water term (bottom ends only) are written
 * into g_earth_pressure_work, where the apparent-kh pages read them.
 */
#include "earth_pressure/apparent_seismic_coefficient.h"

#include <algorithm>
#include <cmath>

#include "earth_pressure/earth_pressure_layers.h"
#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "run/work_areas.h"

namespace {

constexpr int GIVEN_APPARENT_KH = 1;
constexpr int STRATA_FORMULA = 3;

// A divisor of the formulas within this of zero leaves k' at k, the limit
// of the point formula where it would read 0/0.
constexpr double ZERO_DIVISOR = 0.0001;

// fabs means that small negative denominators also fall back to k.
double apparent_or_design(double numerator, double denominator) {
  if (std::fabs(denominator) < ZERO_DIVISOR) return g_kh_earth_pressure;
  return g_kh_earth_pressure * numerator / denominator;
}

// The first stratum whose bottom lies below `top_level`; the last stratum
// when the layer reaches below all of them.
int stratum_below(double top_level) {
  const SoilStrata& strata = g_soil_strata;
  for (int s = 0; s < strata.count; ++s)
    if (top_level > strata.bottom[s]) return s;
  return strata.count - 1;
}

}  // namespace

int select_layer_kh(int check_point, int layer, int end, double surcharge, double* out,
                    int final) {
  const CheckPoint& point = g_check_points[check_point];
  // A bottom lying exactly at R.W.L. counts as above it and keeps k.
  if (layer_end_level(point, layer, LAYER_BOTTOM) >= g_rwl) {
    *out = g_kh_earth_pressure;
  } else if (g_kh_method == GIVEN_APPARENT_KH) {
    *out = g_apparent_kh_input;
  } else {
    compute_apparent_kh_by_formula(check_point, layer, end, surcharge, out, final);
  }
  return 0;
}

int compute_apparent_kh_by_formula(int check_point, int layer, int end, double surcharge,
                                   double* out, int final) {
  if (g_kh_method == STRATA_FORMULA)
    return compute_apparent_kh_by_strata(check_point, layer, end, surcharge, out, final);
  return compute_apparent_kh_at_point(check_point, layer, end, surcharge, out);
}

int compute_apparent_kh_by_strata(int check_point, int layer, int /*end*/, double surcharge,
                                  double* out, int final) {
  const SoilStrata& strata = g_soil_strata;
  if (strata.count == 0) {
    *out = g_kh_earth_pressure;
    return 0;
  }
  const CheckPoint& point = g_check_points[check_point];
  const int s = stratum_below(layer_end_level(point, layer, LAYER_TOP));
  double sum_sat = 0.0;
  double sum_sub = 0.0;
  // The sums cover only the strata above s; for s = 0 they are 0, and k' = k·(2w + T2[0]) / (2w +
  // T3[0]).
  for (int t = 0; t < s; ++t) {
    sum_sat += strata.term_sat[t];
    sum_sub += strata.term_sub[t];
  }
  *out = apparent_or_design(2.0 * (sum_sat + surcharge) + strata.term_sat[s],
                            2.0 * (sum_sub + surcharge) + strata.term_sub[s]);
  // The index is written only in the final pass, so the strata page prints the stratum behind the
  // final coefficients.
  if (final == 1) g_earth_pressure_work[check_point].stratum_index[layer] = s;
  return 0;
}

int compute_apparent_kh_at_point(int check_point, int layer, int end, double surcharge,
                                 double* out) {
  const CheckPoint& point = g_check_points[check_point];
  EarthPressureWork& work = g_earth_pressure_work[check_point];
  double overburden = 0.0;
  // The sum runs over gamma_h entries 0 to layer + end - 1, so the end value changes how many
  // entries are counted.
  for (int m = 0; m < layer + end; ++m) overburden += work.gamma_h[m];
  // Example: R.W.L. +1.0 and a first pressure point at +2.5 put the surface at 1.0; an end at -3.0
  // is then 4.0 deep.
  const double water_surface = std::min(g_rwl, point.pressure_point_level[0]);
  const double depth = water_surface - layer_end_level(point, layer, end);
  *out = apparent_or_design(overburden + surcharge + g_water_unit_weight * depth,
                            overburden + surcharge);
  // The water term is stored only for bottom ends, which matches the point-formula page, where
  // each layer prints its bottom-end term.
  if (end == LAYER_BOTTOM) work.water_term[layer] = g_water_unit_weight * depth;
  return 0;
}
