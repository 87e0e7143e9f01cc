#pragma once

// The loads of a case at every check point: base width, surcharge on the
// wall, the sign of the buoyancy, the other external forces, the totals and
// the stability factors; then the other-forces report.

// Computes them for every check point in use; 0 when the other-forces page
// list "GVR%1d4GAI.PDT" was written, -1 when the case has no other force.
int compute_wall_loads();
