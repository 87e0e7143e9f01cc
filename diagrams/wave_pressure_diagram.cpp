#include "diagrams/wave_pressure_diagram.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int write_wave_pressure_diagram(std::FILE*) { return 0; }
