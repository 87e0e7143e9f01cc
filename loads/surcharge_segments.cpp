#include "loads/surcharge_segments.h"

SurchargeSegments g_surcharge_segments;
