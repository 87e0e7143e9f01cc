#include "calc/sweep_trial_tables.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int write_sweep_trial_tables(int) { return 0; }
