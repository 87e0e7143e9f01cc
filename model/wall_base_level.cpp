#include "model/wall_base_level.h"

#include "model/block_outline.h"
#include "model/check_points.h"
#include "model/design_model.h"
#include "model/wall_blocks.h"

double g_wall_base_level;

namespace {

bool stands_on_a_check_point_in_use(int slot) {
  for (int p = 0; p < g_check_point_count; ++p) {
    if (block_stands_on(g_check_points[p], slot)) return true;
  }
  return false;
}

}  // namespace

int find_wall_base_level() {
  g_wall_base_level = NO_WALL_BASE_LEVEL;
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (is_empty_slot(g_blocks[slot])) continue;
    if (!stands_on_a_check_point_in_use(slot)) continue;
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
