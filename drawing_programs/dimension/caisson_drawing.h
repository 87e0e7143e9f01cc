#pragma once

#include "report/report_output.h"

// The body of a caisson or cellular-block dimension page, drawn from the
// views that caisson_views built, measured and placed.

// The outlines of the section (stored outline and cell lines), side and plan
// views. Returns 0.
int draw_caisson_outlines(int slot, DrawingPage* page);
// The view titles and the dimension chains of the three views. Returns 0.
int draw_caisson_dimensions(int slot, DrawingPage* page);
