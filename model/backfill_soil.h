#pragma once

// The backfill soil behind the wall: ground-surface inclination and, per
// soil layer, friction angles and unit weights. One copy is read from the
// condition file; every check point carries its own copy.

inline constexpr int MAX_SOIL_LAYERS = 16;

struct BackfillSoil {
  double beta;                                // ground-surface inclination β (degrees)
  double phi[MAX_SOIL_LAYERS];                // internal friction angle φ (degrees)
  double delta[MAX_SOIL_LAYERS][2];           // wall friction [0] δ ordinary, [1] δe seismic
  double unit_weight[MAX_SOIL_LAYERS][3];     // [0] γ wet, [1] γ' submerged, [2] γsat saturated
};
