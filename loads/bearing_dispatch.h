#pragma once

#include <cstdio>

// The bearing check of the ground below the rubble mound for one surcharge
// variant: the introduction of the check, then every design section by its
// ground type (sand, sand over clay, clay, sand over SCP-improved ground,
// SCP-improved ground) with the reaction at the mound bottom, on the second
// layer and the capacity checks.

struct BearingResult;

// Writes the check into the open page list of the bearing step for the wall
// base check point `check_point` and the variant's `result`. Returns 0.
int check_bearing_by_ground_type(std::FILE* page_list, int check_point, BearingResult* result,
                                 int variant);
