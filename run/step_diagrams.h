#pragma once

#include <cstdio>

// Drawings that a load step lists in its own page list, before the list's
// end. The drawings are made a layer above the load steps, so the program
// hands them in at the start of a run; a step skips a drawing that is not
// set (a test of the step alone).
using PageListDrawing = int (*)(std::FILE* page_list);

// The dynamic-water-pressure drawing of a seismic case.
extern PageListDrawing g_dynamic_water_drawing;
// The wave-pressure drawing of a wave-recession case.
extern PageListDrawing g_wave_pressure_drawing;

// Runs `drawing` on `page_list` when it is set.
void write_step_drawing(PageListDrawing drawing, std::FILE* page_list);
