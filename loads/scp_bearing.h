#pragma once

#include <cstdio>

struct BearingResult;

// The bearing capacity of the SCP-improved ground of design section
// `section` for one surcharge variant (spread route), written into the open
// page list of the bearing step. Returns 0.
int check_scp_bearing(std::FILE* page_list, int check_point, int section, BearingResult* result,
                      int variant);
