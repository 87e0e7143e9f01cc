#pragma once

#include "report/report_output.h"

// The parts of the conversion diagrams that stand beside the failure line:
// the ground line, R.W.L. and soil levels, and the chains of load widths
// over the failure wedge. Paper points use the band mapping
// (SECTION_BASE_X, g_band_origin[SECTION_BAND]).

// Ground line, R.W.L. and soil levels of the embankment-load conversion
// diagram of check point i (`last`: index of the last check point).
// Sets g_ground_line_end. Returns 0.
// The ground starts at check point i's first earth-pressure point and
// carries its level; the soil levels (those of `last`) leave out a point at
// the R.W.L.; the embankment layer levels follow.
int write_embankment_levels(int i, int last, DrawingPage* page);

// Ground line, R.W.L. and soil levels of the surcharge conversion diagram.
// Sets g_ground_line_end. Returns 0.
// The ground starts at the first earth-pressure point of `last`; a soil
// level at the R.W.L. keeps its own line.
int write_surcharge_levels(int i, int last, DrawingPage* page);

// The x (m) where `level` crosses the line through the earth-pressure
// points of check point `check_point`: 0 with *x set, 1 when the level
// crosses none of its segments (*x = 0.0).
int find_boundary_crossing_at(int check_point, double level, double* x);

// The widths of the embankment load parts over the wedge of check point i,
// earth-pressure point j (from its conversion record). Returns 0.
int write_embankment_width_chain(int i, int j, DrawingPage* page);

// The widths of the surcharge segments over the wedge of check point i,
// earth-pressure point j. Returns 0, or 1 when no part was drawn.
int write_surcharge_width_chain(int i, int j, DrawingPage* page);
