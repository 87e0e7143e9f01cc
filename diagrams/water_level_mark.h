#pragma once

#include "report/report_output.h"

// The water-level mark of the section drawings: a small triangle standing
// on the water line and three dashes of decreasing length below it, turned
// about its tip (px, py) on the paper. Six "L" records, solid, pen 2.

// The mark turned by `angle` radians (the section drawings pass a quarter
// turn, 1.5707963267948966); every point is turned with rotate_point and
// truncated toward zero. Returns 0.
int write_water_level_mark(DrawingPage* page, int px, int py, double angle);

// The same mark turned by the angle whose cosine is `c` and sine is `s`:
// the block-division sheet takes the quarter turn as exactly (0, 1), so
// every point lands on a whole paper unit.
int write_turned_water_level_mark(DrawingPage* page, int px, int py, double c, double s);
