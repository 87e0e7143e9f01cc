#pragma once

#include "model/backfill_soil.h"

// The earth-pressure work of one check point, per soil layer k (between
// earth-pressure points k and k + 1) and per layer end (0 top, 1 bottom).
// Rebuilt by the earth-pressure step in every case.
struct EarthPressureWork {
  double wall_angle[MAX_SOIL_LAYERS];          // ψ (degrees, 0.1)
  double height[MAX_SOIL_LAYERS];              // h (m, 0.001)
  double gamma_h[MAX_SOIL_LAYERS];             // γh: γ above R.W.L., γ' below (kN/m2)
  double kh[MAX_SOIL_LAYERS][2];               // seismic coefficient k or k' (0.01)
  double theta[MAX_SOIL_LAYERS][2];            // θ = atan(k): degrees, radians during the seismic iteration
  double surcharge[MAX_SOIL_LAYERS][2];        // ω (kN/m2)
  double failure_angle[MAX_SOIL_LAYERS][2];    // ζ: degrees, radians during the seismic iteration
  double ka[MAX_SOIL_LAYERS][2];               // Ka (0.0001)
  double intensity[MAX_SOIL_LAYERS][2];        // pa (kN/m2)
  double resultant_force[MAX_SOIL_LAYERS][2];  // P of the pressure triangles
  double gamma_sat_h[MAX_SOIL_LAYERS];         // γsat·h below R.W.L., γh above
  double gamma_sat10_h[MAX_SOIL_LAYERS];       // (γsat − 10.0)·h below R.W.L., γh above
  double emergence_x[MAX_SOIL_LAYERS];         // where the converted failure line reaches the ground (m)
  double failure_angle_table[MAX_SOIL_LAYERS][MAX_SOIL_LAYERS];  // ζ (radians) of layers 0..j for layer j
  int stratum_index[MAX_SOIL_LAYERS];          // stratum holding the top of layer k
  double sum_gamma_h[MAX_SOIL_LAYERS];         // Σ gamma_h of layers 0..k
  double sum_gamma_sat_h[MAX_SOIL_LAYERS];     // Σ gamma_sat_h of layers 0..k
  double sum_gamma_sat10_h[MAX_SOIL_LAYERS];   // Σ gamma_sat10_h of layers 0..k
  double water_term[MAX_SOIL_LAYERS];          // γw·depth below the water surface at the bottom end
};
