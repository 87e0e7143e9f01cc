/*
 * Computes the stability factors of one check point from its force totals, each rounded to
 * thousandths. Index 0 holds the case without wall surcharge and index 1 the case with it. Sliding
 * is computed for both, and the design standard selects overturning as MR/MD or the resultant
 * distance with its eccentricities.
 */
#include "loads/stability_factors.h"

#include "model/design_model.h"
#include "model/rounding.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

double rnd(double value, int mode) { return round_to_unit(value, 0.001, mode); }

// A quotient that is 0 for a divisor of exactly 0.
double ratio_or_zero(double numerator, double divisor) {
  // A zero divisor yields 0; with no horizontal force the sliding factor is 0 rather than a
  // division by zero.
  return divisor == 0.0 ? 0.0 : numerator / divisor;
}

}  // namespace

int compute_stability_factors(int check_point) {
  const CheckPointForces& f = g_check_point_forces[check_point];
  StabilityResult& r = g_stability_results[check_point];
  const double mu = g_check_points[check_point].friction;
  const double v[2] = {f.v_without, f.v_with};
  const double h[2] = {f.h_without, f.h_with};
  const double mr[2] = {f.mr_without, f.mr_with};
  const double md[2] = {f.md_without, f.md_with};
  for (int i = 0; i < 2; ++i) {
    r.sliding_safety[i] = rnd(ratio_or_zero(v[i] * mu, h[i]), ROUND_DOWN);
    if (g_design_standard < 3) {
      r.overturning_safety[i] = rnd(ratio_or_zero(mr[i], md[i]), ROUND_DOWN);
      continue;
    }
    const double b = r.base_width[i];
    r.resultant_distance[i] = rnd(ratio_or_zero(mr[i] - md[i], v[i]), ROUND_NEAREST_EVEN);
    // Worked example: B = 6 and d = 2.5 give e = 0.5. The allowable value is B/6 = 1.0 when
    // g_seismic_case is 0, else B/3 = 2.0.
    r.eccentricity[i] = rnd(b / 2.0 - r.resultant_distance[i], ROUND_UP);
    r.allowable_eccentricity[i] = rnd(g_seismic_case == 0 ? b / 6.0 : b / 3.0, ROUND_DOWN);
  }
  return 0;
}
