#pragma once

// The embankment 盛土 behind the wall turned into the equivalent uniform
// surcharge ω at one layer end: the weight of the embankment inside the
// failure wedge, cut into the embankment strata (γ above R.W.L., γ' below),
// plus the surcharge zones on the embankment surface within reach of the
// wedge, divided by the wedge's top width.
//
// At the top point ω is the surcharge over the embankment top (emergence x
// 0); the top end of a layer below the first takes the bottom value of the
// layer above (emergence x 0). A bottom end traces the failure line by the
// level differences and writes the details of its conversion into its
// record of `g_wedge_conversion_store`, which it never clears: members it
// does not reach keep what an earlier call left, for the report and the
// diagram. Its emergence x is where the wedge line meets the embankment
// surface. Nothing is rounded.
//
// `angles_in_radians`: the failure angles of the work record are radians
// (the seismic iteration), else degrees.
void convert_embankment_on_wedge(int check_point, int layer, int end, bool angles_in_radians,
                                 double* omega, double* emergence_x);
