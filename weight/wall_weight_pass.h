#pragma once

#include <cstdio>

// The wall weight, seismic inertia and buoyancy of the blocks at every
// check point, with the page list "GVR%1d3BLK.PDT" of the case.

// Computes and reports the wall weight of the case. In an ordinary case
// (every wave-recession case included) the block weights, the vertical
// weights of the check points, the block buoyancy and the buoyancy of the
// check points; in a seismic case whose ordinary case of the same tide is
// computed only the seismic inertia, from the weights that case left; in
// any other seismic case the full sequence with the inertia after the
// vertical weights. Returns 0.
int run_wall_weight_pass();

// "$0  GVR_BLK.PFM", the weight of every block that stands at a check point
// in use (in report order), "$0  GVR_BXY.PFM". Returns 0.
int compute_block_weights(std::FILE* page_list);

// "$1  GVR_FRK.PFM", "00  [sub-section]", the buoyancy of every such block,
// "$0  GVR_BXY.PFM". Returns 0.
int compute_block_buoyancy(std::FILE* page_list);
