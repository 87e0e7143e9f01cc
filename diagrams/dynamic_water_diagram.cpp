#include "diagrams/dynamic_water_diagram.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int write_dynamic_water_diagram(std::FILE*) { return 0; }
