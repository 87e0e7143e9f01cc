/*
 * Holds the zone flags and the partial count, all zero until the per-case preparation sets them.
 */
#include "run/surcharge_zone_flags.h"

int g_surcharge_zone_active[SURCHARGE_ZONES];
int g_partial_surcharge_count;
