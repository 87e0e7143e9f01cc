/*
 * Implements the texts, dimension lines and arrow rows shared by the upright reaction pages. Each
 * helper reads g_reaction_char_size when called, so changing it affects everything drawn
 * afterwards.
 */
#include "diagrams/reaction_page.h"

#include <cstdarg>
#include <cstdio>

#include "diagrams/section_mapping.h"

int g_reaction_char_size = REACTION_CHAR_SIZE;

std::string formatted_text(const char* format, ...) {
  char text[128];
  va_list arguments;
  va_start(arguments, format);
  // Text beyond 127 bytes is cut off by vsnprintf.
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  return text;
}

void draw_reaction_text(DrawingPage* page, int x, int y, int angle, const std::string& text) {
  const int ch = g_reaction_char_size;
  draw_text(page, x, y, ch, ch, angle, PEN_ORDINARY, text.c_str(), SHORT_PEN_TEXT_FORM);
}

void draw_reaction_dimension(DrawingPage* page, int x1, int y1, int x2, int y2) {
  const int ch = g_reaction_char_size;
  draw_arrow(page, x1, y1, x2, y2, ch / 2, ch / 4, DIMENSION_LINE);
}

int write_distributed_arrows(int x1, int x2, int y0, int ya, int yb, int step,
                             DrawingPage* page) {
  const int ch = g_reaction_char_size;
  const int width = x2 - x1;
  // At step 100 a row narrower than 250 units is not drawn.
  if (width < truncated_paper_units(2.5 * step)) return -1;
  // The fall of the pressure line per paper unit, as a real number.
  const double fall = static_cast<double>(ya - yb) / width;
  const int rest = width - (width / step) * step;
  // Width 430 at step 100: rest 30, arrows at x1 + 65, 165, 265, 365, leaving 65 at each end;
  // width 400 gives 100, 200, 300, since x2 itself is excluded.
  const int first = rest > 0 ? x1 + (rest + step) / 2 : x1 + step;
  for (int x = first; x < x2; x += step) {
    // The pressure line's paper y at x, interpolated between ya and yb.
    const int h = ya - truncated_paper_units((x - x1) * fall);
    if (h - y0 > ch / 2)
      draw_arrow(page, x, y0, x, h, ch / 2, ch / 4, ARROW);
    else
      draw_line(page, x, y0, x, h, LINE_SOLID, PEN_ORDINARY);
  }
  return 0;
}
