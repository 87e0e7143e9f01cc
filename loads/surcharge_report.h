#pragma once

#include <cstdio>

// The report of the surcharge on the wall "GVR%1d4JSK.PDT": one page per
// check point with the vertical loads of its segments and, in a seismic
// case, their inertia forces. Written in the ordinary/seismic pass.

// Writes the page list and the pages; -1 and nothing written when the
// surcharge on the wall is considered nowhere (both `g_wall_surcharge_flags`
// 0) or no check point in use has a loading segment.
int write_surcharge_report();

// Writes the page "M_JSK%1d%c.PFM" of `check_point` and its entry in
// `page_list`. Returns 0.
int write_surcharge_page(int check_point, std::FILE* page_list);
