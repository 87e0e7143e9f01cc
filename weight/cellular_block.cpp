#include "weight/cellular_block.h"

// Stand-in until this block kind is built: writes nothing and answers as
// when there is nothing to do.

int compute_cellular_load(int, std::FILE*, int) { return 0; }
