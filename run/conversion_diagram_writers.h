#pragma once

#include <cstdio>

#include "run/step_diagrams.h"

// The conversion diagrams drawn into the open earth-pressure page list of a
// case (the embankment-load and the surcharge conversion). The diagram step
// lies above the earth-pressure step, so the pass reaches the two writers
// through these entries, which the main calculator sets at start; an empty
// entry draws nothing (`write_step_drawing`).

using ConversionDiagramWriter = PageListDrawing;

struct ConversionDiagramWriters {
  ConversionDiagramWriter surcharge;
  ConversionDiagramWriter embankment;
};

extern ConversionDiagramWriters g_conversion_diagram_writers;
