/*
 * Turns each slot's weight and buoyancy W from BlockLoad into values per metre of wall. The two
 * kind tests decide whether a half's W is per block. per_metre divides such a value by
 * block_length and rounds every result to 0.001, so the check-point sums can add all kinds in one
 * unit.
 */
#include "weight/block_units.h"

#include "weight/block_loads.h"
#include "weight/load_rounding.h"

namespace {

// Index of the length L in the dimensions of the box-shaped kinds.
constexpr int LENGTH_DIMENSION = 8;

// Only per-block values are divided. For example, W = 1200 kN on a caisson with L = 10 m gives
// 120.000 kN/m, while a per-metre value passes through and is only rounded.
double per_metre(const WallBlock& block, double value, bool per_block) {
  return round_load(per_block ? value / block_length(block) : value);
}

}  // namespace

bool weight_is_per_block(BlockKind kind) {
  return kind == BLOCK_CAISSON || kind == BLOCK_CELLULAR || kind == BLOCK_L_SHAPED;
}

bool buoyancy_is_per_block(BlockKind kind) {
  return kind == BLOCK_CELLULAR || kind == BLOCK_L_SHAPED;
}

double block_length(const WallBlock& block) {
  switch (block.kind) {
    case BLOCK_CAISSON:
    // The caisson and the cellular block share the box layout, and the L-shaped block reads its
    // own dimensions array at the same index 8.
    case BLOCK_CELLULAR: return block.box.dimensions[LENGTH_DIMENSION];
    case BLOCK_L_SHAPED: return block.l_block.dimensions[LENGTH_DIMENSION];
    default: return 0.0;
  }
}

double weight_per_metre(int slot) {
  const WallBlock& block = g_blocks[slot];
  return per_metre(block, g_block_loads[slot].half[WEIGHT_HALF].w, weight_is_per_block(block.kind));
}

double buoyancy_per_metre(int slot) {
  const WallBlock& block = g_blocks[slot];
  return per_metre(block, g_block_loads[slot].half[BUOYANCY_HALF].w,
                   buoyancy_is_per_block(block.kind));
}
