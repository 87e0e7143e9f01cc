#include "earth_pressure/earth_pressure_pass.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int run_earth_pressure_pass() { return 0; }
