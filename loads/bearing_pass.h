#pragma once

// The base reaction and the bearing capacity at the last check point.

// The pair of bearing results of the case: [0] without, [1] with the
// surcharge on the wall.
struct BearingResult;

// Computes and reports them into the bearing pair; -1 and nothing written
// when no check point is in use, else 0.
int run_bearing_pass(BearingResult* bearing_pair);
