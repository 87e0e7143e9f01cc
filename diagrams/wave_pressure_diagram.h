#pragma once

#include <cstdio>

#include "report/report_output.h"

// The wave-pressure drawing of a wave-recession case, listed in the negative
// wave pressure's page list "GVR%1d2HAT.PDT": one turned-sheet page
// "M_ZHAT%1d%c.PZK" for every check point with a negative wave force, with
// the section, the water levels and the design tide, the negative wave
// pressure over the whole height of the wall split at the check point, the
// numbered rows of its table, the segment heights and the negative uplift
// under the base.

// Draws every page and lists each ("$1"). Turns every page when the drawing
// option asks for it. Returns 0.
int write_wave_pressure_diagram(std::FILE* page_list);

// g_pressure_max := the largest of 0 and every segment pressure of check
// point `i`; g_uplift_intensity := its uplift intensity.
void find_wave_pressure_max(int i);

// The scale and the origins of the page: pressures at a twentieth of the
// drawing scale, and room below the base for the uplift.
void layout_wave_pressure_diagram();

void write_wave_pressure_levels(int i, DrawingPage* page);
void write_wave_pressure_distribution(int i, DrawingPage* page);
// Only when the uplift intensity is above 0.0001.
void write_negative_uplift_distribution(int i, DrawingPage* page);
