/*
 * Computes k', θ, ζ, the converted surcharge and Ka at every layer end with thickness, then writes
 * them as a CSV table before and after the surcharge-weight rule. compute_earth_pressure_with_csv
 * runs compute_check_point for each check point. For each end, layer_end_kh picks k' (iterated by
 * iterate_apparent_kh, or selected with zone 0's intensity), and θ, ζ, the wedge surcharge and Ka
 * follow from it. Every result lands in g_earth_pressure_work, which both tables read, so all
 * check points are computed before the first table, and only the surcharge column can change
 * between the two.
 */
#include "earth_pressure/coefficient_table_computation.h"

#include <cmath>
#include <cstdio>

#include "earth_pressure/apparent_seismic_coefficient.h"
#include "earth_pressure/earth_pressure_computation.h"
#include "earth_pressure/layer_formulas.h"
#include "earth_pressure/point_surcharge.h"
#include "earth_pressure/pressure_layers.h"
#include "earth_pressure/wedge_conversion.h"
#include "model/design_model.h"
#include "model/output_file.h"
#include "model/rounding.h"
#include "run/case_globals.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"

namespace {

constexpr int GIVEN_APPARENT_KH = 1;
constexpr int CONTINUOUS_AT_RWL = 1;

// The iteration of k' has settled when k' changes by less than this.
constexpr double KH_TOLERANCE = 0.00001;

constexpr const char* TABLE_HEADER = "j,k,gy,hh,gh,kh,th,ww,gt,ka,gt1,gt2\n";
constexpr const char* TABLE_BEFORE_WEIGHT_RULE = "DKEISU_0.CSV";
constexpr const char* TABLE_AFTER_WEIGHT_RULE = "DKEISU_1.CSV";

// w of the formulas where k' is not iterated: zone 0 in the L.W.L. seismic
// column, whatever the case.
double zone_0_seismic_intensity() {
  return g_surcharge_zones.intensity[0][SURCHARGE_LWL_SEISMIC];
}

// k' is iterated for a layer below R.W.L. computed by a formula where the
// check point has exactly one partial zone.
bool iterates_apparent_kh(const CheckPoint& point, int j) {
  return layer_end_level(point, j, LAYER_BOTTOM) < g_rwl && g_kh_method != GIVEN_APPARENT_KH &&
         g_partial_surcharge_count == 1;
}

double layer_end_kh(int i, int j, int e) {
  double kh = 0.0;
  if (iterates_apparent_kh(g_check_points[i], j))
    iterate_apparent_kh(i, j, e, &kh);
  else
    select_layer_kh(i, j, e, zone_0_seismic_intensity(), &kh, 1);
  // Rounded to the nearest 0.001, so an iterated 0.1237 is stored as 0.124.
  return round_to_unit(kh, 0.001, ROUND_NEAREST_EVEN);
}

// Only with the given k' does the top end of a layer starting at R.W.L.
// take the coefficient of the layer above.
bool continuous_at_water_level(const CheckPoint& point, int j, int e) {
  return top_end_at_water_level(point, j, e) && g_kh_method == GIVEN_APPARENT_KH &&
         g_seismic_rwl_intensity_mode == CONTINUOUS_AT_RWL;
}

void compute_check_point(int i) {
  find_point_surcharge(i, PartialZoneTest::EVERY_ZONE);
  const CheckPoint& point = g_check_points[i];
  EarthPressureWork& work = g_earth_pressure_work[i];
  const auto compute_end = [&](int j, int e, const LayerAngles& angles) {
    work.kh[j][e] = layer_end_kh(i, j, e);
    // This overrides the value just computed with the bottom kh of layer j − 1, which must already
    // have been computed for this check point.
    if (continuous_at_water_level(point, j, e)) work.kh[j][e] = work.kh[j - 1][LAYER_BOTTOM];
    // θ is stored in degrees rounded to 0.1, and that rounded value, back in radians, feeds ζ and
    // Ka: kh 0.2 gives atan 11.31°, which is stored as 11.3.
    work.theta[j][e] =
        round_to_unit(radians_to_degrees(std::atan(work.kh[j][e])), 0.1, ROUND_NEAREST_EVEN);
    const double theta = degrees_to_radians(work.theta[j][e]);
    work.failure_angle[j][e] = radians_to_degrees(failure_angle(angles, theta));
    // Both ends of a layer write the same emergence_x[j], so the end converted last leaves its
    // value.
    convert_surcharge_on_wedge(i, j, e, &work.surcharge[j][e], &work.emergence_x[j]);
    work.ka[j][e] = active_ka(angles, theta);
  };
  for_each_layer_end_with_thickness(i, g_seismic_case, compute_end);
}

// Two lines per layer, degenerate layers included; the check point is not
// named.
void write_layer_rows(std::FILE* table, const CheckPoint& point, const EarthPressureWork& w) {
  // Each layer gives two lines. Line k = 0 holds the top end plus the level, height and overburden
  // columns. Line k = 1 holds only the bottom end's kh, θ, ω, ζ and Ka, with j and the layer-wide
  // columns left empty.
  for (int j = 0; j < pressure_layer_count(point); ++j) {
    std::fprintf(table, "%2d,0,%8.3f,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f\n", j,
                 point.pressure_point_level[j], w.height[j], w.gamma_h[j], w.kh[j][LAYER_TOP],
                 w.theta[j][LAYER_TOP], w.surcharge[j][LAYER_TOP], w.failure_angle[j][LAYER_TOP],
                 w.ka[j][LAYER_TOP], w.gamma_sat_h[j], w.gamma_sat10_h[j]);
    std::fprintf(table, ",1,,,,%9.5f,%9.5f,%9.5f,%9.5f,%9.5f,,\n", w.kh[j][LAYER_BOTTOM],
                 w.theta[j][LAYER_BOTTOM], w.surcharge[j][LAYER_BOTTOM],
                 w.failure_angle[j][LAYER_BOTTOM], w.ka[j][LAYER_BOTTOM]);
  }
}

void write_coefficient_table(const char* name) {
  // Opened in "wt" mode, so each call replaces the file of that name.
  std::FILE* table = create_output_file(name, "wt");
  std::fputs(TABLE_HEADER, table);
  for (int i = 0; i < g_check_point_count; ++i)
    write_layer_rows(table, g_check_points[i], g_earth_pressure_work[i]);
  std::fclose(table);
}

}  // namespace

