/*
 * Places R.W.L. against the outer levels of a caisson or cellular block and splits its footing
 * haunch into a submerged triangle and rectangle according to the shape code. Both functions read
 * the block's box dimensions, measured from origin_y. submerged_footing takes the dry depth of the
 * haunch from its caller.
 */
#include "weight/submerged_footing.h"

#include "model/wall_blocks.h"
#include "weight/box_cells.h"
#include "weight/caisson_members.h"

BuoyancyZone box_buoyancy_zone(const WallBlock& block, double rwl) {
  const double* d = block.box.dimensions;
  const double base = block.origin_y;
  const double footing_top = base + d[BOX_FOOTING_THICKNESS];
  // The levels are tested from the top down with strict comparisons, so R.W.L. exactly on a level
  // falls into the zone below it.
  if (rwl > base + d[BOX_HEIGHT]) return ABOVE_TOP;
  if (rwl > footing_top + d[BOX_FOOTING_HAUNCH]) return IN_BODY;
  if (rwl > footing_top) return IN_FOOTING_HAUNCH;
  if (rwl > base) return IN_FOOTING;
  return NO_BUOYANCY;
}

SubmergedFooting submerged_footing(const WallBlock& block, double depth) {
  const double* d = block.box.dimensions;
  const double bb = d[BOX_BODY_WIDTH], bf = d[BOX_FOOTING_PROJECTION];
  const double kf = d[BOX_FOOTING_HAUNCH];
  const int s = block.shape_code;
  const double xb = footing_offset(block) + bb / 2.0;
  const double h = kf - depth;  // submerged height of the haunch

  double b2, b3;
  // Example for codes 2, 4 and 7: bf 1.0, kf 0.5, depth 0.2 give b3 = 0.4 and b2 = 0.6.
  if (s == 2 || s == 4 || s == 7) {
    // A haunch of height 0 has no part above the water to divide.
    b3 = kf < HAUNCH_TOLERANCE ? 0.0 : bf * depth / kf;
    b2 = bf - b3;
  } else {
    b2 = kf - depth;
    b3 = depth;
  }
  // Every position starts at the body centre xb; only codes 3, 4, 6 and 7 move the positions to
  // one side.
  SubmergedFooting f{b2, b3, xb, xb, xb};
  switch (s) {
    case 3:
      f.footing_x = bf / 2.0, f.triangle_x = (bf - depth) - h / 3.0,
      f.rectangle_x = bf - depth / 2.0;
      break;
    case 4:
      f.footing_x = bf / 2.0, f.triangle_x = 2.0 * b2 / 3.0, f.rectangle_x = bf - b3 / 2.0;
      break;
    case 6:
      f.footing_x = bb + bf / 2.0, f.triangle_x = bb + depth + h / 3.0,
      f.rectangle_x = bb + depth / 2.0;
      break;
    case 7:
      f.footing_x = bb + bf / 2.0, f.triangle_x = bb + b3 + b2 / 3.0,
      f.rectangle_x = bb + b3 / 2.0;
      break;
    default:
      break;
  }
  return f;
}
