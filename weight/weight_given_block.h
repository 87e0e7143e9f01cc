#pragma once

#include <cstdio>

// Block given by its weight and solid volume: apparent unit weights of its
// bounding box, weight or buoyancy per metre of wall at the given centre.

// Fills the half `flag` (0 weight, 1 buoyancy) of the slot's BlockLoad.
// Returns 0, or -1 when the flag is 1 and no buoyancy acts.
int compute_weight_given_block_load(int slot, std::FILE* page_list, int flag);
