#include "loads/equivalent_reaction.h"

// Stand-in until this step is built: writes nothing.

int compute_equivalent_bottom_reaction(std::FILE*, int, int, BearingResult*, int) { return 0; }
