#pragma once

#include <cstdio>

// The earth-pressure intensity and resultant pages of a check point. Both
// compute what they print and store it in the check point's work record.
// Each takes the check-point index and the open page list of the
// earth-pressure section; a page with nothing to show is neither listed nor
// written (PAGE_NOT_WRITTEN), else PAGE_WRITTEN.

// "M_DKK%1d%c.PFM": per layer with thickness and end the intensity
// pa = (Σγh + ω cos ψ / cos(ψ − β)) · K, K = Ka or, when the intensity is
// taken horizontal, Ka cos(ψ + δ); pa is stored.
int write_intensity_page(int check_point, std::FILE* page_list);

// "M_DAT%1d%c.PFM": per layer end with an intensity the resultant
// P = ½ · pa · h of its triangle; P is stored.
int write_resultant_page(int check_point, std::FILE* page_list);
