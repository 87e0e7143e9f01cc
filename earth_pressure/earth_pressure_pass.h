#pragma once

// The earth-pressure pass of a case: the earth pressure of every check point
// (computed from the backfill soil, the surcharge and the embankment, or
// given in "GVRDAP.CAL" as intensities or as resultants) and the report
// section 土圧及び残留水圧 with its page list "GVR%1d2DAT.PDT", the coefficient,
// intensity, resultant and force pages and the residual water pages.

// Earth-pressure sources (`g_earth_pressure_source`).
inline constexpr int COMPUTED_EARTH_PRESSURE = 0;
inline constexpr int GIVEN_INTENSITIES = 1;
inline constexpr int GIVEN_RESULTANTS = 2;

// Computes and reports the earth pressure of the case under way. Returns 0.
int run_earth_pressure_pass();
