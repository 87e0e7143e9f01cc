#include "diagrams/conversion_diagrams.h"

// Stand-ins until these diagrams are built: they draw nothing.

int write_surcharge_diagram(std::FILE* /*page_list*/) { return 0; }

int write_embankment_diagram(std::FILE* /*page_list*/) { return 0; }
