#pragma once

#include "diagrams/diagram_titles.h"
#include "diagrams/level_scale.h"
#include "report/report_output.h"

// The page layout shared by the dynamic-water-pressure and the wave-pressure
// drawings: a turned portrait sheet on which the section lies on its side
// and the pressure stands in front of the wall. Along paper y, from the top
// of the sheet down: the pressure value labels (8 characters), the pressure
// band, a gap, the section, a gap of 50 and the level leaders and labels,
// centred on 6100. Both drawings use the character size 70.
//
//   level z         -> paper x g_level_origin - trunc((z - g_extent_y_min) s)
//   section x       -> paper y g_section_origin - trunc((x - g_extent_x_min) s)
//   pressure p      -> paper y g_pressure_origin + trunc(p ps)

inline constexpr int PRESSURE_DIAGRAM_CHAR = 70;

extern double g_pressure_max;       // kN/m2, the largest pressure of the page
extern double g_pressure_scale;     // paper units per kN/m2
extern int g_pressure_origin;       // paper y of the zero-pressure line
extern int g_section_origin;        // paper y of g_extent_x_min
extern int g_level_label_origin;    // paper y where the level leaders start
extern int g_level_origin;          // paper x of g_extent_y_min
extern double g_uplift_intensity;   // kN/m2, the wave-pressure drawing's uplift

// Room along the section's width for the section and the pressure band
// (5450 less the labels, the gaps and the leaders: 3795) and along its
// height (3150).
inline constexpr int PRESSURE_DIAGRAM_WIDTH_ROOM = 3795;
inline constexpr int PRESSURE_DIAGRAM_HEIGHT_ROOM = 3150;

// Places the bands for g_drawing_scale, g_pressure_scale and g_pressure_max
// already set: g_pressure_origin, g_section_origin and g_level_label_origin.
void place_pressure_diagram_bands();

// The paper coordinates of the mapping above.
int pressure_level_x(double level);
int pressure_section_y(double x);
int pressure_y(double pressure);

// The head of a page: its name, "46  65", the sheet frame, the title strip
// and the title ("K  310 6000  120  120   90 2"). A page that cannot be
// created is an "error" box and status -1.
void begin_pressure_diagram_page(DrawingPage* page, const char* name, const char* title);

// Closes the page and turns it when the drawing option read at the start of
// the drawing (`turn_option`) is 1.
void finish_pressure_diagram_page(DrawingPage* page, const char* name, int turn_option);

// A line of the pressure distribution, its leaders and dimensions: solid,
// pen 1.
void draw_pressure_line(DrawingPage* page, int x1, int y1, int x2, int y2);

// A length along paper x from x1 to x2 at paper y `y`: a dimension line
// with heads 50 × 30 when `length` (the caller's measure of it) is longer
// than the two heads, else a plain line.
void draw_pressure_dimension(DrawingPage* page, int x1, int x2, int y, int length);

// A pressure value along its leader: "%7.3f kN/m\U2" at (x, y), read along
// paper x.
void draw_pressure_value(DrawingPage* page, int x, int y, double pressure);

// Formats the label of a level entry (printf), cut to its 15 characters.
void format_level_label(LevelScaleEntry* entry, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// The level leaders and labels beside the section: sorted by descending
// level (exchange sort, the later of equal levels first), each label pushed
// to at least 1.6 characters after the previous one on a bent leader, the
// label "%s%+8.3f" (label, level), and the water-level mark at every entry
// of kind LEVEL_WATER. Returns 0.
int write_pressure_diagram_levels(LevelScaleEntry entries[], int count, DrawingPage* page);
