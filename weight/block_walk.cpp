/*
 * Lists block slots in report order, filtered by whether they stand at a check point.
 * slots_in_report_order does the ordering, and the public walks differ only in the filter they
 * pass to it. The letter comes from the same report position.
 */
#include "weight/block_walk.h"

#include "model/check_points.h"
#include "model/design_model.h"

namespace {

template <class Keep>
BlockSlots slots_in_report_order(Keep keep) {
  // Positions are the outer loop and slots the inner one, so equal positions come out in slot
  // order. Each slot matches exactly one position, so count never exceeds MAX_BLOCKS. A slot whose
  // position lies outside 0..MAX_BLOCKS-1 never appears.
  BlockSlots slots{};
  for (int position = 0; position < MAX_BLOCKS; ++position)
    for (int slot = 0; slot < MAX_BLOCKS; ++slot)
      if (g_block_report_order[slot] == position && keep(slot))
        slots.slot[slots.count++] = slot;
  return slots;
}

}  // namespace

bool block_stands_at(int check_point, int slot) {
  // Empty slots are excluded before the check-point flag is read.
  return !is_empty_slot(g_blocks[slot]) && block_stands_on(g_check_points[check_point], slot);
}

bool block_counts_for_weight_pass(int slot) {
  for (int p = 0; p < g_check_point_count; ++p)
    if (block_stands_at(p, slot)) return true;
  return false;
}

BlockSlots counted_blocks_in_report_order() {
  return slots_in_report_order(block_counts_for_weight_pass);
}

BlockSlots blocks_at_check_point(int check_point) {
  return slots_in_report_order([check_point](int slot) { return block_stands_at(check_point, slot); });
}

// The letter depends only on the position, so two slots with one position print the same letter.
char block_letter(int slot) { return static_cast<char>('A' + g_block_report_order[slot]); }
