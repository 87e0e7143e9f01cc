#pragma once

#include "run/surcharge_segments.h"

// The segments themselves (`g_surcharge_segments`) are a record of the case
// under way, kept in run/.

// Traces the wall-top outline over the last check point, carries it on along
// the ground surface, cuts it into the segments of the case and sizes the
// surcharge rows of every check point in use (`WallSurcharge`) by the segment
// count. Returns 0.
int build_wall_surcharge_segments();
