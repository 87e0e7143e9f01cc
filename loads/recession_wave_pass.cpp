#include "loads/recession_wave_pass.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int run_recession_wave_pass() { return 0; }
