#pragma once

#include <cstdio>

#include "report/report_output.h"

// The tide-sweep graph "GVRTRSG.PDT": for every check point one landscape
// page (never turned) of the sliding and the overturning safety factor of
// the ordinary and the seismic condition against the swept tide level, with
// rounded axes, the minimum of each curve and a legend; a second set of pages
// for the surcharge on the wall when it is considered in sliding and
// overturning.

// A rounded axis: `divisions` steps of `step` from `bottom` to `top`, drawn
// `units` paper units per value.
struct SweepGraphAxis {
  double top;
  double bottom;
  double step;
  double divisions;
  double units;
};

// The axes of the current page: [0] sliding (along the bottom edge), [1]
// overturning (along the top edge), both over 2800 units; the tide axis over
// 2000 units, its top and bottom also held in g_extent_y_max and
// g_extent_y_min.
extern SweepGraphAxis g_sweep_factor_axes[2];
extern SweepGraphAxis g_sweep_tide_axis;

// The smallest rounded axis over [min, max] with 3, 4 or 5 divisions of a
// step out of 0.1, 0.2, 0.25, 0.5, 1, 2, 2.5, 5, 10, ...: top = (trunc(max /
// step) + 1) × step, and the range down to (floor(min / step) + 0.001) ×
// step must fit. The search gives up after steps beyond 10^9 (a value that is
// not finite) with the last step tried. `length` is the paper length of the
// axis.
SweepGraphAxis round_sweep_graph_axis(double max, double min, double length);

// The page list and all pages. Returns 0.
int write_sweep_graph();
// The page of check point `i` and surcharge variant `variant` and its list
// line ("$1" for the first check point, "$0" after). Returns 0.
int write_sweep_graph_page(int i, std::FILE* page_list, int variant);

void write_sweep_graph_frame(int i, DrawingPage* page, int variant);
// Sets g_sweep_factor_axes from the factors of all steps of both conditions
// and g_sweep_tide_axis (with g_extent_y_max / g_extent_y_min) from the first
// and the last step's level.
void compute_sweep_graph_axes(int i, int variant);
void write_sweep_graph_ticks(int i, DrawingPage* page, int variant);
void write_sweep_graph_curves(int i, DrawingPage* page, int variant);
