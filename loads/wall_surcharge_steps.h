#pragma once

// The surcharge on the wall top.

// Rebuilds the surcharge segments of the wall top for the case. Returns 0.
int build_wall_surcharge_segments();

// Writes the surcharge-on-wall report "GVR%1d4JSK.PDT"; -1 and nothing
// written when no surcharge acts on the wall.
int write_surcharge_report();
