#pragma once

#include "report/report_output.h"

// The surcharge of the case drawn on a section drawing: each surcharge
// segment (g_surcharge_segments) as a load block standing on the wall top or
// the ground, g_surcharge_drawing_scale paper units high per kN/m2, filled
// with a row of arrows, and one label per run of segments of equal
// intensity.

// Sets g_surcharge_drawing_scale so that the largest intensity of the
// active surcharge zones in the case's column (4 in the wave-recession pass)
// is drawn 200 units high; 0 when no active zone carries a positive
// intensity. Returns 0.
int compute_surcharge_drawing_scale();

// Draws every segment: the block A-A'-B'(-B) (B'-B only for a segment that
// ends before the open end; a segment that runs on ends at
// g_ground_line_end), its arrow row with step 80 and the labels
// "ω =%7.3fkN/m\U2" (ordinary) or "ω'=%7.3fkN/m\U2" (seismic). Call only
// when g_surcharge_drawing_scale is not 0. Returns 0.
int write_surcharge_blocks(DrawingPage* page);

// A row of loads between the ends (x1, y1) and (x2, y2) of a load top (paper
// units): from y1 - step on, every `step` units while y >= y2 + step / 2, a
// load of `length` units from the top line (x interpolated between x1 and x2)
// toward larger paper x: an arrow with head c/2 by c/4 (c = g_char_size[1])
// when it is longer than c/2, else a plain line. Returns 0.
int write_load_arrow_row(int x1, int x2, int y1, int y2, int length, int step,
                         DrawingPage* page);
