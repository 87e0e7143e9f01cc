#include "diagrams/conversion_diagram_parts.h"

// Stand-ins until the width chains of the conversion diagrams are built.

int write_embankment_width_chain(int /*i*/, int /*j*/, DrawingPage* /*page*/) { return 0; }

int write_surcharge_width_chain(int /*i*/, int /*j*/, DrawingPage* /*page*/) { return 1; }
