#pragma once

#include "model/wall_blocks.h"

// The three views of an L-shaped block (kind 5): built from the block's
// dimensions, or for an inclined front wall (shape code 3) from the section
// polygon stored with the block.

inline constexpr int L_BLOCK_HORIZONTAL_FOOTING = 1;
inline constexpr int L_BLOCK_NO_FOOTING = 4;

// The dimensions of an L-shaped block the views and chains use (m), by the
// names of the drawing (codes other than 3 / code 3 where they differ).
struct LBlockDimensions {
  double H;   // height of the block
  double ts;  // thickness of the bottom slab
  double hr;  // buttress's lower part above the slab / foot of the inclined face
  double tf;  // footing thickness
  double B;   // front face to heel / whole base width
  double tw;  // front-wall thickness (square to the inclined face)
  double bv;  // buttress's top width / run of the inclined face
  double f;   // footing projection
  double L;   // length of the block
  double tb;  // buttress thickness
  double h;   // haunch size
  double hf;  // footing haunch / rise of the footing top
  int n;      // buttresses
  const double* a;  // clear spacings a(0) .. a(n-1) as stored
  int code;
};

LBlockDimensions l_block_dimensions(int slot);

// The spacing before the first buttress: (L - tb)·0.5, the buttress in the
// middle, which an inclined front wall always takes.
double centred_first_spacing(const LBlockDimensions& d);

// The section points xk, yk of an inclined-front-wall block: the stored
// polygon less the block's origin.
double inclined_section_x(int slot, int k);
double inclined_section_y(int slot, int k);

// Allocate and fill the section, side and plan points of the block in
// `slot` (d_x, d_y, s_x, s_y, h_x, h_y in this order): shape codes other than
// 3, and shape code 3. Return 0.
int build_l_block_view_outlines(int slot);
int build_inclined_l_block_view_outlines(int slot);
// Measure the three views from their point lists. Returns 0.
int measure_l_block_views(int slot);
// Set the scale and the origins of the three views. Returns 0.
int layout_l_block_views(int slot);
