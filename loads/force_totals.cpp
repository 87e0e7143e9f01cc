/*
 * Forms the totals of one check point. V, H, the resisting moment mr and the overturning moment md
 * come first from the sums the earlier steps left in g_check_point_forces. The case's other
 * external forces are then added and the result is stored as the totals without surcharge. The
 * wall surcharge segments follow, stored as the totals with surcharge, and the stability factors
 * are computed last. apply_buoyancy_sign flips the sign of the buoyancy sums under its case
 * condition.
 */
#include "loads/force_totals.h"

#include <algorithm>

#include "loads/stability_factors.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

// A horizontal force acts on a check point only above this height over it.
constexpr double LEAST_HEIGHT_ABOVE = 0.0001;

double rnd0(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

struct Totals {
  double v, h, mr, md;
};

Totals totals_of_the_steps(CheckPointForces& f) {
  // This zeroes the wave and uplift values in the stored record itself, not only in these totals.
  if (g_recession_pass == 0) {
    f.wave_p = f.wave_m = f.uplift_p = f.uplift_m = 0.0;
  }
  Totals t{f.sum_pv + f.sum_wv + f.sum_u + f.uplift_p, f.sum_ph + f.sum_pw + f.sum_wh + f.wave_p,
           f.sum_mpv + f.sum_mwv + f.sum_mu + f.uplift_m,
           f.sum_mph + f.sum_mpw + f.sum_mwh + f.wave_m};
  // Dynamic water enters only in a seismic case with it enabled, on pass 0. It adds to H and to
  // the overturning moment.
  if (g_seismic_case > 0 && g_dynamic_water_enabled == 1 && g_recession_pass == 0) {
    t.h += f.dynamic_p;
    t.md += f.dynamic_m;
  }
  return t;
}

// The other external forces of the case's slot taken at the check point: a
// vertical force whenever it is not 0, a horizontal one only when it acts
// above the check point.
void add_other_forces(int check_point, Totals& t) {
  const CheckPoint& point = g_check_points[check_point];
  CheckPointOtherForces& o = g_check_point_other_forces[check_point];
  // Cleared on every call, so items from an earlier slot or a longer list leave nothing behind.
  o = CheckPointOtherForces{};
  const int slot = other_force_slot();
  const int count = std::min(g_other_force_counts[slot], MAX_OTHER_FORCES);
  for (int i = 0; i < count; ++i) {
    const OtherForceItem& item = g_other_force_items[i][slot];
    if (item.vertical != 0.0) {
      o.v[i] = item.vertical;
      // For example, V 50.0 at x 3.2 with the point at x 1.0 gives an arm of 2.200 and a moment of
      // 110.000.
      o.x[i] = rnd0(item.x - point.x);
      o.mv[i] = rnd0(o.v[i] * o.x[i]);
    }
    // A horizontal force at or within 0.0001 m above the point has no arm and is skipped.
    if (item.horizontal != 0.0 && item.y - point.level > LEAST_HEIGHT_ABOVE) {
      o.h[i] = item.horizontal;
      o.y[i] = rnd0(item.y - point.level);
      o.mh[i] = rnd0(o.h[i] * o.y[i]);
    }
    t.v += o.v[i];
    t.h += o.h[i];
    t.mr += o.mv[i];
    t.md += o.mh[i];
  }
}

void add_wall_surcharge(int check_point, Totals& t) {
  const WallSurcharge& s = g_wall_surcharge[check_point];
  for (int k = 0; k < s.segment_count; ++k) {
    t.v += s.v[k];
    t.h += s.h[k];
    t.mr += s.mv[k];
    t.md += s.mh[k];
  }
}

}  // namespace

void apply_buoyancy_sign(int check_point) {
  // Each call negates the sums again, so two calls under the same condition restore the original
  // signs.
  if (g_seismic_case == 0 || case_flag(CONDITION_ORDINARY) != 1) {
    CheckPointForces& f = g_check_point_forces[check_point];
    f.sum_u = -f.sum_u;
    f.sum_mu = -f.sum_mu;
  }
}

int compute_other_forces_and_totals(int check_point) {
  CheckPointForces& f = g_check_point_forces[check_point];
  Totals t = totals_of_the_steps(f);
  add_other_forces(check_point, t);
  // Stored before the surcharge is added, giving the variant-0 totals. The "with" totals below
  // include the surcharge.
  f.v_without = t.v;
  f.h_without = t.h;
  f.mr_without = t.mr;
  f.md_without = t.md;
  add_wall_surcharge(check_point, t);
  f.v_with = t.v;
  f.h_with = t.h;
  f.mr_with = t.mr;
  f.md_with = t.md;
  // Runs after both sets of totals are stored, since the stability factors read them.
  compute_stability_factors(check_point);
  return 0;
}
