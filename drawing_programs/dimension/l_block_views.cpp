#include "drawing_programs/dimension/l_block_views.h"

// Not yet built: an L-shaped-block page holds its frame and title only.

int build_l_block_view_outlines(int /*slot*/) { return 0; }
int build_inclined_l_block_view_outlines(int /*slot*/) { return 0; }
int measure_l_block_views(int /*slot*/) { return 0; }
int layout_l_block_views(int /*slot*/) { return 0; }
