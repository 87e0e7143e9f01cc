#pragma once

#include "model/model_limits.h"

inline constexpr int TIDE_NAME_SIZE = 16;
inline constexpr int TIDE_NAME_LENGTH = 15;  // bytes kept from the file

// The wave-recession check 引き波時検討, with one slot per design tide.
struct RecessionConditions {
  int enabled;       // 1: the wave-recession pass runs
  int wave_formula;  // 0: p' = 0.5·w·H; other values standing or breaking wave
  int tide_enabled[RECESSION_TIDE_SLOTS];  // 1: compute this tide
  double tide_level[RECESSION_TIDE_SLOTS];  // 検討潮位 (m)
  char tide_name[RECESSION_TIDE_SLOTS][TIDE_NAME_SIZE];
  int wavelength_mode[RECESSION_TIDE_SLOTS];     // 0 from the period T, other values the given L
  int uplift_off[RECESSION_TIDE_SLOTS];          // 0 the uplift is considered
  int residual_water_off[RECESSION_TIDE_SLOTS];  // 0 the residual water pressure is considered
  double wave_height[RECESSION_TIDE_SLOTS];      // design wave height HD (m)
  double wave_period[RECESSION_TIDE_SLOTS];      // period T (s)
  double wavelength[RECESSION_TIDE_SLOTS];       // wavelength L (m)
  double seabed_level_h[RECESSION_TIDE_SLOTS];   // sea-bed level that gives the depth h
  double seabed_level_d[RECESSION_TIDE_SLOTS];   // sea-bed level that gives the depth d
};

// The toe points of the negative uplift 負の揚圧力 of one check point:
// [0] front toe 前趾点, [1] back toe 後趾点.
struct UpliftToePoints {
  double x[2];
  double y[2];
};
