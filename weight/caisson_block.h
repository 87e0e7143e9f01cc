#pragma once

#include <cstdio>

// Caisson: weight of the whole block from its member table, buoyancy per
// metre of wall.

// Fill the weight and the buoyancy half of the slot's BlockLoad. The
// buoyancy returns -1 when no buoyancy acts, else 0; the weight returns 0.
int compute_caisson_weight(int slot, std::FILE* page_list);
int compute_caisson_buoyancy(int slot, std::FILE* page_list);
