#include "loads/dynamic_water_pass.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int run_dynamic_water_pass() { return 0; }
