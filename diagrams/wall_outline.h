#pragma once

#include "diagrams/section_mapping.h"
#include "report/report_output.h"

// The wall body on a section drawing: for every block in use, in slot
// order, its outline (solid, pen 3), the inner lines of caissons, cellular
// blocks and L-shaped blocks, and its letter 'A' + (report position mod 26);
// on request the embankment surface after the blocks.

struct WallOutlineStyle {
  int letter_size;    // width and height of the block letters
  bool with_surface;  // draw the embankment polyline (embankment shape mode 1)
};

// Writes the outline records into the open page through `mapping`.
// Caisson and cellular outlines are taken as the stored floats, unrounded.
// Returns 0.
int write_wall_outline(DrawingPage* page, const SectionMapping& mapping,
                       const WallOutlineStyle& style);

// The same for the section drawings of the main calculator: the kit's
// mapping with the paper base point (x0, y0), block letters of
// g_char_size[1], and the embankment surface when `with_surface` is 1.
int write_wall_outline(DrawingPage* page, int x0, int y0, int with_surface);
