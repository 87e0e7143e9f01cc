#include "calc/result_tables.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int write_result_csv(int, BearingResult*) { return 0; }

int write_base_reaction_csv(int, BearingResult*) { return 0; }
