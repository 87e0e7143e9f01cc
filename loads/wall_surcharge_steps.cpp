#include "loads/wall_surcharge_steps.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int build_wall_surcharge_segments() { return 0; }

int write_surcharge_report() { return -1; }