int iterate_apparent_kh(int i, int j, int e, double* out) {
  EarthPressureWork& work = g_earth_pressure_work[i];
  const LayerAngles angles = layer_angles(i, j, g_seismic_case);
  // The iteration starts from k, the earth-pressure seismic coefficient.
  double current = g_kh_earth_pressure;
  for (int round = 0; round < CONVERSION_ITERATIONS; ++round) {
    // The failure angle is written to the work record every round, so after a return it belongs to
    // the coefficient in `out`.
    work.failure_angle[j][e] = radians_to_degrees(failure_angle(angles, std::atan(current)));
    double omega = 0.0;
    // A local copy is converted, so this round leaves the stored emergence point of layer j
    // unchanged.
    double emergence_x = work.emergence_x[j];
    convert_surcharge_on_wedge(i, j, e, &omega, &emergence_x);
    double next = 0.0;
    compute_apparent_kh_by_formula(i, j, e, omega, &next, 0);
    // The round's starting value is returned, not the new one: current 0.15 and next 0.150004
    // differ by 0.000004, so `out` gets 0.15.
    if (std::fabs(next - current) < KH_TOLERANCE && !g_surcharge_iteration_never_settles) {
      *out = current;
      return 0;
    }
    current = next;
  }
  // Reached only when CONVERSION_ITERATIONS rounds pass without settling.
  fail_unsettled_iteration();
}

int compute_earth_pressure_with_csv() {
  for (int i = 0; i < g_check_point_count; ++i) compute_check_point(i);
  // The first table holds each check point's own ω, before the weight rule replaces it.
  write_coefficient_table(TABLE_BEFORE_WEIGHT_RULE);
  apply_surcharge_weight_rule();
  write_coefficient_table(TABLE_AFTER_WEIGHT_RULE);
  return 0;
}
