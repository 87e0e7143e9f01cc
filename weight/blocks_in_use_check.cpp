/*
 * Stops the run when a counted block has a report position outside 0..MAX_BLOCKS-1. Such a block
 * would otherwise be skipped by every report-order walk.
 */
#include "weight/blocks_in_use_check.h"

#include <cstdio>

#include "model/block_file.h"
#include "model/design_model.h"
#include "model/status_word.h"
#include "weight/block_walk.h"

namespace {

void check_report_position(int slot) {
  const int position = g_block_report_order[slot];
  if (position >= 0 && position < MAX_BLOCKS) return;
  char message[256];
  std::snprintf(message, sizeof message,
                "%s の %d 番目のブロックの報告順 (%d) が範囲外です。\n範囲は 0～%d です。",
                BLOCK_FILE_TITLE, slot + 1, position, MAX_BLOCKS - 1);
  fail_with_error_box(message);
}

}  // namespace

int check_blocks_in_use() {
  for (int slot = 0; slot < MAX_BLOCKS; ++slot)
    if (block_counts_for_weight_pass(slot)) check_report_position(slot);
  return 0;
}
