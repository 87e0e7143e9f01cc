#pragma once

// The dynamic water pressure of a seismic case.

// Computes and reports the dynamic water pressure. Returns 0.
int run_dynamic_water_pass();
