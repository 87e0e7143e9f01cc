#pragma once

// The records in which the loads, stability and bearing steps leave the
// results of a case: the driver's work areas hold one of each per check
// point, the bearing pair belongs to the driver.

#include "run/bearing_result.h"
#include "run/check_point_other_forces.h"
#include "run/dynamic_water_result.h"
#include "run/recession_profile.h"
#include "run/stability_result.h"
#include "run/wall_surcharge.h"
