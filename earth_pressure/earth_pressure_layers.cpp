#include "earth_pressure/earth_pressure_layers.h"

#include <cmath>

#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"

SoilStrata g_soil_strata;
EmbankmentStrata g_embankment_strata[MAX_CHECK_POINTS];

namespace {

// Backfill type of a single material: every layer takes the first layer of
// the condition file.
constexpr int SINGLE_MATERIAL_BACKFILL = 1;

// Unit weights of a soil layer (BackfillSoil order).
constexpr int SOIL_GAMMA = 0;
constexpr int SOIL_GAMMA_SUB = 1;
constexpr int SOIL_GAMMA_SAT = 2;

double round_length(double value) { return round_to_unit(value, 0.001, ROUND_NEAREST_EVEN); }

// φ, both δ and the three unit weights of layer `from` into layer `to`.
void copy_soil_layer(const BackfillSoil& source, int from, BackfillSoil* target, int to) {
  target->phi[to] = source.phi[from];
  for (int c = 0; c < 2; ++c) target->delta[to][c] = source.delta[from][c];
  for (int w = 0; w < 3; ++w) target->unit_weight[to][w] = source.unit_weight[from][w];
}

// ---- The split at R.W.L. ----------------------------------------------------

// The first layer whose top lies strictly above R.W.L. and whose bottom
// strictly below it gets a point at R.W.L.; the points and the soil layers
// below move down one place, so both halves keep the split layer's soil. A
// point exactly at R.W.L. splits nothing.
void split_at_residual_water_level(CheckPoint* point, double rwl) {
  double* x = point->pressure_point_x;
  double* level = point->pressure_point_level;
  const int count = point->pressure_point_count;
  if (count >= MAX_PREPARED_PRESSURE_POINTS) return;  // already split
  for (int a = 0; a < pressure_layer_count(*point); ++a) {
    if (!(level[a] > rwl && level[a + 1] < rwl)) continue;
    for (int p = count; p > a + 1; --p) {
      x[p] = x[p - 1];
      level[p] = level[p - 1];
    }
    x[a + 1] = x[a] + (x[a + 2] - x[a]) / (level[a + 2] - level[a]) * (rwl - level[a]);
    level[a + 1] = rwl;
    for (int k = count - 1; k > a; --k) copy_soil_layer(point->soil, k - 1, &point->soil, k);
    ++point->pressure_point_count;
    return;
  }
}

// ---- Wall angle, height and overburden of the layers --------------------------

void compute_layer_terms(const CheckPoint& point, double rwl, EarthPressureWork* work) {
  const double* x = point.pressure_point_x;
  const double* level = point.pressure_point_level;
  for (int k = 0; k < pressure_layer_count(point); ++k) {
    if (layer_has_thickness(point, k)) {
      // ψ: 0 for a vertical layer, positive when the bottom point lies
      // farther in +x.
      work->wall_angle[k] = round_to_unit(
          (std::atan2(level[k + 1] - level[k], x[k + 1] - x[k]) + PI / 2.0) * 180.0 / PI,
          0.1, ROUND_NEAREST_EVEN);
      const double h = round_length(level[k] - level[k + 1]);
      work->height[k] = h;
      const double* gamma = point.soil.unit_weight[k];
      if (level[k + 1] >= rwl) {
        work->gamma_h[k] = round_length(h * gamma[SOIL_GAMMA]);
        work->gamma_sat_h[k] = work->gamma_h[k];
        work->gamma_sat10_h[k] = work->gamma_h[k];
      } else {
        work->gamma_h[k] = round_length(h * gamma[SOIL_GAMMA_SUB]);
        work->gamma_sat_h[k] = round_length(h * gamma[SOIL_GAMMA_SAT]);
        work->gamma_sat10_h[k] =
            round_length((gamma[SOIL_GAMMA_SAT] - FIXED_WATER_UNIT_WEIGHT) * h);
      }
    } else {
      work->wall_angle[k] = 0.0;
      work->height[k] = 0.0;
      work->gamma_h[k] = 0.0;
      work->gamma_sat_h[k] = 0.0;
      work->gamma_sat10_h[k] = 0.0;
    }
    const bool first = k == 0;
    work->sum_gamma_h[k] = (first ? 0.0 : work->sum_gamma_h[k - 1]) + work->gamma_h[k];
    work->sum_gamma_sat_h[k] =
        (first ? 0.0 : work->sum_gamma_sat_h[k - 1]) + work->gamma_sat_h[k];
    work->sum_gamma_sat10_h[k] =
        (first ? 0.0 : work->sum_gamma_sat10_h[k - 1]) + work->gamma_sat10_h[k];
  }
}

// ---- Soil strata --------------------------------------------------------------

// φ, γsat, γ or γ' of layer k differ from those of layer k − 1 (exactly);
// δ does not separate strata.
bool soil_changes(const BackfillSoil& soil, int k) {
  if (soil.phi[k] != soil.phi[k - 1]) return true;
  for (int w = 0; w < 3; ++w)
    if (soil.unit_weight[k][w] != soil.unit_weight[k - 1][w]) return true;
  return false;
}

void open_stratum(const CheckPoint& point, int k, SoilStrata* strata) {
  const int s = strata->count++;
  const BackfillSoil& soil = point.soil;
  strata->unit_weights[s][STRATUM_GAMMA_SAT] = soil.unit_weight[k][SOIL_GAMMA_SAT];
  strata->unit_weights[s][STRATUM_GAMMA] = soil.unit_weight[k][SOIL_GAMMA];
  strata->unit_weights[s][STRATUM_GAMMA_SUB] = soil.unit_weight[k][SOIL_GAMMA_SUB];
  strata->top[s] = point.pressure_point_level[k];
  strata->bottom[s] = point.pressure_point_level[k + 1];
  strata->phi[s] = soil.phi[k];
  strata->delta[s] = soil.delta[k][0];
  strata->delta_seismic[s] = soil.delta[k][1];
}

void compute_stratum_terms(int s, double rwl, SoilStrata* strata) {
  const double thickness = strata->top[s] - strata->bottom[s];
  const double* gamma = strata->unit_weights[s];
  strata->thickness[s] = thickness;
  const bool first = s == 0;
  const double sum_above_before = first ? 0.0 : strata->sum_above[s - 1];
  if (strata->bottom[s] >= rwl) {
    strata->term_gamma[s] = round_length(thickness * gamma[STRATUM_GAMMA]);
    strata->term_sat[s] = strata->term_gamma[s];
    strata->term_sub[s] = strata->term_gamma[s];
    strata->water_flag[s] = STRATUM_ABOVE_RWL;
    strata->sum_above[s] = sum_above_before + strata->term_gamma[s];
    strata->sum_sat[s] = 0.0;
    strata->sum_sub[s] = 0.0;
    return;
  }
  strata->term_gamma[s] = round_length(thickness * gamma[STRATUM_GAMMA_SUB]);
  strata->term_sat[s] = round_length(thickness * gamma[STRATUM_GAMMA_SAT]);
  strata->term_sub[s] =
      round_length((gamma[STRATUM_GAMMA_SAT] - FIXED_WATER_UNIT_WEIGHT) * thickness);
  strata->sum_above[s] = sum_above_before;
  if (first || strata->water_flag[s - 1] == STRATUM_ABOVE_RWL) {
    strata->water_flag[s] = STRATUM_FIRST_BELOW_RWL;
    strata->sum_sat[s] = 0.0;
    strata->sum_sub[s] = 0.0;
  } else {
    strata->water_flag[s] = STRATUM_BELOW_RWL;
    strata->sum_sat[s] = strata->sum_sat[s - 1] + strata->term_sat[s - 1];
    strata->sum_sub[s] = strata->sum_sub[s - 1] + strata->term_sub[s - 1];
  }
}

// A layer opens a new stratum when its soil changes or its top lies exactly
// at R.W.L.; otherwise it extends the stratum above. Layers without
// thickness are not skipped.
void build_soil_strata(const CheckPoint& point, double rwl, SoilStrata* strata) {
  *strata = SoilStrata{};
  const int layers = pressure_layer_count(point);
  if (layers == 0) return;
  open_stratum(point, 0, strata);
  for (int k = 1; k < layers; ++k) {
    if (soil_changes(point.soil, k) || point.pressure_point_level[k] == rwl)
      open_stratum(point, k, strata);
    else
      strata->bottom[strata->count - 1] = point.pressure_point_level[k + 1];
  }
  for (int s = 0; s < strata->count; ++s) compute_stratum_terms(s, rwl, strata);
}

// ---- Embankment strata --------------------------------------------------------

void add_embankment_stratum(double top, double bottom, const EmbankmentLayer& layer,
                            int below_rwl, EmbankmentStrata* strata) {
  const int s = strata->count++;
  strata->top[s] = top;
  strata->bottom[s] = bottom;
  strata->unit_weights[s][0] = layer.gamma;
  strata->unit_weights[s][1] = layer.gamma_sub;
  strata->unit_weights[s][2] = 0.0;
  strata->below_rwl[s] = below_rwl;
}

// Each embankment layer reaches down to the next layer's top, the last one
// to the check point's first earth-pressure point. A layer strictly across
// R.W.L. gives two strata; a layer whose bottom lies exactly at R.W.L.
// counts as below.
void build_embankment_strata(const CheckPoint& point, double rwl, EmbankmentStrata* strata) {
  *strata = EmbankmentStrata{};
  for (int e = 0; e < g_embankment_layer_count; ++e) {
    const EmbankmentLayer& layer = g_embankment_layers[e];
    const double top = layer.top_level;
    const double bottom = e + 1 < g_embankment_layer_count
                              ? g_embankment_layers[e + 1].top_level
                              : point.pressure_point_level[0];
    if (bottom > rwl) {
      add_embankment_stratum(top, bottom, layer, 0, strata);
    } else if (top > rwl && rwl > bottom) {
      add_embankment_stratum(top, rwl, layer, 0, strata);
      add_embankment_stratum(rwl, bottom, layer, 1, strata);
    } else {
      add_embankment_stratum(top, bottom, layer, 1, strata);
    }
  }
}

}  // namespace

