#pragma once

// The run records of the main calculator: the case vocabulary, the
// per-check-point work areas in which the steps of a case meet, and the
// result records that keep each computed case for the writers at the end of
// a pass.

#include "calc/case_globals.h"
#include "calc/check_point_forces.h"
#include "calc/result_records.h"
#include "calc/wedge_conversion_point.h"
#include "calc/work_areas.h"
