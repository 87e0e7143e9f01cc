#include "loads/stability_report.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int write_stability_report() { return 0; }
