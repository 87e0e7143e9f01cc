#include "weight/weight_given_block.h"

// Stand-in until this block kind is built: writes nothing and answers as
// when there is nothing to do.

int compute_weight_given_block_load(int, std::FILE*, int) { return 0; }
