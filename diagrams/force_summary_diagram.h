#pragma once

#include "report/report_output.h"

// The external-force summary diagram of a computed case: the page list
// "GVR%1d6GZM.PDT" and one turned portrait sheet "M_GZM%1d%c.PZK" per check
// point, showing the wall section with the level scale of the check point,
// the other external forces of the case as arrows at their points of
// application, the earth-pressure distribution along the back face (layer
// numbers, intensities and layer thicknesses) and the residual water
// pressure distribution or the note why there is none. Turned by 180
// degrees when "ZUMEN.DAT" asks for it.
//
// Bands from paper y 6100 (widths): 0 level scale (815), 1 gap (30),
// 2 section (the rest, 1956), 3 gap (200), 4 layer thicknesses (264),
// 5 earth pressure, zero line at its origin (800), 6 its labels (560),
// 7 gap (200), 8 residual water, zero line at its origin (350), 9 its
// labels (525).

// Largest earth-pressure intensity of the page's check point (kN/m2) and
// the paper units per kN/m2 that draw it 800 long (0: no distribution).
extern double g_earth_pressure_max;
extern double g_earth_pressure_scale;

// Writes the page list and the pages of the case. Returns 0.
int write_force_summary_diagram();

// Character sizes 70, 70, 60, 70, 70, 60, 70 and the ten bands. Returns 0.
int layout_force_summary_diagram();

// Arrows and texts of the other external forces of the case's slot; the
// largest component is drawn 200 units long, components below 0.001 are
// left out. Returns 0.
int write_other_force_arrows(DrawingPage* page);

// The largest intensity of the layers of check point i and the scale that
// draws it 800 long. A largest intensity that is not positive (every
// intensity 0, as when the earth pressure is given as resultants) leaves
// the scale 0: the distribution is then left out. Returns 0.
int compute_earth_pressure_drawing_scale(int i);

// The earth-pressure trapezoids of check point i along the back face, with
// the numbers of their triangles, the intensity labels and the layer
// thicknesses. Nothing when the scale is 0 or no layer has a thickness.
// Returns 0.
int write_earth_pressure_distribution(int i, DrawingPage* page);

// The residual water pressure of check point i: the pieces of its
// distribution with their numbers and intensities, or the note why it does
// not act. An acting pressure whose largest piece pressure is not positive
// is left out. Returns 0.
int write_residual_water_distribution(int i, DrawingPage* page);
