#pragma once

// The records in which the loads, stability and bearing steps leave the
// results of a case: the driver's work areas hold one of each per check
// point, the bearing pair belongs to the driver.

#include "loads/bearing_result.h"
#include "loads/check_point_other_forces.h"
#include "loads/dynamic_water_result.h"
#include "loads/recession_profile.h"
#include "loads/stability_result.h"
#include "loads/surcharge_segments.h"
#include "loads/wall_surcharge.h"
