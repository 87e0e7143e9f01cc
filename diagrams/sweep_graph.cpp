#include "diagrams/sweep_graph.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int write_sweep_graph() { return 0; }
