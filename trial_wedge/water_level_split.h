#pragma once

#include "trial_wedge/wedge_polygon.h"

// Splits the closed wedge polygon at the water level y = `water_level` into
// the part above and the part below it. Walking the edges from vertex m to
// m + 1 (the last edge back to vertex 0):
// - vertex m joins the upper part when it lies above the water level or
//   within 0.0001 of it, the lower part when it lies below or within
//   0.00001 of it (a vertex exactly on the level joins both);
// - where the edge crosses the water line (drawn from x0 - 100 to x0 + 100,
//   x0 the x of vertex 0) inside both, at a point not within 0.0001 in x and
//   y of either end of the edge, the crossing rounded to 3 decimals joins
//   both parts after vertex m.
void split_at_water_level(const WedgePolygon& wedge, double water_level,
                          WedgePolygon* upper, WedgePolygon* lower);
