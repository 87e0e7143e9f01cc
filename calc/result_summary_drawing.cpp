#include "calc/result_summary_drawing.h"

// Stand-in until this step is built: writes nothing and answers as when
// there is nothing to do.

int write_result_summary_drawing() { return 0; }
