/*
 * Computes Ka, ζ, the converted surcharge ω and, in seismic cases, k and θ for every layer end of
 * every check point into g_earth_pressure_work. The ordinary path converts each end once with θ =
 * 0. The seismic path first iterates each layer with thickness until its bottom ω settles, then
 * applies the surcharge-weight rule, and only then runs finish_seismic_check_point, whose
 * coefficients come from the bottom ω the rule left. The iteration keeps angles unrounded and in
 * radians; the final pass overwrites them with rounded degrees.
 */
#include "earth_pressure/earth_pressure_computation.h"

#include <cmath>

#include "earth_pressure/apparent_seismic_coefficient.h"
#include "earth_pressure/layer_formulas.h"
#include "earth_pressure/point_surcharge.h"
#include "earth_pressure/pressure_layers.h"
#include "earth_pressure/wedge_conversion.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "run/case_globals.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"

bool g_surcharge_iteration_never_settles = false;

namespace {

constexpr int GIVEN_APPARENT_KH = 1;
constexpr int STRATA_FORMULA = 3;
constexpr int CONTINUOUS_AT_RWL = 1;
constexpr int NO_EMBANKMENT = 0;

constexpr int WEIGHT_OWN_LAYERS = 0;
constexpr int WEIGHT_CHECK_POINT_LOWEST = 1;

// ---- Ordinary ------------------------------------------------------------------

void compute_ordinary_check_point(int i) {
  find_point_surcharge(i);
  EarthPressureWork& work = g_earth_pressure_work[i];
  const auto compute_end = [&](int j, int e, const LayerAngles& angles) {
    // θ is 0 in an ordinary case, so Ka and ζ depend on the layer's angles alone.
    work.ka[j][e] = active_ka(angles, 0.0);
    work.failure_angle[j][e] = radians_to_degrees(failure_angle(angles, 0.0));
    convert_surcharge_on_wedge(i, j, e, &work.surcharge[j][e], &work.emergence_x[j]);
  };
  for_each_layer_end_with_thickness(i, g_seismic_case, compute_end);
}

// ---- Seismic iteration ------------------------------------------------------------

// One round of the iteration of layer j: the coefficients and failure angles
// of layers 0..j (ledges included) with the surcharge ω of the round before,
// unrounded and in radians, then the conversion at both ends of layer j.
void iterate_layer_once(int i, int j, double previous_omega) {
  EarthPressureWork& work = g_earth_pressure_work[i];
  // Layers above j are recomputed with this round's ω as well. Their ζ goes into row j of
  // failure_angle_table, which the report reads as the angles of point j + 1's wedge.
  for (int m = 0; m <= j; ++m) {
    double kh = 0.0;
    select_layer_kh(i, m, LAYER_BOTTOM, previous_omega, &kh, 0);
    work.kh[m][LAYER_BOTTOM] = kh;
    work.kh[m][LAYER_TOP] = kh;
    const double theta = std::atan(kh);
    work.theta[m][LAYER_TOP] = theta;
    work.theta[m][LAYER_BOTTOM] = theta;
    // ζ stays in radians here, unlike every other pass, which stores degrees.
    const double zeta = failure_angle(layer_angles(i, m, CONDITION_SEISMIC), theta);
    work.failure_angle[m][LAYER_BOTTOM] = zeta;
    work.failure_angle[m][LAYER_TOP] = zeta;
    work.failure_angle_table[j][m] = zeta;
  }
  // Both ends write emergence_x[j], so the bottom conversion leaves its value.
  convert_surcharge_on_wedge_rad(i, j, LAYER_TOP, &work.surcharge[j][LAYER_TOP],
                                 &work.emergence_x[j]);
  convert_surcharge_on_wedge_rad(i, j, LAYER_BOTTOM, &work.surcharge[j][LAYER_BOTTOM],
                                 &work.emergence_x[j]);
}

// Iterates layer j until its bottom ω settles; the bottom end keeps ω of the
// round before the last, the top end the last round's value.
void iterate_layer_surcharge(int i, int j) {
  EarthPressureWork& work = g_earth_pressure_work[i];
  double previous = 0.0;
  bool settled = false;
  // A trace: round 1 gives ω 12.3 against a previous 0, so previous becomes 12.3. Round 2 gives
  // 12.30005, which differs by 0.00005, so the loop stops with the bottom reset to 12.3 and the
  // top kept at round 2's value.
  for (int round = 0; round < CONVERSION_ITERATIONS && !settled; ++round) {
    iterate_layer_once(i, j, previous);
    const double omega = work.surcharge[j][LAYER_BOTTOM];
    if (std::fabs(previous - omega) < CONVERSION_TOLERANCE && !g_surcharge_iteration_never_settles)
      settled = true;
    else
      previous = omega;
  }
  if (!settled) fail_unsettled_iteration();
  // The bottom ω is put back to the value of the round before the last, the one that round 2 in
  // the trace above was computed from.
  work.surcharge[j][LAYER_BOTTOM] = previous;
}

void compute_seismic_check_point(int i) {
  find_point_surcharge(i);
  const CheckPoint& point = g_check_points[i];
  EarthPressureWork& work = g_earth_pressure_work[i];
  for (int j = 0; j < pressure_layer_count(point); ++j) {
    if (!layer_has_thickness(point, j)) continue;
    // With no partial zone and no embankment there is nothing to iterate, so both ends take the
    // point surcharge.
    if (g_partial_surcharge_count == 0 && g_embankment_shape_mode == NO_EMBANKMENT) {
      work.surcharge[j][LAYER_TOP] = g_point_surcharge;
      work.surcharge[j][LAYER_BOTTOM] = g_point_surcharge;
      continue;
    }
    iterate_layer_surcharge(i, j);
  }
}

// ---- Seismic final pass --------------------------------------------------------------

// The top end of a layer starting at R.W.L. takes the coefficient of the
// layer above when the intensity is to be continuous there.
bool continuous_at_water_level(const CheckPoint& point, int j, int e) {
  // Unlike the coefficient-table version, the strata formula (method 3) also keeps the coefficient
  // continuous.
  return top_end_at_water_level(point, j, e) &&
         (g_kh_method == GIVEN_APPARENT_KH || g_kh_method == STRATA_FORMULA) &&
         g_seismic_rwl_intensity_mode == CONTINUOUS_AT_RWL;
}

void finish_seismic_check_point(int i) {
  const CheckPoint& point = g_check_points[i];
  EarthPressureWork& work = g_earth_pressure_work[i];
  for (int j = 0; j < pressure_layer_count(point); ++j) {
    const LayerAngles angles = layer_angles(i, j, CONDITION_SEISMIC);
    for (int e = LAYER_TOP; e <= LAYER_BOTTOM; ++e) {
      double kh = 0.0;
      // Both ends use the bottom ω, and layers without thickness are visited too.
      select_layer_kh(i, j, e, work.surcharge[j][LAYER_BOTTOM], &kh, 1);
      // Layer j − 1 was finished earlier in this loop, so the copied value is already rounded to
      // 0.01.
      if (continuous_at_water_level(point, j, e)) kh = work.kh[j - 1][LAYER_BOTTOM];
      // A trace: kh 0.163 becomes 0.16, and θ = atan 0.16 = 9.0903° is stored as 9.09.
      work.kh[j][e] = round_to_unit(kh, 0.01, ROUND_NEAREST_EVEN);
      work.theta[j][e] =
          round_to_unit(radians_to_degrees(std::atan(work.kh[j][e])), 0.01, ROUND_NEAREST_EVEN);
      const double theta = degrees_to_radians(work.theta[j][e]);
      work.failure_angle[j][e] = radians_to_degrees(failure_angle(angles, theta));
      work.ka[j][e] = active_ka(angles, theta);
    }
  }
}

// ω at the lowest earth-pressure point of a check point; false when it has
// no layer.
bool lowest_surcharge(int i, double* omega) {
  const int layers = pressure_layer_count(g_check_points[i]);
  if (layers == 0) return false;
  *omega = g_earth_pressure_work[i].surcharge[layers - 1][LAYER_BOTTOM];
  return true;
}

}  // namespace

