#pragma once

#include <string>

#include "report/report_output.h"

// What the upright ground-reaction pages (the ground-reaction diagram and
// the rubble-mound spread figure) draw alike: their character size, their
// texts and dimension lines, and the rows of load arrows under a pressure
// line. The pages are upright portrait sheets, x to the right and y
// downward, and are never turned.

// Character size ch of the upright ground-reaction pages, set to
// REACTION_CHAR_SIZE at the start of every page.
extern int g_reaction_char_size;
inline constexpr int REACTION_CHAR_SIZE = 70;

// Step of the arrow rows (paper units).
inline constexpr int REACTION_ARROW_STEP = 100;

// Text angles of the pages.
inline constexpr int TEXT_LEVEL = 0;
inline constexpr int TEXT_UPRIGHT = 90;

// The text formatted by `format` (printf, "C" locale); its size() is the
// length in bytes that placements count.
std::string formatted_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "K x y ch ch angle 2" and the text.
void draw_reaction_text(DrawingPage* page, int x, int y, int angle, const std::string& text);

// A dimension line from (x1, y1) to (x2, y2) with heads ch/2 and ch/4.
void draw_reaction_dimension(DrawingPage* page, int x1, int y1, int x2, int y2);

// A row of load arrows between the base line y0 and the straight pressure
// line from (x1, ya) to (x2, yb), one every `step` units: the first one at
// x1 + (r + step)/2 with r = (x2 - x1) mod step, or at x1 + step when the
// width divides evenly; each from (x, y0) to the pressure line, an arrow
// with heads ch/2 and ch/4 when it is longer than ch/2, else a plain line.
// Returns -1 without drawing when the row is narrower than 2.5 steps, else
// 0.
int write_distributed_arrows(int x1, int x2, int y0, int ya, int yb, int step,
                             DrawingPage* page);
