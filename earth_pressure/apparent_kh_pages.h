#pragma once

#include <cstdio>

// The apparent seismic coefficient pages of a seismic case ("M_ARYK%1d%c.PFM"
// for the strata formula, "M_NIKN%1d%c.PFM" for the point formula), listed
// in the open page list of the earth-pressure section. Returns 0.
int write_apparent_kh_pages(std::FILE* page_list);
