#pragma once

#include <cstdio>

// L-shaped block whose front wall leans back above the height hv (shape
// code 3): weight (flag 0) or buoyancy (flag 1) of the whole block from its
// member table and fill, the two table pages, and the trace of the
// construction in "CHECK_L.CSV" (rewritten on every call). Called for a
// block whose base lies below R.W.L. when the flag is 1. Returns 0.
int compute_inclined_l_block_load(int slot, std::FILE* page_list, int flag);

// The trace file of the last inclined L-shaped block computed.
inline constexpr const char* INCLINED_L_TRACE_FILE = "CHECK_L.CSV";
