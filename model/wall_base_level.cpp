/*
 * Sets the wall's lowest level from the outline vertices of the blocks in use.
 */
#include "model/wall_base_level.h"

#include "model/block_outline.h"
#include "model/blocks_in_use.h"

double g_wall_base_level;

int find_wall_base_level() {
  // y_min stays NO_WALL_BASE_LEVEL unless a vertex lowers it.
  PointExtent extent{NO_WALL_BASE_LEVEL, -NO_WALL_BASE_LEVEL, NO_WALL_BASE_LEVEL,
                     -NO_WALL_BASE_LEVEL};
  widen_by_blocks_in_use(&extent, get_block_vertex);
  g_wall_base_level = extent.y_min;
  return 0;
}
