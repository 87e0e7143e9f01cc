#pragma once

#include "diagrams/section_mapping.h"

// The state of the drawing kit of the main calculator's section drawings.
// Each diagram sets what it uses before it draws (extent, then its layout of
// bands and character sizes, then the scale); nothing one diagram leaves
// behind is read by the next.
//
// The sheet is a turned portrait sheet divided along paper y into up to ten
// bands: band 0 begins at g_band_origin[0] and every later band where the
// previous one ends (toward smaller paper y). Band 2 holds the section; the
// level of g_extent_y_min lies on paper x SECTION_BASE_X.

inline constexpr int MAX_PAGE_BANDS = 10;
inline constexpr int KIT_CHAR_SIZES = 8;
inline constexpr int SECTION_BASE_X = 3800;
inline constexpr int SECTION_BAND = 2;

// Order of the members of g_body_extent.
inline constexpr int BODY_X_MAX = 0;
inline constexpr int BODY_X_MIN = 1;
inline constexpr int BODY_Y_MAX = 2;
inline constexpr int BODY_Y_MIN = 3;

// The rectangle of the section the page shows (m); after the scale is
// chosen, g_extent_x_min and g_extent_y_min are the paper origins.
extern double g_extent_x_min;
extern double g_extent_x_max;
extern double g_extent_y_min;
extern double g_extent_y_max;
// The wall body alone (with the other-force points of an extent of kind 0):
// x max, x min, y max, y min.
extern double g_body_extent[4];
// Paper units per metre of the current page.
extern double g_drawing_scale;
extern int g_band_width[MAX_PAGE_BANDS];
extern int g_band_origin[MAX_PAGE_BANDS];
// Character sizes of the current diagram: [0] the level scale, [1] block
// letters, surcharge labels and arrow heads.
extern int g_char_size[KIT_CHAR_SIZES];
// Paper units per kN/m2 of surcharge on the current page (0: no surcharge
// drawn).
extern double g_surcharge_drawing_scale;
// The far end of the ground-surface line drawn last (x, level; m, each
// rounded to 0.001): surcharge that runs on without end stops there.
extern double g_ground_line_end[2];

// The kit's mapping with the paper base point (x0, y0): paper x of a level,
// paper y of a horizontal position.
SectionMapping kit_section_mapping(int x0, int y0);
// The mapping of the diagrams built on the bands: (SECTION_BASE_X,
// g_band_origin[SECTION_BAND]).
SectionMapping band_section_mapping();

// Sets the band widths of a layout and chains their origins from `first`:
// g_band_origin[k] = g_band_origin[k - 1] - g_band_width[k - 1]. Bands
// beyond `count` keep width 0.
void set_page_bands(int first, const int widths[], int count);
