#include "diagrams/condition_diagram.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int write_condition_diagram() { return 0; }
