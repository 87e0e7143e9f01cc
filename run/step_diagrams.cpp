/*
 * Holds the step drawings, both unset until handed in, and runs a drawing only when it is set.
 */
#include "run/step_diagrams.h"

PageListDrawing g_dynamic_water_drawing = nullptr;
PageListDrawing g_wave_pressure_drawing = nullptr;

void write_step_drawing(PageListDrawing drawing, std::FILE* page_list) {
  if (drawing != nullptr) drawing(page_list);
}
