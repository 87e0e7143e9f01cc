/*
 * Holds the wedge conversions for every check point, layer and layer end, zeroed as static
 * storage.
 */
#include "run/wedge_conversion_point.h"

WedgeConversionPoint g_wedge_conversion_store[MAX_CHECK_POINTS][MAX_SOIL_LAYERS][2];
