#pragma once

#include "report/report_output.h"

// The body of an L-shaped-block dimension page, drawn from the views that
// l_block_views built, measured and placed: shape codes other than 3, and
// shape code 3 (inclined front wall).

// The outline lines of the three views. Return 0.
int draw_l_block_outlines(int slot, DrawingPage* page);
int draw_inclined_l_block_outlines(int slot, DrawingPage* page);
// The view titles and dimension chains (and, for an inclined front wall,
// its thickness square to the face). Return 0.
int draw_l_block_dimensions(int slot, DrawingPage* page);
int draw_inclined_l_block_dimensions(int slot, DrawingPage* page);
