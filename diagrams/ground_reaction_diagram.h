#pragma once

#include "report/report_output.h"

// The ground-reaction diagram "GVR%1d9JZM.PDT": for each surcharge variant
// of the case, upright pages of the base reaction and how it spreads at
// 30° ± θ through the rubble mound (and on to a second ground layer), one
// page per design section of ground type 1 to 5, or one page of the base
// reaction alone when there is no design section. A section whose bearing
// check took the equivalent route gets the rubble-mound spread figure. The
// pages are never turned.

// The pair of bearing results of the case: [0] without, [1] with the
// surcharge on the wall.
struct BearingResult;

// The page without design sections.
inline constexpr int NO_DESIGN_SECTION = -1;

// The wall base check point (the last one), set at the start of the diagram.
extern int g_base_check_point;
// Paper units per kN/m2 of the current page.
extern double g_reaction_pressure_scale;
// tan(30° + θ1) of the current page.
extern double g_front_spread_tangent;

// Writes the diagram of the bearing pair. Returns -1 without writing
// anything when there is no check point, else 0.
int write_ground_reaction_diagram(BearingResult* bearing_pair);

// The frame, the title strip and the title of the page of design section
// `section` (NO_DESIGN_SECTION for the page without one) and the variant.
void write_ground_reaction_frame(int section, DrawingPage* page, int variant);

// Sets g_drawing_scale and g_reaction_pressure_scale of the page of
// `section`. A term whose divisor (a width, a depth or a reaction) is not
// positive is left out of its minimum; returns -1 when either scale is left
// without a finite positive value (the page then shows its frame and title
// only), else 0.
int compute_ground_reaction_scales(int section, const BearingResult& result);
