#pragma once

// The force totals, base width, other external forces and stability
// factors of every check point.

// Computes the loads of the case; 0 when the other-forces page list
// "GVR%1d4GAI.PDT" was written, -1 when the case has no other force.
int compute_wall_loads();
