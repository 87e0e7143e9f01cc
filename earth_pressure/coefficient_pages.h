#pragma once

#include <cstdio>

// The earth-pressure coefficient page "M_DKS%1d%c.PFM" of a check point:
// per layer with thickness the angles that enter Ka and Ka itself, as the
// computation stored them (the page rounds nothing). Each writer takes the
// check-point index and the open page list of the earth-pressure section,
// lists its page and writes it; with no layer of thickness it writes
// nothing and answers PAGE_NOT_WRITTEN, else PAGE_WRITTEN.

// Ordinary cases and every wave-recession case: one row a layer.
int write_ka_page_ordinary(int check_point, std::FILE* page_list);

// Seismic cases: with k and θ, and two rows for a layer whose Ka or θ
// differ between its top and bottom.
int write_ka_page_seismic(int check_point, std::FILE* page_list);
