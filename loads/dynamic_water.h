#pragma once

#include <cstdio>

// The Westergaard dynamic water pressure of a seismic case at every check
// point: from the design water level down to the check point, less the part
// above the wall crest when the water stands higher than the crest.

// Fills g_dynamic_water and assigns each check point's dynamic_p and
// dynamic_m. A negative water depth with a check point below the water is
// refused ("error" box, status -1). Returns 0.
int compute_dynamic_water();

// Writes the template entries of every check point into the open page list.
// Returns 0.
int write_dynamic_water_entries(std::FILE* page_list);
