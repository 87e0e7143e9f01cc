#pragma once

#include "report/report_output.h"

// The ground-surface mark of the section drawings: three groups of short
// hatch strokes under the surface and two groups of three slanted strokes,
// drawn in the mark's own frame at (px, py), turned about (px, py) by
// `angle` radians (the inclination of the ground surface) and then by a
// quarter turn, each turn with rotate_point and each turned coordinate
// truncated toward zero. Fifteen "L" records, solid, pen 2. Returns 0.
int write_ground_mark(DrawingPage* page, int px, int py, double angle);
