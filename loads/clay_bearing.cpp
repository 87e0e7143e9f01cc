#include "loads/clay_bearing.h"

// Stand-in until this step is built: writes nothing.

int check_clay_bearing(std::FILE*, int, int, BearingResult*, int, int) { return 0; }
