#pragma once

#include <cstdio>

// Rectangle block: a solid block given by its width B, height H and lower
// left corner. Its weight is taken in at most two horizontal slices, above
// the residual water level with the wet unit weight γ and below it with the
// saturated γsat; its buoyancy from the submerged part with γsat − γ'.
// Each operation writes one page with the block table: "BKNI_%1d%02d.PFM"
// for the weight, "FKNI_%1d%02d.PFM" for the buoyancy.

// Fills the weight half of the slot's BlockLoad. Returns 0.
int compute_rectangle_weight(int slot, std::FILE* page_list);

// Fills the buoyancy half. Returns 0, or -1 when no buoyancy acts (R.W.L. at
// or below the bottom: the short page, W of the half 0).
int compute_rectangle_buoyancy(int slot, std::FILE* page_list);
