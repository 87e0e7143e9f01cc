#pragma once

#include "report/report_output.h"

// The design-condition diagram of a computed case: the page list
// "GVR%1d1KZM.PDT" with the drawing page "M_GZM%1d0.PZK" (case digit), a
// turned portrait sheet showing the wall section with the embankment
// surface, the level scale, the check-point table with a mark at each check
// point, the ground surface, the R.W.L., the soil constants of the backfill
// and embankment layers and the surcharge blocks. Turned by 180 degrees when
// "ZUMEN.DAT" asks for it.

// Writes the page list and the page of the case. Returns 0.
int write_condition_diagram();

// Character sizes (70), bands and scale. When nothing of the drawing lies
// behind the wall body the bands are 815, 100, 2790, 1225, 770 from paper y
// 6100 and the layout is re-centred; otherwise 815, 100, 4015, 0, 770.
// Returns 0.
int layout_condition_diagram();

// The re-centred bands: 815, 200, the section's width at the scale, 1225,
// 805, centred in the 5700 units from 6100; the scale is kept. Returns 0.
int center_condition_diagram_bands();

// The table of the check points along the title strip and, when the section
// is mapped, a circle and the name at each check point. Returns 0.
int write_check_point_table(DrawingPage* page, bool mapped);

// Ground surface with its mark, R.W.L., backfill soil groups and embankment
// layers, from the earth-pressure points of check point `cp`; sets
// g_ground_line_end. Returns 0.
int write_soil_layers_and_levels(int cp, DrawingPage* page);
