#pragma once

// The pieces of the residual water pressure at one check point, for its
// report page and the external-force summary diagram. A case writes only the
// fields its outcome names: a reader looks at `kind` first.

inline constexpr int RESIDUAL_WATER_SLOTS = 5;

inline constexpr int RESIDUAL_WATER_NOT_CONSIDERED = 0;  // H.W.L. case or switched off
inline constexpr int RESIDUAL_WATER_NO_DIFFERENCE = 1;   // R.W.L. not above the front level
inline constexpr int RESIDUAL_WATER_NOT_ACTING = 2;      // does not act at this check point
inline constexpr int RESIDUAL_WATER_ACTING = 3;

struct ResidualWaterDetail {
  int kind;                                              // RESIDUAL_WATER_NOT_CONSIDERED ... _ACTING
  int segment_count;                                     // distribution segments (0 to 2)
  int segment_shape[RESIDUAL_WATER_SLOTS];               // 0 triangle, 1 rectangle, 2 trapezoid
  double segment_top[RESIDUAL_WATER_SLOTS];              // level of the top (m)
  double segment_bottom[RESIDUAL_WATER_SLOTS];           // level of the bottom (m)
  double segment_height[RESIDUAL_WATER_SLOTS];           // top − bottom (m)
  double segment_pressure_top[RESIDUAL_WATER_SLOTS];     // kN/m2, 0.001
  double segment_pressure_bottom[RESIDUAL_WATER_SLOTS];  // kN/m2, 0.001
  int piece_count;                                       // pieces of the force table (0 to 3)
  int piece_type[RESIDUAL_WATER_SLOTS];                  // 0 triangle, 1 rectangle
  double piece_pressure[RESIDUAL_WATER_SLOTS];           // p, largest pressure of the piece (kN/m2)
  double piece_height[RESIDUAL_WATER_SLOTS];             // h (m)
  double piece_force[RESIDUAL_WATER_SLOTS];              // Pw (kN/m)
  double piece_arm[RESIDUAL_WATER_SLOTS];                // y above the check-point level (m)
  double piece_moment[RESIDUAL_WATER_SLOTS];             // MPw (kN·m/m)
};
