#pragma once

// Reads the check-point file "gvrknt.cal" of the working directory: all 15
// records into g_check_points, whatever g_check_point_count says, then the
// saturated unit weights of their soil from the 30 lines at the end of the
// file. A missing file, a file that ends early, or in a check point in use
// a friction coefficient below 0 or an earth-pressure point count beyond its
// table ends the run with an "error" box and status -1. Returns 0.
int read_check_point_file();
