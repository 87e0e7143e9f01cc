#pragma once

// The result tables "GVRRES.CSV" (stability per check point, bearing
// capacity per design section) and "GVRHSK.CSV" (base reaction per
// surcharge variant): one block per computed case of the ordinary/seismic
// and the wave-recession pass, for programs outside the system.

// The pair of bearing results of the case: [0] without, [1] with the
// surcharge on the wall.
struct BearingResult;

inline constexpr const char* RESULT_TABLE_FILE = "GVRRES.CSV";
inline constexpr const char* BASE_REACTION_TABLE_FILE = "GVRHSK.CSV";

// Writes the case block of "GVRRES.CSV"; `append` 0 creates the file with
// its header, any other value appends. A file that cannot be opened is an
// "error" box naming it, status -1. Returns 0.
int write_result_csv(int append, BearingResult* bearing_pair);

// Writes the case block of "GVRHSK.CSV" in the same way. Returns 0.
int write_base_reaction_csv(int append, BearingResult* bearing_pair);
