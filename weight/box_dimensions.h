#pragma once

// What the entries of `dimensions` mean for a caisson and a cellular block
// (entries 3, 11 and 15 are not used by their calculations).
enum BoxDimension {
  BOX_HEIGHT = 0,               // Hc, base to top
  BOX_BOTTOM_SLAB = 1,          // ts
  BOX_FOOTING_THICKNESS = 2,    // tf
  BOX_BODY_WIDTH = 4,           // Bb, footings not included
  BOX_FOOTING_PROJECTION = 5,   // bf, width of one footing
  BOX_OUTER_WALL = 6,           // tw, the two longitudinal walls
  BOX_PARTITION_ACROSS = 7,     // tp
  BOX_LENGTH = 8,               // Lc, along the wall
  BOX_END_WALL = 9,             // te, the two end walls
  BOX_PARTITION_ALONG = 10,     // tq
  BOX_VERTICAL_HAUNCH = 12,     // kv
  BOX_HORIZONTAL_HAUNCH = 13,   // kh
  BOX_FOOTING_HAUNCH = 14,      // kf, footing-haunch height
};
