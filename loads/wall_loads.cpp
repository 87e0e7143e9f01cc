#include "loads/wall_loads.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int compute_wall_loads() { return -1; }
