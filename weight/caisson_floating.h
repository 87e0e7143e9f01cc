#pragma once

#include <cstdio>

// The floating check of the caissons: whether a caisson floats upright in
// still water before it is sunk, with the ballast (the material of its last
// fill layer) that makes an unstable one stable. No pass of the calculation
// calls it; it keeps the result of the last caisson in `g_floating_result`.

// Lists "$1  GVR_KFU0.PFM" and checks every caisson that stands at a check
// point in use, in slot order. Returns -1 (nothing written) when there is
// none, else 0.
int write_floating_stability_report(std::FILE* page_list);

// The check of the caisson in `slot`: the page "FUYU0_<slot>.PFM" of its
// body volume, the immersion and stability fields (GVR_KFU1 or GVR_KFU2,
// then GVR_KFU3) and, when it is unstable, the ballast page
// "FUYU1_<slot>.PFM" with the fields of the ballasted caisson (GVR_KFU5 or
// GVR_KFU6, then GVR_KFU3). Returns 0.
int check_caisson_floating(int slot, std::FILE* page_list);
