/*
 * Draws the water-level mark from a fixed table of six strokes given relative to the tip. Each
 * stroke end is turned about the tip by a cosine and sine and truncated to whole paper units
 * before the line is drawn. The angle form only computes the cosine and sine and forwards.
 */
#include "diagrams/water_level_mark.h"

#include <cmath>

#include "model/plane_geometry.h"

namespace {

struct MarkStroke {
  int x1, y1, x2, y2;  // relative to the tip, before turning
};

// The triangle, then the three dashes.
constexpr MarkStroke WATER_LEVEL_MARK[] = {
    {0, 0, -25, -50},   {-25, -50, 25, -50}, {25, -50, 0, 0},
    {-75, 10, 75, 10},  {-50, 20, 50, 20},   {-25, 30, 25, 30},
};

void turn(int px, int py, double c, double s, int dx, int dy, int* x, int* y) {
  double tx, ty;
  rotate_point(px + dx, py + dy, px, py, c, s, 1.0, px, py, &tx, &ty);
  *x = static_cast<int>(std::trunc(tx));
  *y = static_cast<int>(std::trunc(ty));
}

}  // namespace

int write_turned_water_level_mark(DrawingPage* page, int px, int py, double c, double s) {
  for (const MarkStroke& stroke : WATER_LEVEL_MARK) {
    int x1, y1, x2, y2;
    turn(px, py, c, s, stroke.x1, stroke.y1, &x1, &y1);
    turn(px, py, c, s, stroke.x2, stroke.y2, &x2, &y2);
    draw_line(page, x1, y1, x2, y2, LINE_SOLID, PEN_ORDINARY);
  }
  return 0;
}

int write_water_level_mark(DrawingPage* page, int px, int py, double angle) {
  return write_turned_water_level_mark(page, px, py, std::cos(angle), std::sin(angle));
}
