#pragma once

// The negative wave pressure and negative uplift of a wave-recession case.

// Computes and reports them. Returns 0.
int run_recession_wave_pass();
