#include "model/blocks_in_use.h"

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
