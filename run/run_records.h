#pragma once

// The run records of the main calculator: the case vocabulary, the
// per-check-point work areas in which the steps of a case meet, and the
// result records that keep each computed case for the writers at the end of
// a pass.

#include "run/case_globals.h"
#include "run/check_point_forces.h"
#include "run/result_records.h"
#include "run/wedge_conversion_point.h"
#include "run/work_areas.h"
