/*
 * Decides whether any slot holds a block to draw, and checks each such block before any page is
 * written. check_block builds and measures the block's views as its page will. It checks the cell
 * counts of caisson and cellular blocks, and checks that the summed view widths and heights can
 * serve as scale divisors. It then frees the view points. Any failure ends the run through
 * fail_with_error_box.
 */
#include "drawing_programs/dimension/drawable_blocks.h"

#include <cstdio>

#include "drawing_programs/dimension/view_frames.h"
#include "drawing_programs/dimension/view_points.h"
#include "model/status_word.h"

namespace {

bool is_box_block(const WallBlock& block) {
  return block.kind == BLOCK_CAISSON || block.kind == BLOCK_CELLULAR;
}

// "1 番目のブロック (ケーソン) の": the slot and the block of a refusal.
struct BlockItem {
  char text[128];
  // The slot is shown one-based, so slot 0 gives "1 番目のブロック".
  BlockItem(int slot, const char* item) {
    std::snprintf(text, sizeof text, "%d 番目のブロック (%s) の%s", slot + 1, g_blocks[slot].name,
                  item);
  }
};

void check_cell_count(int slot, int count, const char* item) {
  // Only counts below 1 are refused; MAX_CELLS_PER_DIRECTION appears only in the message.
  if (count >= 1) return;
  char message[256];
  std::snprintf(message, sizeof message, "%s (%d) が範囲外です。\n範囲は 1～%d です。",
                BlockItem(slot, item).text, count, MAX_CELLS_PER_DIRECTION);
  fail_with_error_box(message);
}

void check_scale_divisor(int slot, bool positive, double sum, const char* item) {
  if (positive) return;
  char message[256];
  std::snprintf(message, sizeof message, "%s (%.3f) が 0 以下のため、寸法図の縮尺が決まりません。",
                BlockItem(slot, item).text, sum);
  fail_with_error_box(message);
}

// The views are built and measured as the page will build them, then freed.
void check_block(int slot) {
  const WallBlock& block = g_blocks[slot];
  if (is_box_block(block)) {
    check_cell_count(slot, block.box.cells_across, "横断方向の室数");
    check_cell_count(slot, block.box.cells_along, "縦断方向の室数");
  }
  const BlockPageSteps& steps = page_steps(block);
  steps.build_views(slot);
  steps.measure_views(slot);
  // The printed sum is the section width plus the side width.
  check_scale_divisor(slot, views_have_width(), g_section_view.width + g_side_view.width,
                      "断面図と側面図の幅の合計");
  check_scale_divisor(slot, views_have_height(), g_section_view.height + g_plan_view.height,
                      "断面図と平面図の高さの合計");
  // The views are freed here because the page builds them again.
  free_view_points();
}

}  // namespace

bool any_block_to_draw() {
  for (const WallBlock& block : g_blocks)
    if (is_block_to_draw(block)) return true;
  return false;
}

void check_blocks_to_draw() {
  for (int slot = 0; slot < MAX_BLOCKS; ++slot)
    if (is_block_to_draw(g_blocks[slot])) check_block(slot);
}
