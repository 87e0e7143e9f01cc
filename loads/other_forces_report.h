#pragma once

#include <cstdio>

// The report of the other external forces "GVR%1d4GAI.PDT": one page per
// check point with the forces of the case's slot that act on it.

// Writes the page list and the pages; -1 and nothing written when the
// case's slot has no other force.
int write_other_forces_report();

// Writes the page "M_GAI%1d%c.PFM" of `check_point` and its entry in
// `page_list`. Returns 0.
int write_other_forces_page(int check_point, std::FILE* page_list);
