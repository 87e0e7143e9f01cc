#include "diagrams/conversion_diagram_parts.h"

// Stand-ins until the levels of the conversion diagrams are built.

int write_embankment_levels(int /*i*/, int /*last*/, DrawingPage* /*page*/) { return 0; }

int write_surcharge_levels(int /*i*/, int /*last*/, DrawingPage* /*page*/) { return 0; }

int find_boundary_crossing_at(int /*check_point*/, double /*level*/, double* x) {
  *x = 0.0;
  return 1;
}
