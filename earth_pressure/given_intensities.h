#pragma once

// Earth-pressure intensities given per segment in "GVRDAP.CAL" (earth-pressure
// source 1), placed on the layers that the preparation of the case left.

// For every check point in use, each end of every prepared layer takes the
// given intensity at its level from the given values of `case_index`:
// interpolated along the segment that holds the level on the layer's side
// (the top end: the segment reaching below it; the bottom end: the one
// reaching above it) and rounded to 0.001; a segment end at that level gives
// its value as it is; a level outside every segment gets 0.
void place_given_intensities(int case_index);
