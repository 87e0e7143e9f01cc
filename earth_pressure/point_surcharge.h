#pragma once

#include "model/model_limits.h"

// The surcharge zones seen from a check point's top earth-pressure point x0:
// the surcharge w over it and the number of partial zones, which decide
// whether the surcharge on the failure wedge must be converted.

// w of the check point under way (kN/m2): the intensity of the last active
// zone over x0 in index order, 0 when none lies over it.
extern double g_point_surcharge;

// The partial-zone count of every check point of the case, as
// `find_point_surcharge` left it (the conversion report entries go by it).
extern int g_check_point_partial_surcharge_counts[MAX_CHECK_POINTS];

// Which zones count as partial: only those that load the ground (an
// intensity above 0.0001), or every one by its position alone.
enum class PartialZoneTest { LOADED_ZONES, EVERY_ZONE };

// For check point `check_point`, among the zones active in the case that end
// beyond x0: a zone over x0 gives w and counts when it is bounded and w is
// more than 0.0001; a zone beginning behind x0 counts when its own intensity
// is more than 0.0001 (with EVERY_ZONE both count whatever their
// intensity). Sets `g_point_surcharge`, `g_partial_surcharge_count` and the
// check point's entry of the counts.
void find_point_surcharge(int check_point, PartialZoneTest test = PartialZoneTest::LOADED_ZONES);

// The surcharge over the top point x0 of `check_point` as the conversion
// takes it: the intensity of the first active zone in index order with
// start ≤ x0 < end; 0 when there is none.
double surcharge_over_top_point(int check_point);

// The same over the top of an embankment: the intensity of the first zone in
// index order with start ≤ x0 < end whose start and end differ by 0.0001 or
// more, whether it acts in the case or not; 0 when there is none.
double surcharge_over_embankment_top_point(int check_point);

// The surcharge at the top end of `layer` (below the first) of
// `check_point`: the bottom value of the nearest layer with thickness above
// it, or, when every layer above is a ledge, `over_top_point` of the check
// point.
double surcharge_from_layer_above(int check_point, int layer,
                                  double (*over_top_point)(int check_point));
