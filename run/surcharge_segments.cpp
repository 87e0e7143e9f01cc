#include "run/surcharge_segments.h"

// Holds the case's surcharge segments, empty until the loads step rebuilds them.
SurchargeSegments g_surcharge_segments;
