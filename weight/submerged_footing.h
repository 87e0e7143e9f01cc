#pragma once

#include "model/wall_blocks.h"

// Where R.W.L. stands against the outer shape of a caisson or cellular
// block, compared without tolerance with its top, the footing-haunch top,
// the footing top and the base.
enum BuoyancyZone {
  ABOVE_TOP = 0,
  IN_BODY = 1,            // above the footing haunch, up to the top
  IN_FOOTING_HAUNCH = 2,  // above the footing, up to the haunch top
  IN_FOOTING = 3,         // above the base, up to the footing top
  NO_BUOYANCY = 4,        // at or below the base
};

BuoyancyZone box_buoyancy_zone(const WallBlock& block, double rwl);

// The footing and footing haunch of a caisson or cellular block below
// R.W.L.: the haunch of height kf, of which the top `depth` stands above the
// water, splits into a triangle b2 × (kf − depth) and, under the dry part, a
// rectangle b3 × (kf − depth). Positions are local x from the block's
// origin.
struct SubmergedFooting {
  double triangle_width;   // b2
  double rectangle_width;  // b3
  double footing_x;        // centre of the footing
  double triangle_x;       // centroid of the triangle
  double rectangle_x;      // centre of the rectangle
};

// b2 = kf − d, b3 = d for the horizontal footings (45-degree haunch kf ×
// kf, shape codes 1, 3, 6); b2 = bf − bf·d/kf, b3 = bf·d/kf for the
// trapezoidal ones (2, 4, 7), where a haunch of height 0 has no dry part.
// The footings on both sides (1, 2) and the codes without footing lie at
// the body centre.
SubmergedFooting submerged_footing(const WallBlock& block, double depth);
