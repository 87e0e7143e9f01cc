#include "weight/blocks_in_use_check.h"

#include <cstdio>

#include "model/design_model.h"
#include "model/status_word.h"
#include "weight/block_units.h"
#include "weight/block_walk.h"
#include "weight/l_block_table.h"

namespace {

constexpr const char* FILE_TITLE = "ブロック設定ファイル (GVRBLK.CAL)";

// An inclined part of the front wall lower than this counts as none.
constexpr double INCLINED_WALL_TOLERANCE = 0.0001;

void check_report_position(int slot) {
  const int position = g_block_report_order[slot];
  if (position >= 0 && position < MAX_BLOCKS) return;
  char message[256];
  std::snprintf(message, sizeof message,
                "%s の %d 番目のブロックの報告順 (%d) が範囲外です。\n範囲は 0～%d です。",
                FILE_TITLE, slot + 1, position, MAX_BLOCKS - 1);
  fail_with_error_box(message);
}

void refuse_size(int slot, const char* item, double value, const char* fault) {
  char message[256];
  std::snprintf(message, sizeof message, "%s の %d 番目のブロックの%s (%.3f) が%sです。",
                FILE_TITLE, slot + 1, item, value, fault);
  fail_with_error_box(message);
}

// The length that the weight of a box-shaped block is divided by.
void check_positive(int slot, const char* item, double value) {
  if (!(value > 0.0)) refuse_size(slot, item, value, " 0 以下");
}

// A size that a unit weight or a weight per metre is divided by.
void check_not_zero(int slot, const char* item, double value) {
  if (value == 0.0) refuse_size(slot, item, value, " 0 ");
}

// A cell count that the mean cell positions are divided by.
void check_cell_count(int slot, const char* item, int count) {
  if (count >= 1) return;
  char message[256];
  std::snprintf(message, sizeof message, "%s の %d 番目のブロックの%s (%d) が 1 未満です。",
                FILE_TITLE, slot + 1, item, count);
  fail_with_error_box(message);
}

// The lean of an inclined front wall is set by its height above hv; without
// it the construction of the wall has no inclined part to stand on.
void check_inclined_front_wall(int slot) {
  const double* d = g_blocks[slot].l_block.dimensions;
  const double inclined = d[L_HEIGHT] - d[IL_VERTICAL_FACE];
  if (inclined < INCLINED_WALL_TOLERANCE)
    refuse_size(slot, "前壁傾斜部の高さ H－hv", inclined, " 0 以下");
}

void check_sizes(int slot) {
  const WallBlock& block = g_blocks[slot];
  if (weight_is_per_block(block.kind)) check_positive(slot, "長さ L", block_length(block));
  if (block.kind == BLOCK_WEIGHT_GIVEN) {
    check_not_zero(slot, "幅 B", block.weight_given.block_width);
    check_not_zero(slot, "高さ H", block.weight_given.block_height);
    check_not_zero(slot, "長さ L", block.weight_given.block_length);
  }
  if (block.kind == BLOCK_CAISSON || block.kind == BLOCK_CELLULAR) {
    check_cell_count(slot, "横断方向の室数", block.box.cells_across);
    check_cell_count(slot, "縦断方向の室数", block.box.cells_along);
  }
  if (block.kind == BLOCK_L_SHAPED && block.shape_code == L_BLOCK_INCLINED_FRONT_WALL)
    check_inclined_front_wall(slot);
  if (block.kind == BLOCK_CATALOGUE)
    check_not_zero(slot, "既製形状の長さ L",
                   g_catalogue_shapes[block.catalogue.shape_index].length);
}

}  // namespace

int check_blocks_in_use() {
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (!block_counts_for_weight_pass(slot)) continue;
    check_report_position(slot);
    check_sizes(slot);
  }
  return 0;
}
