#pragma once

// The earth-pressure quantities of every layer end of every check point for
// the case under way: Ka, the failure angle ζ, the surcharge ω acting at the
// end and, in a seismic case, the seismic coefficient k or k' and the
// seismic angle θ. Both start from the layers that the preparation of the
// case left in the work records.

// Bounds of the seismic surcharge iteration of a layer: it has settled when
// ω changes by less than the tolerance; it may run this many times.
inline constexpr int CONVERSION_ITERATIONS = 50;
inline constexpr double CONVERSION_TOLERANCE = 0.0001;

// Ordinary cases and every wave-recession case: per layer end with
// thickness Ka (0.0001), ζ in degrees and the converted surcharge; then the
// surcharge-weight rule. Returns 0.
int compute_earth_pressure_ordinary();

// Seismic cases: where the surcharge is partial, each layer iterates the
// apparent seismic coefficient, the failure angles and the converted
// surcharge until ω settles; then the surcharge-weight rule and the final
// pass over every layer end: k (0.01), θ in degrees (0.01), ζ, Ka (0.0001).
// A layer that does not settle ends the run after a "Waring" box. Returns 0.
int compute_earth_pressure_seismic();

// Surcharge-weight rule 上載荷重複数作用時 (`g_multi_surcharge_weight_mode`):
// 0 every layer end keeps its ω; 1 every layer end of a check point takes the
// ω of the check point's lowest point; any other value every layer end of
// every check point takes the ω of the last check point's lowest point.
void apply_surcharge_weight_rule();

// For tests: while set, no round of the seismic surcharge iteration (nor of
// the iteration of k' in the coefficient-table computation) counts as
// settled, so the run meets the end for an iteration that does not settle.
extern bool g_surcharge_iteration_never_settles;
