#pragma once

// The wall weight, seismic inertia and buoyancy of the blocks at every
// check point, with their page list "GVR%1d3BLK.PDT".

// Computes and reports the wall weight of the case. Returns 0.
int run_wall_weight_pass();
