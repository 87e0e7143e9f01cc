#pragma once

// The surcharge on the ground turned into the equivalent uniform surcharge ω
// at one layer end of one check point: the load on the top of the failure
// wedge divided by the wedge's top width. The failure line runs from the
// layer end up through the layers above, each at its failure angle, to the
// level of the first earth-pressure point x0; where it arrives is the
// emergence point xw.
//
// With partial surcharge zones (embankment mode not 1) the zones are cut by
// the wedge top [x0, xw]. With the embankment (mode 1) the embankment inside
// the wedge and the zones on its surface are converted (embankment_wedge.h).
//
// Both variants take the check point, the layer and its end (LAYER_TOP or
// LAYER_BOTTOM) and write ω and the emergence x through the two outputs;
// at the top point itself (layer 0, top end) the emergence x is left as it
// is. Nothing is rounded. Both return 0.

// For the ordinary computation: failure angles in degrees, the trace over
// the level differences; without a partial zone at the check point ω is the
// surcharge over it.
int convert_surcharge_on_wedge(int check_point, int layer, int end, double* omega,
                               double* emergence_x);

// For the seismic iteration: failure angles in radians, the trace over the
// rounded layer heights; the top end of a layer below the first takes the
// bottom value of the nearest layer with thickness above it (the surcharge
// over the top point when there is none).
int convert_surcharge_on_wedge_rad(int check_point, int layer, int end, double* omega,
                                   double* emergence_x);
