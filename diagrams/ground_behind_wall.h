#pragma once

#include "diagrams/section_mapping.h"
#include "model/backfill_soil.h"
#include "report/report_output.h"

// The ground behind the wall as the section drawings on the bands show it
// (the design-condition diagram and the conversion diagrams): the ground
// surface at the backfill inclination with its mark, the R.W.L. with its
// label and mark, and broken lines at soil and embankment levels with their
// labels. The lines run along paper y to the band-4 origin; every text
// stands along the level axis (angle 90, pen 2), size g_char_size[1].

// g_backfill_type of a backfill of one soil (g_backfill_soil layer 0).
inline constexpr int ONE_SOIL_BACKFILL = 1;
// The horizontal through a level, searched for crossings, reaches this far
// to both sides (m).
inline constexpr double LEVEL_LINE_REACH = 100.0;

struct GroundSheet {
  SectionMapping mapping;
  int ch;           // character size of the texts
  int behind_wall;  // band-3 origin: where lines start that meet nothing
  int far_edge;     // band-4 origin: the far end of every ground line

  int lx(double level) const { return mapped_paper_x(mapping, level); }
  int sy(double x) const { return mapped_paper_y(mapping, x); }
  // Paper y of the wall's back face at a level, or the band-3 origin when
  // no block reaches the level.
  int back_face_y(double level) const;
  void text(DrawingPage* page, int x, int y, const char* s) const;
};

// The sheet of the current page: the band mapping, g_char_size[1] and the
// band-3 and band-4 origins.
GroundSheet ground_sheet();

// The ground surface from the point (x0, level z0) at the backfill
// inclination β to the band-4 origin, and the ground mark beyond its end.
// Sets g_ground_line_end (the end mapped back to metres, each rounded to
// 0.001). Returns the paper x of the end.
int write_ground_surface(DrawingPage* page, const GroundSheet& sheet, double x0, double z0);

// The R.W.L.: a line at the paper x of g_rwl from paper y `start_y` to the
// band-4 origin, its label "R.W.L %+8.3f" and its water-level mark.
void write_residual_water_level(DrawingPage* page, const GroundSheet& sheet, int start_y);

// A broken line at level z from the wall's back face (or the band-3
// origin) to the band-4 origin.
void write_boundary_line(DrawingPage* page, const GroundSheet& sheet, double z);

// The label "%+8.3f" of a level whose line ends at paper x `x`, placed
// 0.2 characters before the line and five characters beyond the band-4
// origin.
void write_level_label(DrawingPage* page, const GroundSheet& sheet, int x, double level);

// The constants of one soil layer: wet and submerged unit weights and
// friction angle.
struct SoilConstants {
  double gamma, gamma_sub, phi;
};

SoilConstants layer_soil(const BackfillSoil& soil, int layer);

// All three constants within 0.0001.
bool same_soil(const SoilConstants& a, const SoilConstants& b);
