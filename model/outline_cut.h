#pragma once

#include <vector>

// The cut of a block outline at a level (the residual water level), which
// parts the outline into the piece at or above the level and the piece at or
// below it. The wall-weight step weighs the two parts with their own unit
// weights and takes the buoyancy from the part below; the block-division
// drawing program draws them.

// One part of a cut outline: its points in the order of the outline (so a
// clockwise outline gives clockwise parts). A vertex on the level belongs to
// both parts, and an edge that ends on the level repeats that vertex as its
// crossing point; the block division drops such repeated points.
struct OutlinePart {
  std::vector<double> x;
  std::vector<double> y;
  int point_count() const { return static_cast<int>(x.size()); }
};

// Cuts the closed outline x[], y[] of n vertices with the horizontal line at
// `level`. Each part is collected in one walk round the outline: vertex 0
// when it lies on the part's side (at or above the level for `above`, at or
// below for `below`, compared exactly), then for every edge from vertex k to
// k + 1 the crossing point with the cutting line (when the edge meets it,
// end points included; a horizontal edge has none) followed by vertex k + 1
// when it lies on the part's side, and last the crossing point of the
// closing edge. The cutting line spans the outline's own x range with a
// margin, and always at least x = -100 m to +100 m.
void cut_outline_at_level(const double x[], const double y[], int n, double level,
                          OutlinePart* above, OutlinePart* below);
