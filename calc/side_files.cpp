#include "calc/side_files.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int collect_l_block_pressures(int, BearingResult*) { return 0; }

int write_l_block_file() { return 0; }

int write_deep_mixing_file() { return 0; }

int write_caisson_detail_file() { return -1; }
