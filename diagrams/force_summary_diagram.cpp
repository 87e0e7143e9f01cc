#include "diagrams/force_summary_diagram.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int write_force_summary_diagram() { return 0; }
