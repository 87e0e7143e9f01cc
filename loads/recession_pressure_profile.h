#pragma once

// The negative wave pressure of a wave-recession case over the height of
// the wall, as segments from the top down, and its copy at every check
// point, split at the check point's level, with the negative uplift
// intensity there.

// Builds the distribution from g_recession_wave (setting its pressures) and
// fills the RecessionProfile of every check point. A standing wave in a
// depth h of 0 (its trough at the sea-bed level) is refused with an "error"
// box naming the design tide, status -1. Returns 0.
int build_recession_pressure_profile();

// Splits check point `index`'s copy of the distribution at its level and
// sets `segments_above`. Returns 0.
int split_recession_profile_at_check_point(int index);
