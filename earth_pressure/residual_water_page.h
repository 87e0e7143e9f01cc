#pragma once

#include <cstdio>

// The residual water pressure of a check point: its page "M_ZAN%1d%c.PFM" in
// the open page list of the earth-pressure section, its sums ΣPw and ΣMPw in
// the force totals and its pieces in the detail record. Returns 0.
int write_residual_water_page(int check_point, std::FILE* page_list);
