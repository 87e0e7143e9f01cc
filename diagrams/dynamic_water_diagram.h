#pragma once

#include <cstdio>

#include "report/report_output.h"

// The dynamic-water-pressure drawing of a seismic case, listed in the
// dynamic water pressure's page list "GVR%1d2DSA.PDT": one turned-sheet page
// "M_DSU%1d%c.PZK" per check point with the section, the levels of the water,
// the check point and the crest, and the pressure from the water level (or
// the crest, when the water stands higher) down to the check point.

// Draws the pressure of every check point and lists each page ("$1"). Turns
// every page when the drawing option asks for it. Returns 0.
int write_dynamic_water_diagram(std::FILE* page_list);

// g_pressure_max := the pressure at the last check point (all pages of a
// case share the scale it gives).
void find_dynamic_water_pressure_max();

// The scale and the origins of the page: the section's width and half the
// largest pressure share the width room, the height fills the height room;
// pressures are drawn at a sixth of the drawing scale.
void layout_dynamic_water_diagram();

// The leaders and labels of the water level, check point `i` and the crest.
void write_dynamic_water_levels(int i, DrawingPage* page);

// The pressure distribution of check point `i` with its values, the
// direction arrow and the depth dimension.
void write_dynamic_water_curve(int i, DrawingPage* page);
