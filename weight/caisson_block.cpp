#include "weight/caisson_block.h"

// Stand-in until this block kind is built: writes nothing and answers as
// when there is nothing to do.

int compute_caisson_weight(int, std::FILE*) { return 0; }
int compute_caisson_buoyancy(int, std::FILE*) { return 0; }
