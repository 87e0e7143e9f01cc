#pragma once

// The negative wave pressure of a wave-recession case over the height of the
// wall, split at one check point, and the negative uplift intensity there.
// Segments run from the top down and touch.
inline constexpr int MAX_RECESSION_SEGMENTS = 8;
// Segment shapes.
inline constexpr int RECESSION_LINEAR = 3;    // pressure varies linearly from top to bottom
inline constexpr int RECESSION_CONSTANT = 4;  // one pressure over the segment

struct RecessionProfile {
  int segment_count;                                // segments in use
  int segments_above;                               // leading segments above the check point
  int segment_shape[MAX_RECESSION_SEGMENTS];        // RECESSION_LINEAR or RECESSION_CONSTANT
  double segment_level[MAX_RECESSION_SEGMENTS][2];  // top and bottom level (m)
  double segment_pressure[MAX_RECESSION_SEGMENTS][2];  // at top and bottom (kN/m2), suction positive
  double segment_force[MAX_RECESSION_SEGMENTS][2];  // tabulated forces (kN/m)
  double uplift_intensity;                          // negative uplift intensity (kN/m2)
};
