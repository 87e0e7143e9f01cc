#include "run/record_allocation.h"

// Starts null, so no allocation is refused unless a test sets it.
AllocationRefusal g_allocation_refusal = nullptr;
