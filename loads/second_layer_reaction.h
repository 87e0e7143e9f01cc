#pragma once

#include <cstdio>

struct BearingResult;

// The reaction on the second ground layer of design section `section`,
// spread from the reaction at the mound bottom or from the reaction under
// the wall base, written into the open page list of the bearing step.
// Each returns 0.
int compute_second_layer_reaction_from_first(std::FILE* page_list, int check_point, int section,
                                             BearingResult* result, int variant);
int compute_second_layer_reaction_from_base(std::FILE* page_list, int check_point, int section,
                                            BearingResult* result, int variant);
