#pragma once

#include "earth_pressure/pressure_layers.h"
#include "model/check_points.h"
#include "model/design_model.h"

// The wedge formulas applied to one layer of a check point, as the ordinary
// computation and both seismic computations use them.

// The angles of a layer for the formulas, in radians: β of the check
// point's soil, φ and δ of the layer (δ of `condition`, CONDITION_ORDINARY
// or CONDITION_SEISMIC) and the wall angle ψ of the layer.
struct LayerAngles {
  double beta;
  double phi;
  double delta;
  double psi;
};

LayerAngles layer_angles(int check_point, int layer, int condition);

// Calls `compute_end`(layer, end, angles) for the top and then the bottom
// end of every layer with thickness of `check_point`, from the top layer
// down, with the layer's angles of `condition`.
template <typename ComputeEnd>
void for_each_layer_end_with_thickness(int check_point, int condition, ComputeEnd compute_end) {
  const CheckPoint& point = g_check_points[check_point];
  for (int j = 0; j < pressure_layer_count(point); ++j) {
    if (!layer_has_thickness(point, j)) continue;
    const LayerAngles angles = layer_angles(check_point, j, condition);
    for (int e = LAYER_TOP; e <= LAYER_BOTTOM; ++e) compute_end(j, e, angles);
  }
}

// Ka for the seismic angle θ (radians), rounded to 0.0001.
double active_ka(const LayerAngles& angles, double theta);

// The failure angle ζ for the seismic angle θ, in radians, not rounded.
double failure_angle(const LayerAngles& angles, double theta);

// True for the top end of a layer below the first that starts at R.W.L.
// (within 0.0001): where the seismic intensity may be kept continuous by
// giving it the coefficient of the layer above.
bool top_end_at_water_level(const CheckPoint& point, int layer, int end);

// The end of a run whose seismic iteration has not settled: the "Waring"
// box "上載荷重の換算で崩壊角の変動が大きいため収束できません", then status -1
// and exit code 1.
[[noreturn]] void fail_unsettled_iteration();
