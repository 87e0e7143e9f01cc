#pragma once

// The earth-pressure pass of a case: earth pressure and residual water
// pressure at every check point, with their page list "GVR%1d2DAT.PDT".

// Computes and reports the earth pressure of the case. Returns 0.
int run_earth_pressure_pass();
