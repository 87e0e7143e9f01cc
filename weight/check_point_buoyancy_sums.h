#pragma once

#include <cstdio>

// The buoyancy of the blocks that stand at each check point: ΣU and ΣMu
// (`sum_u`, `sum_mu` of its CheckPointForces, stored positive; the loads
// step gives them their sign) with one page per check point,
// "M_FKV%1d%c.PFM". Each block adds its whole buoyancy, as its kind
// computed it (the buoyancy half of BlockLoad); a check point at or above
// the residual water level takes none.

// "$1  GVR_FRV.PFM", "00  [sub-section]", then the buoyancy of every check
// point in use. Returns 0.
int write_buoyancy_pages(std::FILE* page_list);

// ΣU and ΣMu of check point p and its page. Returns 0.
int sum_buoyancy_at_check_point(int check_point, std::FILE* page_list);
