#pragma once

#include "report/report_output.h"

struct BearingResult;

// The rubble-mound spread figure of a design section whose bearing check
// took the equivalent route: on the upright ground-reaction page, three
// pictures of the wall base on the mound stacked downward:
// 1. the wall on the mound with the base reaction (broken), the effective
//    pressure q over the effective width and its spread through the mound
//    to the width a1 + a2 about the resultant with the pressure q' at the
//    mound bottom;
// 2. the mound 5 m lower with the pressure of its own weight qR over
//    m1 + m2 about the base centre;
// 3. the mound 5 m lower still with the equivalent uniform reaction qG over
//    a1' + a2' about the resultant;
// with the centre line of the base, the line of the resultant, the
// dimension rows x, e, b', b and the mound widths, the inclination of the
// load and the levels of the base and the mound bottom.
//
// Every pressure v is drawn v / k metres long with k = (p1 / D) / 0.9, so
// that p1 is drawn 0.9·D long.

// The points of the figure (x from the front edge of the wall base, y a
// level; metres), in table order.
enum SpreadPoint {
  BASE_BACK,                  // (B, L0)
  BASE_FRONT,                 // (0, L0)
  BASE_CENTRE,                // (B/2, L0)
  RESULTANT,                  // (B/2 - e, L0)
  MOUND_TOP_BACK,             // (B + wb1, L0)
  MOUND_TOP_FRONT,            // (-wf1, L0)
  MOUND_BOTTOM_BACK,          // (B + wb1 + wb2, L0 - D)
  MOUND_BOTTOM_FRONT,         // (-wf1 - wf2, L0 - D)
  EFFECTIVE_FRONT,            // front end of the effective width 2x, at L0
  EFFECTIVE_BACK,             // its back end
  SPREAD_FRONT,               // (xR - a1, L0 - D)
  SPREAD_BACK,                // (xR + a2, L0 - D)
  CREST_BACK,                 // (B, Hc)
  CREST_FRONT,                // (0, Hc)
  SECOND_TOP_FRONT,           // the second picture's mound at y2 ...
  SECOND_TOP_BACK,
  SECOND_BOTTOM_BACK,         // ... and at y2 - D
  SECOND_BOTTOM_FRONT,
  WEIGHT_FRONT,               // (B/2 - m1, y2 - D)
  WEIGHT_BACK,                // (B/2 + m2, y2 - D)
  THIRD_TOP_FRONT,            // the third picture's mound at y3 ...
  THIRD_TOP_BACK,
  THIRD_BOTTOM_BACK,          // ... and at y3 - D
  THIRD_BOTTOM_FRONT,
  EQUIVALENT_FRONT,           // (xR - a1', y3 - D)
  EQUIVALENT_BACK,            // (xR + a2', y3 - D)
  EFFECTIVE_PRESSURE_FRONT,   // the pressure lines, below their base lines
  EFFECTIVE_PRESSURE_BACK,
  SPREAD_PRESSURE_FRONT,
  SPREAD_PRESSURE_BACK,
  WEIGHT_PRESSURE_FRONT,
  WEIGHT_PRESSURE_BACK,
  EQUIVALENT_PRESSURE_FRONT,
  EQUIVALENT_PRESSURE_BACK,
  REACTION_BASE_FRONT,        // the base reaction over b on the base line
  REACTION_BASE_BACK,
  REACTION_TOP_BACK,          // and its pressure line
  REACTION_TOP_FRONT,
  SPREAD_POINT_COUNT
};

// The point table of the current page (metres) and its paper copy.
extern double g_spread_point_x[SPREAD_POINT_COUNT];
extern double g_spread_point_y[SPREAD_POINT_COUNT];
extern int g_spread_point_count;
extern int g_spread_paper_x[SPREAD_POINT_COUNT];
extern int g_spread_paper_y[SPREAD_POINT_COUNT];

// Fills the point table of design section `section` from the variant's
// bearing result, the section's berm and slope widths, the wall base level
// (last check point) and the crest level, then the kit's extent (from 0,
// widened by every point and by 1 m on every side) and g_drawing_scale (the
// smaller of (3900 - 8·ch)/width and 5600/height). Returns 0, or -1 without
// touching anything when k = (p1 / D) / 0.9 is not a finite positive number
// (p1 or D of 0): the figure has no pressure lengths then.
int compute_mound_spread_geometry(int section, const BearingResult& result);

// Converts the point table to paper units and draws the figure into the
// open page. The variant is passed but not used. Returns 0.
int write_mound_spread_figure(DrawingPage* page, int section, int variant,
                              const BearingResult& result);
