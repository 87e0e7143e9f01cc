#pragma once

// A block is in use when its slot is not empty and it stands on at least
// one of the first g_check_point_count check points. Every routine that
// measures, weighs or draws the wall body considers only the blocks in use.
bool is_block_in_use(int slot);

// The first slot (in slot order) of a block of `kind` in use; -1 when there
// is none.
int first_block_in_use(int kind);

// The smallest and largest x and level of a set of points (m).
struct PointExtent {
  double x_min;
  double x_max;
  double y_min;
  double y_max;
};

// Reads vertex k of the outline of block `slot`: get_block_vertex (caisson
// outlines rounded to 0.001) or get_block_outline_point (as stored).
using BlockVertexReader = int (*)(int slot, int k, double* x, double* y);

// Widens *extent by every outline vertex of every block in use, in slot
// order: a minimum moves for a value strictly below it, a maximum for a
// value strictly above it.
void widen_by_blocks_in_use(PointExtent* extent, BlockVertexReader read_vertex);
