#pragma once

#include <cstdio>

// The wall weight and the seismic inertia of the blocks that stand at each
// check point: ΣWv, ΣMwv (`sum_wv`, `sum_mwv`) and ΣWh, ΣMwh (`sum_wh`,
// `sum_mwh`) of its CheckPointForces, each with one page per check point,
// "M_BKV%1d%c.PFM" and "M_BKH%1d%c.PFM". They read the weight half of
// BlockLoad.

// "$1  GVR_BLV.PFM", then the vertical weights of every check point in use.
// Returns 0.
int write_vertical_weight_pages(std::FILE* page_list);

// ΣWv and ΣMwv of check point p and its page. Returns 0.
int sum_vertical_weight_at_check_point(int check_point, std::FILE* page_list);

// "$0  GVR_BLH.PFM" when `g_report_subsection` is 1 (the inertia pages
// continue the sheet of the seismic case that reuses its ordinary case),
// else "$1  GVR_BLH.PFM"; then "00  [sub-section]" and the inertia of every
// check point in use. Returns 0.
int write_seismic_inertia_pages(std::FILE* page_list);

// ΣWh and ΣMwh of check point p and its page. Returns 0.
int sum_wall_inertia_at_check_point(int check_point, std::FILE* page_list);
