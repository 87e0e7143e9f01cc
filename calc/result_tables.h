#pragma once

// The result tables "GVRRES.CSV" and "GVRHSK.CSV": one block per
// computed case.

// The pair of bearing results of the case: [0] without, [1] with the
// surcharge on the wall.
struct BearingResult;

// Writes the case block of "GVRRES.CSV"; `append` 0 creates the file with
// its header, 1 appends. Returns 0.
int write_result_csv(int append, BearingResult* bearing_pair);

// Writes the case block of "GVRHSK.CSV" in the same way. Returns 0.
int write_base_reaction_csv(int append, BearingResult* bearing_pair);
