#pragma once

#include "report/report_output.h"

// The failure line of the conversion diagrams for check point i and
// earth-pressure point j (j >= 1): from point j up through every layer above
// it with thickness, each drawn at its failure angle ζ with an arc, a
// horizontal reference line and the label "ζ=dﾟm's.ss\"". A layer whose ζ is
// below 0.0001 rad draws nothing; the next layer starts at the same x.
//
// The ordinary routines take ζ of each layer at its bottom end (degrees),
// the seismic ones the angle of each layer in the wedge through point j
// (radians). The embankment routines add the ground line of the wedge top,
// the spread width and the pieces of the cut embankment with their numbers
// and dividing lines (the conversion record of point j). Each returns 0.
int write_embankment_layer_ordinary(int i, int j, DrawingPage* page);
int write_embankment_layer_seismic(int i, int j, DrawingPage* page);
int write_surcharge_layer_ordinary(int i, int j, DrawingPage* page);
int write_surcharge_layer_seismic(int i, int j, DrawingPage* page);
