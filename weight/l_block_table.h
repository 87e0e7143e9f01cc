#pragma once

#include <cstdio>
#include <optional>
#include <vector>

#include "model/wall_blocks.h"
#include "weight/block_loads.h"
#include "weight/member_table.h"

// What the two kinds of L-shaped block (with a vertical and with an inclined
// front wall) share: the meaning of their dimensions, the unit weights of
// the members and of the fill, the fill layers split at R.W.L., and the
// table pages ("BKVV_"/"BKVM_" for the weight, "FKVV_"/"FKVM_" for the
// buoyancy). Every volume and weight is that of the whole block.

// The page of the buoyancy of an L-shaped block on which no buoyancy acts.
inline constexpr const char* L_BLOCK_NO_BUOYANCY_PAGE = "FKLB_";

// The unit weight of the concrete rows: γ for the weight, γ - γ' for the
// buoyancy.
double l_block_member_unit_weight(const WallBlock& block, LoadHalf half);

// One fill row: a layer, or the part of a layer above or below R.W.L.
struct LFillRow {
  const char* name;  // the layer's name
  double thickness;
  double unit_weight;
  bool taken;  // rows above R.W.L. weigh only in the weight table
};

// The fill layers stacked down from `top`, each ending its given thickness
// lower (the last one at `last_bottom` when given), split where R.W.L.
// (`rwl`, in the frame of `top`) lies strictly inside a layer: the part
// above with the unit weight above R.W.L., the part below with the one below
// (less the submerged unit weight for the buoyancy). A layer that is not
// split keeps its given thickness.
std::vector<LFillRow> split_fill_layers(const LBlockLayout& body, double top,
                                        std::optional<double> last_bottom, double rwl,
                                        LoadHalf half);

// Computes the table of the block in `slot` into its half `half` and writes
// the volume and centroid pages.
void finish_l_block_table(int slot, LoadHalf half, std::vector<WeightTableRow>& rows,
                          VolumeRule rule, std::FILE* page_list);
