#include "loads/scp_bearing.h"

// Stand-in until this step is built: writes nothing.

int check_scp_bearing(std::FILE*, int, int, BearingResult*, int) { return 0; }
