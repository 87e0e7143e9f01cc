#include "weight/wall_weight_pass.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int run_wall_weight_pass() { return 0; }
