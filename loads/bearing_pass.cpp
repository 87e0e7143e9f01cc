#include "loads/bearing_pass.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int run_bearing_pass(BearingResult*) { return 0; }
