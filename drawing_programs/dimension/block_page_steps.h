#pragma once

#include "model/wall_blocks.h"
#include "report/report_output.h"

// The steps that draw one block page, in the order the page driver calls
// them: build the view points, measure the views, lay them out, draw the
// outlines, draw the titles and dimension chains.
struct BlockPageSteps {
  int (*build_views)(int slot);
  int (*measure_views)(int slot);
  int (*layout_views)(int slot);
  int (*draw_outlines)(int slot, DrawingPage* page);
  int (*draw_dimensions)(int slot, DrawingPage* page);
};

// A caisson, cellular block or L-shaped block: the blocks that get a page.
bool is_block_to_draw(const WallBlock& block);

// The steps of a block to draw: caisson and cellular block, L-shaped block
// with an inclined front wall, any other L-shaped block.
const BlockPageSteps& page_steps(const WallBlock& block);
