#pragma once

#include <cstdio>

// Catalogue-shape block: weight from the catalogue volume, buoyancy from the
// submerged volume of its table, per metre of wall.

// Fills the half `flag` (0 weight, 1 buoyancy) of the slot's BlockLoad.
// Returns 0, or -1 when the flag is 1 and no buoyancy acts.
int compute_catalogue_block_load(int slot, std::FILE* page_list, int flag);
