#pragma once

#include <cstdio>

// Drawings that a step lists in its own page list, before the list's end.
// The drawings are made a layer above the steps, so the main calculator
// hands them in at start; a step skips a drawing that is not set (a test of
// the step alone). The earth-pressure pass takes its conversion diagrams the
// same way (run/conversion_diagram_writers.h).
using PageListDrawing = int (*)(std::FILE* page_list);

// The dynamic-water-pressure drawing of a seismic case.
extern PageListDrawing g_dynamic_water_drawing;
// The wave-pressure drawing of a wave-recession case.
extern PageListDrawing g_wave_pressure_drawing;

// Runs `drawing` on `page_list` when it is set.
void write_step_drawing(PageListDrawing drawing, std::FILE* page_list);
