#pragma once

#include <cstdio>

// The earth-pressure force pages of a check point: the triangle resultants P
// of the intensity pages turned into horizontal and vertical forces with
// their lever arms and moments. Each writer sets its two sums in the check
// point's force totals to zero and adds the rounded values of its rows.
// A page without a row is neither listed nor written (PAGE_NOT_WRITTEN, the
// sums stay 0), else PAGE_WRITTEN.

// "M_DAH%1d%c.PFM": PH = P cos(ψ + δ) (or P itself when the intensity is
// taken horizontal), arms y above the check point; ΣPH, ΣMPH.
int write_horizontal_force_page(int check_point, std::FILE* page_list);

// "M_DAV%1d%c.PFM": PV = P sin(ψ + δ) (or P tan(ψ + δ)), arms x from the
// check point's moment reference; ΣPV, ΣMPV. A negative factor may leave a
// layer out by the switch.
int write_vertical_force_page(int check_point, std::FILE* page_list);
