#pragma once

#include "model/wall_blocks.h"

// The construction of an L-shaped block whose front wall leans back above
// the height hv (shape code 3): the construction points on the wall, the
// buttresses and the chamfer, the table of derived lengths, and their cut
// at R.W.L. for the buoyancy. Local coordinates: x from the front face at
// the base towards the back, y up from the base.

inline constexpr int INCLINED_L_POINTS = 25;
inline constexpr int INCLINED_L_LENGTH_ROWS = 15;

// Points of the construction (slots not listed stay at (0, 0)).
enum InclinedLPoint {
  P_FRONT_FOOT = 0,
  P_FACE_BEND = 1,        // top of the vertical part of the face
  P_FACE_TOP = 2,
  P_BACK_TOP = 3,         // top of the back face
  P_HAUNCH_TOP = 4,       // top of the haunch line, level of the buttress top
  P_BACK_END_TOP = 5,
  P_BACK_END_HAUNCH = 6,
  P_BACK_END_SLAB = 7,
  P_BACK_END_BASE = 8,
  P_BACK_FACE_HAUNCH = 9,   // back face at the top of the slab haunches
  P_HAUNCH_LINE_SLAB = 10,  // haunch line at the slab top
  P_BACK_FACE_SLAB = 11,    // foot of the back face on the slab
  P_HAUNCH_LINE_HAUNCH = 12,
  P_FACE_AT_BACK_TOP = 13,  // the face at the level of P3
  P_BUTTRESS_TOP = 14,      // the back face at the buttress top
  P_CHAMFER_TOP = 15,
  P_CHAMFER_BOTTOM = 16,
  // The water line crossing the face, the back face, the haunch line, the
  // back end and the chamfer (buoyancy only).
  P_WATER_FACE = 17,
  P_WATER_BACK_FACE = 18,
  P_WATER_HAUNCH_LINE = 19,
  P_WATER_BACK_END = 20,
  P_WATER_CHAMFER = 21,
};

// Where R.W.L. stands against the block, from the top down.
enum InclinedLWaterBand {
  WATER_OVER_WALL = 0,    // above the top of the back face (the sizes stay)
  WATER_AT_WALL_TIP = 1,  // between the buttress top and the back-face top
  WATER_AT_BUTTRESS = 2,  // from hv up to the buttress top
  WATER_AT_FACE = 3,      // between the slab top and hv
  WATER_IN_SLAB = 4,      // at or below the slab top
};

struct InclinedLGeometry {
  double theta;  // lean of the face from the vertical
  double x[INCLINED_L_POINTS];
  double y[INCLINED_L_POINTS];
  // Lengths: heights, widths, lengths along the wall, haunch sizes.
  double wh[INCLINED_L_LENGTH_ROWS];
  double wb[INCLINED_L_LENGTH_ROWS];
  double wl[INCLINED_L_LENGTH_ROWS];
  double ws[INCLINED_L_LENGTH_ROWS];
};

// The points and lengths of the whole block (the weight).
InclinedLGeometry inclined_l_geometry(const LBlockLayout& body);

// The band of R.W.L. at local level `rwl`.
InclinedLWaterBand inclined_l_water_band(const InclinedLGeometry& g, const LBlockLayout& body,
                                         double rwl);

// Finds the water-line points P17 to P21 at local level `rwl` (each kept
// only where the crossing lies on both segments) and cuts the lengths of
// the submerged members at it.
void cut_inclined_l_at_water(InclinedLGeometry& g, const LBlockLayout& body, double rwl);

// x of the line parallel to the face through point `p` at level y.
double parallel_to_face(const InclinedLGeometry& g, int p, double y);

// The crossing of the segment from point `a` to point `b` with the level
// line at y: 0 and the point when it lies on the segment, else non-zero
// with the outputs untouched.
int cross_level(const InclinedLGeometry& g, int a, int b, double y, double* x_out,
                double* y_out);
