#pragma once

#include <cstdio>

// The wave-pressure drawing of a wave-recession case, listed in the negative
// wave pressure's page list "GVR%1d2HAT.PDT".

// Draws the negative wave pressure and uplift of every check point. Returns 0.
int write_wave_pressure_diagram(std::FILE* page_list);
