#pragma once

#include "model/model_limits.h"

// Base reaction and bearing capacity under the last check point for one
// surcharge variant: the driver holds a pair, [0] without and [1] with the
// surcharge on the wall. Per-section arrays are indexed by design section.

struct BearingResult {
  double p1;                  // reaction at the front end of the reaction (kN/m2)
  double p2;                  // reaction at its back end (kN/m2)
  double base_width;          // B (m)
  double reaction_width;      // b, width over which the reaction acts (m)
  double resultant_distance;  // d = (MR − MD)/V (m)
  double eccentricity;        // e = B/2 − d (m)
  double inclination;         // θ = atan(H/V) (degrees)
  double reversed_distance;   // B − d, reversed eccentricity (m)
  double spread_width[MAX_GROUND_SECTIONS];    // b', load width at the mound bottom (m)
  double spread_p1[MAX_GROUND_SECTIONS];       // P1' (kN/m2)
  double spread_p2[MAX_GROUND_SECTIONS];       // P2' (kN/m2)
  double layer2_width[MAX_GROUND_SECTIONS];    // b'', load width on the second layer (m)
  double layer2_p1[MAX_GROUND_SECTIONS];       // P1'' (kN/m2)
  double layer2_p2[MAX_GROUND_SECTIONS];       // P2'' (kN/m2)
  double allowable_sand[MAX_GROUND_SECTIONS];  // qa of the first (sandy) layer (kN/m2)
  double allowable_clay[MAX_GROUND_SECTIONS];  // qa of the second (clay or improved) layer (kN/m2)
  int reaction_case;  // 0 trapezoid, 1 triangle, 2 uniform, 3 and 4 the same with reversed eccentricity
  // 1 once the variant has been computed and reported; 0 while it has not,
  // also when the wall does not stand on its reaction (negative, or a
  // vertical total of 0 or less) and its bearing check was cancelled.
  int valid;
  double half_effective_width;  // x (m)
  double effective_pressure;    // q' = (p1 + p2)·b/(4x) (kN/m2)
  double effective_width;       // 2x (m)
  double bottom_spread_pressure[MAX_GROUND_SECTIONS];  // qR (kN/m2)
  double front_spread_width[MAX_GROUND_SECTIONS];      // a1 (m)
  double back_spread_width[MAX_GROUND_SECTIONS];       // a2 (m)
  double bottom_overburden[MAX_GROUND_SECTIONS];       // po, the mound column DS1 (kN/m2)
  double front_bottom_width[MAX_GROUND_SECTIONS];      // c1 (m)
  double back_bottom_width[MAX_GROUND_SECTIONS];       // c2 (m)
  double bottom_pressure[MAX_GROUND_SECTIONS];         // qG, equivalent uniform reaction (kN/m2)
  double front_equivalent_width[MAX_GROUND_SECTIONS];  // a1' (m)
  double back_equivalent_width[MAX_GROUND_SECTIONS];   // a2' (m)
  double bottom_force[MAX_GROUND_SECTIONS];            // VR (kN/m)
  double front_moment[MAX_GROUND_SECTIONS];            // M1 (kN·m/m)
  double back_moment[MAX_GROUND_SECTIONS];             // M2 (kN·m/m)
  double route_mound_depth[MAX_GROUND_SECTIONS];       // DS1 (m)
  double route_embedment[MAX_GROUND_SECTIONS];         // DS2 (m)
  double route_depth_difference[MAX_GROUND_SECTIONS];  // DS1 − DS2 (m)
  int equivalent_route[MAX_GROUND_SECTIONS];  // 1: the equivalent-reaction route was taken
  double reaction_eccentricity;               // e, 0 for a uniform reaction (m)
};

