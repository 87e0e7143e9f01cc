#pragma once

#include "model/wall_blocks.h"

// The one place that knows in which units each block kind leaves its weight
// and buoyancy in BlockLoad. The caisson, the cellular block and the
// L-shaped block weigh the whole block (kN); the cellular and L-shaped
// blocks also give the buoyancy of the whole block, while the caisson gives
// its buoyancy per metre. Every other kind works per metre of wall (kN/m).
// The check-point sums divide what is per block by the block length.

bool weight_is_per_block(BlockKind kind);
bool buoyancy_is_per_block(BlockKind kind);

// Length L of a caisson, cellular or L-shaped block along the wall line
// (`dimensions`[8]); 0 for the other kinds.
double block_length(const WallBlock& block);

// The weight half's W of a slot per metre of wall, rounded to 0.001.
double weight_per_metre(int slot);
// The buoyancy half's W of a slot per metre of wall, rounded to 0.001.
double buoyancy_per_metre(int slot);
