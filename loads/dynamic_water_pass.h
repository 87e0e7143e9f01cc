#pragma once

// The dynamic water pressure of a seismic case.

// Computes the dynamic water pressure of every check point and writes its
// page list "GVR%1d2DSA.PDT" with the drawing. Returns 0.
int run_dynamic_water_pass();
