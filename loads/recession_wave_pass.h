#pragma once

// The negative wave pressure and negative uplift of a wave-recession case.

// Computes the wave and its pressure distribution at the case's design
// tide, writes the page list "GVR%1d2HAT.PDT" with the pages of every check
// point and the drawing, and sets each check point's wave and uplift forces.
// Returns 0.
int run_recession_wave_pass();
