#pragma once

// Chapter 1 of the report, the input conditions: crest and base level of the
// wall, tide levels, residual water level, surcharge, design seismic
// coefficients and required safety factors, printed as the design model
// holds them. Written once per run, after the wall base level is found and
// the surcharge flags are set for the L.W.L. columns.

inline constexpr const char* INPUT_PAGE_LIST = "GVR00SKJ.PDT";
inline constexpr const char* INPUT_PAGE = "GVR_SKJ.PFM";

// Writes the page list "GVR00SKJ.PDT" and its page "GVR_SKJ.PFM" (both
// replaced). Returns 0.
int write_input_report();
