/*
 * Picks the drawing steps for a wall block's page. Three fixed step tables bind each page kind's
 * view builders, measurers, layout and drawers, and page_steps returns one of them by reference.
 * Caisson and cellular blocks share the caisson table.
 */
#include "drawing_programs/dimension/block_page_steps.h"

#include "drawing_programs/dimension/caisson_drawing.h"
#include "drawing_programs/dimension/caisson_views.h"
#include "drawing_programs/dimension/l_block_drawing.h"
#include "drawing_programs/dimension/l_block_views.h"

namespace {

// The caisson layout takes no slot, so a lambda adapts it to the slot-taking signature.
const BlockPageSteps CAISSON_PAGE = {
    build_caisson_view_outlines, measure_caisson_views,
    [](int) { return layout_caisson_views(); }, draw_caisson_outlines, draw_caisson_dimensions};
const BlockPageSteps INCLINED_L_BLOCK_PAGE = {
    build_inclined_l_block_view_outlines, measure_l_block_views, layout_l_block_views,
    draw_inclined_l_block_outlines, draw_inclined_l_block_dimensions};
const BlockPageSteps L_BLOCK_PAGE = {build_l_block_view_outlines, measure_l_block_views,
                                     layout_l_block_views, draw_l_block_outlines,
                                     draw_l_block_dimensions};

}  // namespace

bool is_block_to_draw(const WallBlock& block) {
  return block.kind == BLOCK_CAISSON || block.kind == BLOCK_CELLULAR ||
         block.kind == BLOCK_L_SHAPED;
}

const BlockPageSteps& page_steps(const WallBlock& block) {
  // Every kind that is not L-shaped, not only caisson and cellular, gets the caisson steps.
  if (block.kind != BLOCK_L_SHAPED) return CAISSON_PAGE;
  return block.shape_code == L_BLOCK_INCLINED_FRONT_WALL ? INCLINED_L_BLOCK_PAGE : L_BLOCK_PAGE;
}
