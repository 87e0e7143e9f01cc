#pragma once

#include <string>

// The tide of the case under way as the result tables name it: L.W.L. or
// H.W.L. in the ordinary/seismic pass, the design tide in the wave-recession
// pass.

// Its level: `g_lwl` or `g_hwl`, or the design tide's `tide_level`.
double case_tide_level();

// Its label: "L.W.L." or "H.W.L." ("L.W.L", "H.W.L" when `final_point` is
// false), or the design tide's name.
std::string case_tide_label(bool final_point);