void clear_earth_pressure_records() {
  for (int i = 0; i < g_check_point_count; ++i) g_earth_pressure_work[i] = EarthPressureWork{};
}

int clear_earth_pressure_work() {
  clear_earth_pressure_records();
  for (int i = 0; i < g_check_point_count; ++i) {
    CheckPoint& point = g_check_points[i];
    for (int k = 0; k < pressure_layer_count(point); ++k) {
      if (!layer_has_thickness(point, k)) continue;
      point.soil.beta = g_partial_surcharge_count == 0 ? g_backfill_soil.beta : 0.0;
      if (g_backfill_type == SINGLE_MATERIAL_BACKFILL)
        copy_soil_layer(g_backfill_soil, 0, &point.soil, k);
    }
  }
  return 0;
}

int prepare_earth_pressure_layers() {
  for (int i = 0; i < g_check_point_count; ++i) {
    split_at_residual_water_level(&g_check_points[i], g_rwl);
    compute_layer_terms(g_check_points[i], g_rwl, &g_earth_pressure_work[i]);
  }
  if (g_check_point_count > 0)
    build_soil_strata(g_check_points[g_check_point_count - 1], g_rwl, &g_soil_strata);
  else
    g_soil_strata = SoilStrata{};
  for (int i = 0; i < MAX_CHECK_POINTS; ++i) {
    if (i < g_check_point_count)
      build_embankment_strata(g_check_points[i], g_rwl, &g_embankment_strata[i]);
    else
      g_embankment_strata[i] = EmbankmentStrata{};
  }
  return 0;
}
