#include "weight/blocks_in_use_check.h"

#include <cstdio>

#include "model/design_model.h"
#include "model/status_word.h"
#include "weight/block_units.h"
#include "weight/block_walk.h"

namespace {

constexpr const char* FILE_TITLE = "ブロック設定ファイル (GVRBLK.CAL)";

void check_report_position(int slot) {
  const int position = g_block_report_order[slot];
  if (position >= 0 && position < MAX_BLOCKS) return;
  char message[256];
  std::snprintf(message, sizeof message,
                "%s の %d 番目のブロックの報告順 (%d) が範囲外です。\n範囲は 0～%d です。",
                FILE_TITLE, slot + 1, position, MAX_BLOCKS - 1);
  fail_with_error_box(message);
}

// A size that the weight of the block is divided by.
void check_divisor(int slot, const char* item, double value) {
  if (value > 0.0) return;
  char message[256];
  std::snprintf(message, sizeof message, "%s の %d 番目のブロックの%s (%.3f) が 0 以下です。",
                FILE_TITLE, slot + 1, item, value);
  fail_with_error_box(message);
}

}  // namespace

int check_blocks_in_use() {
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (!block_counts_for_weight_pass(slot)) continue;
    check_report_position(slot);
    const WallBlock& block = g_blocks[slot];
    if (weight_is_per_block(block.kind)) check_divisor(slot, "長さ L", block_length(block));
  }
  return 0;
}
