/*
 * Defines the one global table of check-point records, zero-filled at start.
 */
#include "model/check_points.h"

CheckPoint g_check_points[MAX_CHECK_POINTS];
