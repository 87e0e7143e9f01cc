#pragma once

#include "report/report_output.h"

struct BearingResult;

// The reaction figures of the ground-reaction diagram: the base reaction
// under the wall and the reactions it spreads into at the mound bottom and
// on a second ground layer. Lengths are drawn at g_drawing_scale paper units
// per metre, pressures downward from their line at g_reaction_pressure_scale
// units per kN/m2; levels are labelled at the right of the page.

struct PaperPoint {
  int x;
  int y;
};

// The base reaction with the left end of its line at `left`: its outline
// (p2 in front and p1 behind for a reversed eccentricity; negative values
// drawn as 0), the two intensities, the width b, the arrow row, the level of
// the wall base, the resultant with x (x' from the back for a reversed
// triangle), the eccentricity e and the inclination θ. Returns the right end
// of its line.
PaperPoint write_base_reaction_figure(DrawingPage* page, PaperPoint left,
                                      const BearingResult& result);

// A reaction spread to a lower line: front (left) and back (right)
// intensities over `width` m at `depth` m below the wall base, with the
// thickness down to the next reaction line (`thickness_below`, -1.0 when
// there is none), which leaves room for the width dimension.
struct LayerReaction {
  double front_pressure;  // kN/m2
  double back_pressure;   // kN/m2
  double width;           // m
  double depth;           // m
  double thickness_below; // m, or NO_LAYER_BELOW
};
inline constexpr double NO_LAYER_BELOW = -1.0;

// The layer reaction with the left end of its line at `left`, joined to the
// ends `above_front` and `above_back` of the reaction line above it by the
// spread lines: its outline, both intensities, the width dimension in one of
// three placements by the room below, the arrow row and the level. Returns
// the right end of its line.
PaperPoint write_layer_reaction_figure(DrawingPage* page, PaperPoint left,
                                       const LayerReaction& layer, PaperPoint above_front,
                                       PaperPoint above_back, const BearingResult& result);
