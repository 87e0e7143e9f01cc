#pragma once

#include <cstdio>

struct BearingResult;

// The equivalent uniform reaction at the mound bottom of design section
// `section` (the route of sand and clay sections outside the port,
// fishing-port and road-and-river standards), written into the open page
// list of the bearing step. Returns 0.
int compute_equivalent_bottom_reaction(std::FILE* page_list, int check_point, int section,
                                       BearingResult* result, int variant);
