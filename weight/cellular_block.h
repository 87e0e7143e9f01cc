#pragma once

#include <cstdio>

// Cellular block: weight and buoyancy of the whole block.

// Fills the half `flag` (0 weight, 1 buoyancy) of the slot's BlockLoad.
// Returns 0, or -1 when the flag is 1 and no buoyancy acts.
int compute_cellular_load(int slot, std::FILE* page_list, int flag);
