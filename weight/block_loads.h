#pragma once

#include "model/wall_blocks.h"

// What the weight and buoyancy operations of the block kinds leave for the
// check-point sums: per block slot a weight half and a buoyancy half. The
// operations take a flag, 0 for the weight and 1 for the buoyancy, which is
// also the index of the half they write.

enum LoadHalf {
  WEIGHT_HALF = 0,
  BUOYANCY_HALF = 1,
};

struct LoadSum {
  double w;       // W: total weight (or buoyancy) of the block
  double x_g;     // xG: x of its point of action (m)
  double y_g;     // yG: level of its point of action (m)
  double sum_wx;  // ΣW·x of the rows
  double sum_wy;  // ΣW·y of the rows
  double sum_v;   // ΣV of the member table (caisson, cellular and L-shaped blocks)
};

// W is per metre of wall (kN/m) for the polygon, rectangle, weight-given and
// catalogue-shape blocks; the box-shaped kinds state their own units (see
// weight/block_units.h).
struct BlockLoad {
  LoadSum half[2];  // [WEIGHT_HALF], [BUOYANCY_HALF]
};

// One per block slot; zero at the start of the run and never cleared as a
// whole: a half keeps the values of the last computation of that slot and
// flag, and a block found without buoyancy resets only W of its buoyancy
// half. The seismic case that reuses its ordinary case relies on this.
extern BlockLoad g_block_loads[MAX_BLOCKS];
