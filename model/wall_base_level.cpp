#include "model/wall_base_level.h"

#include "model/block_outline.h"
#include "model/blocks_in_use.h"
#include "model/wall_blocks.h"

double g_wall_base_level;

int find_wall_base_level() {
  g_wall_base_level = NO_WALL_BASE_LEVEL;
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (!is_block_in_use(slot)) continue;
    int first, end;
    get_block_vertex_range(slot, &first, &end);
    for (int k = first; k < end; ++k) {
      double x, y;
      get_block_vertex(slot, k, &x, &y);
      if (y < g_wall_base_level) g_wall_base_level = y;
    }
  }
  return 0;
}
