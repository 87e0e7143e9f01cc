#pragma once

// The ground-reaction diagram "GVR%1d9JZM.PDT".

// The pair of bearing results of the case: [0] without, [1] with the
// surcharge on the wall.
struct BearingResult;

// Writes the diagram of the bearing pair. Returns 0.
int write_ground_reaction_diagram(BearingResult* bearing_pair);
