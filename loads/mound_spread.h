#pragma once

#include <cstdio>

struct BearingResult;

// The reaction at the bottom of the rubble mound of design section
// `section`: the base reaction of the variant spread through the mound at
// 30° ± θ, plus the weight of the mound, into the section's `spread_width`,
// `spread_p1`, `spread_p2` (and the second-layer members for clay ground,
// whose mound thickness and embedment are its DN1, DN2, copied into DS1,
// DS2 of the design model). Its entries go into the open page list. A
// spread width of 0 or less is refused with an "error" box naming the
// section, status -1. Returns 0.
int compute_mound_bottom_reaction(std::FILE* page_list, int check_point, int section,
                                  BearingResult* result, int variant);
