/*
 * Defines the per-slot load table; as a static array it starts zeroed.
 */
#include "weight/block_loads.h"

BlockLoad g_block_loads[MAX_BLOCKS];
