/*
 * Storage for the run-wide flags and saved tide levels that the driver sets.
 */
#include "calc/driver_settings.h"

int g_l_block_used;
int g_caisson_used;
double g_sweep_saved_hwl;
double g_sweep_saved_lwl;
