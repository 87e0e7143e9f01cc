#include "diagrams/ground_reaction_diagram.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int write_ground_reaction_diagram(BearingResult*) { return 0; }
