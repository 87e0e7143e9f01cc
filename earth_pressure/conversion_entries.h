#pragma once

#include <cstdio>

// The report entries of the surcharge and embankment conversion along the
// failure wedge: template pages and their field lines in the open page list
// of the earth-pressure section. They print what the conversion left and
// compute nothing the calculation uses.
//
// The layer ends reported go by the surcharge-weight mode: 0 every
// earth-pressure point 1.. of every check point, 1 the last point of every
// check point, 2 (and any other value) the last point of the last check
// point, without the title field. A point is reported only when the layer
// above it has thickness.

// Embankment conversion: per reported point the failure angles, the
// surcharge rows on the embankment surface, the embankment polygons with
// their areas and weights, and the sum. Returns 0.
int write_embankment_conversion_entries(std::FILE* page_list);

// Partial-surcharge conversion: per reported point the failure angles and
// the loaded lengths of the surcharge segments of the case on the wedge top.
// Returns 0.
int write_surcharge_conversion_entries(std::FILE* page_list);

// The field line of a failure angle in degrees: "02  %3dﾟ %2d' %5.2f"" with
// the degrees and the minutes truncated toward zero and the seconds left.
void write_angle_field(std::FILE* page_list, double degrees);
