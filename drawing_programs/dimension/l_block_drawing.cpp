#include "drawing_programs/dimension/l_block_drawing.h"

// Not yet built: an L-shaped-block page holds its frame and title only.

int draw_l_block_outlines(int /*slot*/, DrawingPage* /*page*/) { return 0; }
int draw_inclined_l_block_outlines(int /*slot*/, DrawingPage* /*page*/) { return 0; }
int draw_l_block_dimensions(int /*slot*/, DrawingPage* /*page*/) { return 0; }
int draw_inclined_l_block_dimensions(int /*slot*/, DrawingPage* /*page*/) { return 0; }
