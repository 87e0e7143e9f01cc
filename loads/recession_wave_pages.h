#pragma once

#include <cstdio>

// The pages of a wave-recession case: the negative wave pressure and the
// negative uplift at each check point, with the wave entries before them.
// The pages are named by the design tide (0 to 2), not by the case digit.

// The wavelength, wave height and pressure-formula entries. Returns 0.
int write_recession_wave_entries(std::FILE* page_list);

// "M_HAT%1d%c.PFM": the table of the segments above check point `index`,
// setting its wave_p and wave_m. Returns 0 when a table was written, -1
// otherwise (a page that says no pressure acts, or nothing at all).
int write_negative_pressure_page(int index, std::FILE* page_list);

// The uplift-intensity entries. Returns 0.
int write_negative_uplift_entries(std::FILE* page_list);

// "M_YAT%1d%c.PFM": the negative uplift of check point `index`, setting its
// uplift_p and uplift_m. Returns 0 when a table was written, -1 otherwise.
int write_negative_uplift_page(int index, std::FILE* page_list);
