#pragma once

#include <cstdio>

struct BearingResult;

// The bearing capacity of the clay layer of design section `section` for one
// surcharge variant, on the spread route (0) or the equivalent route (1),
// written into the open page list of the bearing step. Returns 0.
int check_clay_bearing(std::FILE* page_list, int check_point, int section, BearingResult* result,
                       int variant, int route);
