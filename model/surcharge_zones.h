#pragma once

#include "model/model_limits.h"

// Case columns of a surcharge intensity. Note that this order differs from
// the case slots of the other external forces.
inline constexpr int SURCHARGE_LWL_ORDINARY = 0;
inline constexpr int SURCHARGE_LWL_SEISMIC = 1;
inline constexpr int SURCHARGE_HWL_ORDINARY = 2;
inline constexpr int SURCHARGE_HWL_SEISMIC = 3;
inline constexpr int SURCHARGE_RECESSION = 4;

// An end x of this value or more means the zone runs without end.
inline constexpr double UNBOUNDED_SURCHARGE_END = 999.0;

// The surcharge 上載荷重 zones behind the wall. Zones 0 to 2 are those of the
// calculation; zone 3 is kept as the file gives it and nothing reads it.
struct SurchargeZones {
  double start_x[STORED_SURCHARGE_ZONES];
  double end_x[STORED_SURCHARGE_ZONES];
  double intensity[STORED_SURCHARGE_ZONES][SURCHARGE_CASES];  // [zone][case column] (kN/m2)
};
