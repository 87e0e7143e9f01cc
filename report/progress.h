#pragma once

// The progress lines drawn into the window of the main calculator.

// Progress steps: -1 a tide-sweep case, 0 the start of an ordinary/seismic
// case, 1 to 8 the step under way.
inline constexpr int PROGRESS_SWEEP_CASE = -1;
inline constexpr int PROGRESS_CASE_START = 0;
inline constexpr int PROGRESS_EARTH_PRESSURE = 1;
inline constexpr int PROGRESS_WALL_WEIGHT = 2;
inline constexpr int PROGRESS_OTHER_FORCES = 3;
inline constexpr int PROGRESS_STABILITY = 4;
inline constexpr int PROGRESS_BEARING = 5;
inline constexpr int PROGRESS_FORCE_SUMMARY = 6;
inline constexpr int PROGRESS_GROUND_REACTION = 7;
inline constexpr int PROGRESS_CAISSON_DIMENSIONS = 8;

// The level of the tide-sweep case under way, shown by step -1.
extern double g_sweep_level;

// Draws the lines of `step`. Returns 0.
int show_progress(int step);
