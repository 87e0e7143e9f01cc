#pragma once

#include <cstdio>

struct BearingResult;

// The bearing capacity of the sandy ground below the mound of design section
// `section`: the friction angle from the mean N value (reported only), the
// allowable capacity qa from the given factors Nγ and Nq into
// `allowable_sand`, compared with the reaction at the mound bottom of the
// spread route (0) or the equivalent route (1); its entries go into the open
// page list. A safety factor of 0 or less is refused with an "error" box
// naming the section, status -1. Returns 0.
int check_sand_bearing(std::FILE* page_list, int check_point, int section, BearingResult* result,
                       int variant, int route);
