#pragma once

#include "drawing_programs/dimension/block_page_steps.h"

// Which blocks get a dimension page, and whether each can be drawn.

bool any_block_to_draw();

// Checks every block to draw before anything is written: a caisson or
// cellular block needs at least one cell in either direction, and every
// block needs views whose widths (section and side) and heights (section
// and plan) add up to more than 0, for the scale divides by them. A block that
// fails ends the run with an "error" box naming the slot, the block and the
// item, and status -1.
void check_blocks_to_draw();
