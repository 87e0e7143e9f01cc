#pragma once

#include <cstdio>

// The dynamic-water-pressure drawing of a seismic case, listed in the
// dynamic water pressure's page list "GVR%1d2DSA.PDT".

// Draws the pressure of every check point. Returns 0.
int write_dynamic_water_diagram(std::FILE* page_list);
