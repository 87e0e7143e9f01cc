#pragma once

// The three views of an L-shaped block (kind 5): built from the block's
// dimensions, or for an inclined front wall (shape code 3) from the section
// polygon stored with the block.

// Allocate and fill the section, side and plan points of the block in
// `slot`: shape codes other than 3, and shape code 3. Return 0.
int build_l_block_view_outlines(int slot);
int build_inclined_l_block_view_outlines(int slot);
// Measure the three views from their point lists. Returns 0.
int measure_l_block_views(int slot);
// Set the scale and the origins of the three views. Returns 0.
int layout_l_block_views(int slot);
