#pragma once

// The top of the failure wedge of one layer end: the failure line runs from
// the earth-pressure point up through the layers above, each at its failure
// angle, to the level y0 of the check point's first point; the wedge top
// runs from x0 to where the line emerges.

// How the failure line is traced.
struct FailureLineTrace {
  // The failure angles of the work record are radians, else degrees.
  bool angles_in_radians;
  // The line climbs the rounded layer heights, else the level differences.
  bool rounded_heights;
};

// x where the failure line from earth-pressure point `point` of
// `check_point` reaches y0: each layer above the point with thickness and a
// failure angle ζ at its bottom end of 0.0001 or more adds its height /
// tan ζ.
double trace_failure_line(int check_point, int point, const FailureLineTrace& trace);

// Where a zone end lies against the wedge top [x0, x_end].
enum WedgeSide { BEFORE_WEDGE = 1, ON_WEDGE = 2, BEYOND_WEDGE = 3 };

WedgeSide wedge_side(double x, double x0, double x_end);

// Length of the zone [start, end] on the wedge top [x0, x_end]; 0 when the
// zone does not load it.
double loaded_length(double start, double end, double x0, double x_end);

// Whether the zone [start, end] loads the wedge top [x0, x_end] by where
// its ends lie (a zone from before x0 or on the top to the top or beyond).
bool zone_loads_wedge_top(double start, double end, double x0, double x_end);
