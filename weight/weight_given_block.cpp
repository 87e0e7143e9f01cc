#include "weight/weight_given_block.h"

#include "model/design_model.h"
#include "weight/block_loads.h"
#include "weight/block_pages.h"
#include "weight/load_rounding.h"

namespace {

constexpr const char* WEIGHT_PAGE = "BKSH_";
constexpr const char* BUOYANCY_PAGE = "FKSH_";

// The apparent unit weights of the bounding box B × H × L, stored into the
// block on every call: γ = Wg / (B·H·L), γ' = (Wg − γw·V) / (B·H·L).
void store_apparent_unit_weights(WallBlock& block) {
  const WeightGivenLayout& given = block.weight_given;
  const double box_volume = given.block_width * given.block_height * given.block_length;
  block.unit_weight[0] = round_load(given.given_weight / box_volume);
  block.unit_weight[1] =
      round_load((given.given_weight - g_water_unit_weight * block.solid_volume) / box_volume);
}

// Height of the box under water: the whole box when R.W.L. lies above its top
// (strictly), R.W.L. − bottom when R.W.L. lies above the bottom and at or
// below the top (at the top that is the whole box again), else none (0).
double submerged_height(const WallBlock& block) {
  const double bottom = block.origin_y;
  const double height = block.weight_given.block_height;
  const double top = bottom + height;
  if (g_rwl > top) return height;
  if (g_rwl > bottom) return g_rwl - bottom;
  return 0.0;
}

}  // namespace

int compute_weight_given_block_load(int slot, std::FILE* page_list, int flag) {
  WallBlock& block = g_blocks[slot];
  store_apparent_unit_weights(block);
  const double gamma = block.unit_weight[0];
  const double gamma_submerged = block.unit_weight[1];
  const double width = block.weight_given.block_width;
  const bool weight = (flag == WEIGHT_HALF);

  BlockTableRow row;
  if (weight) {
    row = weigh_slice(width, block.weight_given.block_height, gamma, block.centre_x,
                      block.centre_y);
  } else {
    if (!(g_rwl > block.origin_y)) return write_no_buoyancy_page(BUOYANCY_PAGE, slot, page_list);
    // The given centre of gravity is the point of action, also when the
    // block is only partly under water.
    row = weigh_slice(width, submerged_height(block), gamma - gamma_submerged, block.centre_x,
                      block.centre_y);
  }
  LoadSum& half = g_block_loads[slot].half[weight ? WEIGHT_HALF : BUOYANCY_HALF];
  set_half_to_row(&half, row);
  return write_block_table_page(weight ? WEIGHT_PAGE : BUOYANCY_PAGE, slot,
                                weight ? WEIGHT_LABEL : BUOYANCY_LABEL, &row, 1, half, page_list);
}
