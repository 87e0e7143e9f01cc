#pragma once

#include "model/model_limits.h"

// Which surcharge zones act in the case under way, set by the per-case
// preparation and read by the earth-pressure and loads steps.

// 1 when surcharge zone i acts in the case under way.
extern int g_surcharge_zone_active[SURCHARGE_ZONES];
// 1 when two or more zones act (partial surcharge), else 0; the earth-pressure
// step later keeps its own count per check point here.
extern int g_partial_surcharge_count;
