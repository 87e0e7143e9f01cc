#pragma once

// The side files for the detailed-design programs: L-shaped block
// (".KL2"), deep-mixing wall (".SIN") and caisson (".KSN").

// The pair of bearing results of the case: [0] without, [1] with the
// surcharge on the wall.
struct BearingResult;

// Keeps the L-shaped-block rows of case `slot` (0 L.W.L. ordinary, 1 L.W.L.
// seismic, 2 the first wave-recession case). Returns 0.
int collect_l_block_pressures(int slot, BearingResult* bearing_pair);

// Writes the L-shaped block file. Returns 0.
int write_l_block_file();

// Writes the deep-mixing wall file. Returns 0.
int write_deep_mixing_file();

// Writes the caisson file; -1 without touching any file when no caisson
// is in use.
int write_caisson_detail_file();
