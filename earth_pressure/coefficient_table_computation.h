#pragma once

// A second form of the seismic earth-pressure computation, kept beside the
// live one (earth_pressure_computation.h) with its two coefficient tables;
// no pass of the calculation calls it.
//
// For every layer end with thickness: k above R.W.L., the given k' with
// method 1, k' iterated (below) where the check point has exactly one
// partial zone (zones counted by position alone), else k' by the method's
// formula with the L.W.L. seismic intensity of surcharge zone 0, whatever the
// case; rounded to 0.001. With method 1 and the intensity continuous at
// R.W.L., the top end of a layer starting at R.W.L. takes the coefficient of
// the layer above. Then θ in degrees (0.1), ζ in degrees, the converted
// surcharge and Ka (0.0001). The table of every layer end is written to
// "DKEISU_0.CSV" before the surcharge-weight rule and to "DKEISU_1.CSV"
// after it. Returns 0.
int compute_earth_pressure_with_csv();

// The apparent seismic coefficient of one layer end, iterated from k: the
// failure angle for the current coefficient (kept in the work record,
// degrees), the surcharge converted over its wedge, and k' by the method's
// formula from it, until k' changes by less than 0.00001. `out` receives
// the coefficient the last round started from. An iteration that has not
// settled after CONVERSION_ITERATIONS rounds ends the run after a "Waring"
// box. Returns 0.
int iterate_apparent_kh(int check_point, int layer, int end, double* out);
