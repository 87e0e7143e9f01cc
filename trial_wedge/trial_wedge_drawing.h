#pragma once

// The drawing of the critical wedge, "kusabi1.pzk".

inline constexpr const char* TRIAL_WEDGE_DRAWING = "kusabi1.pzk";

// Draws the critical wedge. Not yet built: writes nothing.
void write_trial_wedge_drawing();
