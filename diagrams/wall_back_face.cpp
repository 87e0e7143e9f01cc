/*
 * Finds how far along x the wall reaches at a level by crossing every closed-outline edge of each
 * block in use with one horizontal segment and keeping the largest crossing x.
 */
#include "diagrams/wall_back_face.h"

#include "model/block_outline.h"
#include "model/blocks_in_use.h"
#include "model/plane_geometry.h"
#include "model/wall_blocks.h"

namespace {

constexpr double LEVEL_LINE_REACH = 100.0;
constexpr double NO_CROSSING = -999.9;

}  // namespace

int find_wall_back_x_at_level(double level, double* x) {
  // Crossings lie within x -100 to 100, so the first one always replaces this start; the flag, not
  // the value, decides the result.
  double largest = NO_CROSSING;
  bool crossed = false;
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (!is_block_in_use(slot)) continue;
    int first, end;
    get_block_vertex_range(slot, &first, &end);
    for (int k = first; k < end; ++k) {
      double x1, y1, x2, y2;
      get_block_vertex(slot, k, &x1, &y1);
      get_block_vertex(slot, (k + 1 < end) ? k + 1 : first, &x2, &y2);
      double cx, cy;
      if (intersect_segments(x1, y1, x2, y2, -LEVEL_LINE_REACH, level, LEVEL_LINE_REACH, level,
                             &cx, &cy) != 0)
        continue;
      crossed = true;
      if (cx > largest) largest = cx;
    }
  }
  *x = crossed ? largest : 0.0;
  return crossed ? 0 : 1;
}
