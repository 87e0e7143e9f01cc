#pragma once

#include "model/backfill_soil.h"
#include "model/model_limits.h"

// The earth-pressure layers of a case: the check points' polylines split at
// the residual water level R.W.L., the wall angle, height and overburden of
// every layer in the work records, and the two strata tables of the case.

// The constant unit weight (kN/m3) taken off γsat in the terms of the
// apparent seismic coefficient; a fixed 10.0, not the unit weight of water
// of the design conditions.
inline constexpr double FIXED_WATER_UNIT_WEIGHT = 10.0;

// Where a stratum lies against R.W.L.
inline constexpr int STRATUM_ABOVE_RWL = 0;
inline constexpr int STRATUM_BELOW_RWL = 1;        // below, under another stratum below
inline constexpr int STRATUM_FIRST_BELOW_RWL = 2;  // the first stratum below R.W.L.

// Order of the unit weights of a soil stratum.
inline constexpr int STRATUM_GAMMA_SAT = 0;
inline constexpr int STRATUM_GAMMA = 1;
inline constexpr int STRATUM_GAMMA_SUB = 2;

// The soil strata 土層 of the case, built from the last check point (whose
// layers reach lowest): consecutive layers of one soil form one stratum,
// and a layer whose top lies at R.W.L. opens a new one. Read by the strata
// formula of the apparent seismic coefficient.
struct SoilStrata {
  int count;
  double unit_weights[MAX_SOIL_LAYERS][3];  // γsat, γ, γ' (in this order)
  double top[MAX_SOIL_LAYERS];
  double bottom[MAX_SOIL_LAYERS];
  double thickness[MAX_SOIL_LAYERS];        // top − bottom, unrounded
  double phi[MAX_SOIL_LAYERS];              // of the stratum's first layer
  double delta[MAX_SOIL_LAYERS];
  double delta_seismic[MAX_SOIL_LAYERS];
  double term_gamma[MAX_SOIL_LAYERS];       // T1: γ·t above R.W.L., γ'·t below (0.001)
  double term_sat[MAX_SOIL_LAYERS];         // T2: γsat·t below R.W.L., T1 above (0.001)
  double term_sub[MAX_SOIL_LAYERS];         // T3: (γsat − 10.0)·t below R.W.L., T1 above (0.001)
  int water_flag[MAX_SOIL_LAYERS];          // STRATUM_ABOVE_RWL, ..._BELOW_RWL, ..._FIRST_BELOW_RWL
  double sum_above[MAX_SOIL_LAYERS];        // Σ T1 of the strata above R.W.L. up to this one
  double sum_sat[MAX_SOIL_LAYERS];          // below R.W.L.: Σ T2 of the strata below R.W.L. above it
  double sum_sub[MAX_SOIL_LAYERS];          // below R.W.L.: Σ T3 of the strata below R.W.L. above it
};

extern SoilStrata g_soil_strata;

// The embankment layers cut at R.W.L. can make one stratum more than there
// are layers.
inline constexpr int MAX_EMBANKMENT_STRATA = MAX_EMBANKMENT_LAYERS + 1;

// The embankment soil layers of one check point, cut at R.W.L., down to the
// check point's first earth-pressure point.
struct EmbankmentStrata {
  int count;
  double top[MAX_EMBANKMENT_STRATA];
  double bottom[MAX_EMBANKMENT_STRATA];
  // γ, γ', and a third place that nothing reads (0).
  double unit_weights[MAX_EMBANKMENT_STRATA][3];
  int below_rwl[MAX_EMBANKMENT_STRATA];  // 0 above R.W.L., 1 below
};

extern EmbankmentStrata g_embankment_strata[MAX_CHECK_POINTS];

// Sets the work record of every check point in use to zero.
void clear_earth_pressure_records();

// Sets the work record of every check point in use to zero and fills the
// soil of the check points for the case: the ground inclination of the
// condition file (0 when the surcharge is partial) and, for a
// single-material backfill, the condition file's first layer on every layer
// with thickness. Returns 0.
int clear_earth_pressure_work();

// Splits every check point's points at R.W.L. (the first layer strictly
// across it gets a point at R.W.L., both halves keep its soil), computes the
// wall angle, height and overburden terms of every layer with their running
// sums, and builds the soil strata and the embankment strata of the case.
// Returns 0.
int prepare_earth_pressure_layers();
