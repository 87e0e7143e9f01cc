/*
 * Decides which blocks form the wall: a slot counts only when it holds a block and a check point
 * within g_check_point_count flags it, and both the kind lookup and the extent widening rest on
 * that test.
 */
#include "model/blocks_in_use.h"

#include "model/block_outline.h"
#include "model/check_points.h"
#include "model/design_model.h"
#include "model/wall_blocks.h"

bool is_block_in_use(int slot) {
  if (is_empty_slot(g_blocks[slot])) return false;
  for (int p = 0; p < g_check_point_count; ++p) {
    if (block_stands_on(g_check_points[p], slot)) return true;
  }
  return false;
}

int first_block_in_use(int kind) {
  for (int slot = 0; slot < MAX_BLOCKS; ++slot)
    if (g_blocks[slot].kind == kind && is_block_in_use(slot)) return slot;
  return -1;
}

void widen_by_blocks_in_use(PointExtent* extent, BlockVertexReader read_vertex) {
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (!is_block_in_use(slot)) continue;
    int first, end;
    // Vertices run from first to end - 1, so a range with first equal to end adds nothing.
    get_block_vertex_range(slot, &first, &end);
    for (int k = first; k < end; ++k) {
      double x, y;
      read_vertex(slot, k, &x, &y);
      if (x < extent->x_min) extent->x_min = x;
      if (x > extent->x_max) extent->x_max = x;
      if (y < extent->y_min) extent->y_min = y;
      if (y > extent->y_max) extent->y_max = y;
    }
  }
}