void apply_surcharge_weight_rule() {
  if (g_multi_surcharge_weight_mode == WEIGHT_OWN_LAYERS || g_check_point_count < 1) return;
  double last_lowest = 0.0;
  // The last check point's lowest ω is read once before the loop, so overwriting that check point
  // inside the loop does not change what the others receive.
  const bool last_has_layers = lowest_surcharge(g_check_point_count - 1, &last_lowest);
  for (int i = 0; i < g_check_point_count; ++i) {
    double omega = last_lowest;
    bool source_has_layers = last_has_layers;
    // With rule 1, each check point's lowest ω is read before its own layers are overwritten.
    if (g_multi_surcharge_weight_mode == WEIGHT_CHECK_POINT_LOWEST)
      source_has_layers = lowest_surcharge(i, &omega);
    // A check point whose source has no layer keeps its own ω.
    if (!source_has_layers) continue;
    EarthPressureWork& work = g_earth_pressure_work[i];
    for (int j = 0; j < pressure_layer_count(g_check_points[i]); ++j) {
      // Both ends of every layer take the same ω, layers without thickness included.
      work.surcharge[j][LAYER_TOP] = omega;
      work.surcharge[j][LAYER_BOTTOM] = omega;
    }
  }
}

int compute_earth_pressure_ordinary() {
  for (int i = 0; i < g_check_point_count; ++i) compute_ordinary_check_point(i);
  apply_surcharge_weight_rule();
  return 0;
}

int compute_earth_pressure_seismic() {
  for (int i = 0; i < g_check_point_count; ++i) compute_seismic_check_point(i);
  // The rule must run between the iteration and the final pass, because the final pass selects k
  // from the bottom ω that the rule leaves.
  apply_surcharge_weight_rule();
  for (int i = 0; i < g_check_point_count; ++i) finish_seismic_check_point(i);
  return 0;
}
