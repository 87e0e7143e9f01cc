#pragma once

#include "model/wall_blocks.h"

// The blocks in the order in which the report shows them: for report
// position 0 to 19 every slot with that position, in slot order (two slots
// with one position both come, with the same letter).

struct BlockSlots {
  int slot[MAX_BLOCKS];
  int count;
};

// A block stands at check point p when its slot is not empty and its flag
// at p is 1.
bool block_stands_at(int check_point, int slot);

// A block counts for the weight pass when it stands at one check point in
// use at least.
bool block_counts_for_weight_pass(int slot);

// The counted blocks, in report order.
BlockSlots counted_blocks_in_report_order();

// The blocks that stand at check point p, in report order.
BlockSlots blocks_at_check_point(int check_point);

// The block's letter in the report: 'A' + its report position.
char block_letter(int slot);
