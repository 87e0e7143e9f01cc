#pragma once

#include "model/model_limits.h"

// Case slots of the other external forces. Note that this order differs
// from the case columns of the surcharge intensities.
inline constexpr int OTHER_FORCE_LWL_ORDINARY = 0;
inline constexpr int OTHER_FORCE_LWL_SEISMIC = 1;
inline constexpr int OTHER_FORCE_RECESSION = 2;
inline constexpr int OTHER_FORCE_HWL_ORDINARY = 3;
inline constexpr int OTHER_FORCE_HWL_SEISMIC = 4;

inline constexpr int OTHER_FORCE_NAME_SIZE = 24;
inline constexpr int OTHER_FORCE_NAME_LENGTH = 20;  // bytes kept from the file

// One other external force その他の外力 of one case slot.
struct OtherForceItem {
  char name[OTHER_FORCE_NAME_SIZE];
  double vertical;    // 鉛直力 (kN/m, signed; 0 when it does not act)
  double horizontal;  // 水平力 (kN/m, signed)
  double x;           // point of action of the vertical force (m)
  double y;           // level of action of the horizontal force (m)
};
