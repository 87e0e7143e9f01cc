/*
 * The table is a global, so it starts zero-filled before any file is read.
 */
#include "model/given_earth_pressures.h"

EarthPressureInput g_dap_store[GIVEN_PRESSURE_CASES][GIVEN_PRESSURE_CHECK_POINTS];
