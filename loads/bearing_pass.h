#pragma once

#include <cstdio>

// The base reaction and the bearing capacity at the wall base (the last
// check point), for each surcharge variant: variant 0 without the surcharge
// on the wall, and variant 1 with it where `g_wall_surcharge_flags`[0] asks
// for it and the base carries a segment. Each variant has its page list
// "GVR%1d%1d0HSJ.PDT" (7 without, 8 with the surcharge).

struct BearingResult;

// Whether the case has variant 1: `g_wall_surcharge_flags`[0] is 1 and the
// wall base carries a surcharge segment. Call with a check point in use.
bool wall_surcharge_variant_exists();

// Computes and reports both variants into the bearing pair ([0] without,
// [1] with). -1 when no check point is in use (nothing written) or when
// either variant does not stand (its reaction came out negative or without
// a finite value, or its vertical total V is 0 or less); else 0.
int run_bearing_pass(BearingResult* bearing_pair);

// The base reaction of one variant into `result`, its entries in the open
// page list and, when the wall stands on it, the bearing check by ground
// type (`valid` 1). A variant that does not stand (a reaction negative or
// without a finite value, or a vertical total V of 0 or less, whatever p1)
// fails its toe check ("ＯＵＴ"), leaves `valid` 0 (the variant counts as
// not computed) and shows the negative-reaction message. With the reversed
// eccentricity and the resultant behind the base, a "Waring" box asks
// whether to go on (No ends the run, status -1). 0, or -1 without a check
// point or after the negative-reaction message.
int compute_base_reaction(BearingResult* result, int variant, std::FILE* page_list);
