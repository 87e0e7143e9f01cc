#include "diagrams/ground_mark.h"

#include <cmath>

#include "diagrams/section_mapping.h"
#include "model/plane_geometry.h"

namespace {

constexpr int HATCH_GROUPS = 3;
constexpr int SLANT_GROUPS = 2;
constexpr int STROKES_PER_GROUP = 3;
constexpr double SLANT_RISE = 0.4;  // tangent of the slanted strokes' angle

// Turns a paper point about (px, py) by the angle of cosine c and sine s,
// truncated toward zero.
void turn_about(int px, int py, double c, double s, int* x, int* y) {
  double tx, ty;
  rotate_point(*x, *y, px, py, c, s, 1.0, px, py, &tx, &ty);
  *x = truncated_paper_units(tx);
  *y = truncated_paper_units(ty);
}

struct GroundMarkPen {
  DrawingPage* page;
  int px, py;
  double c, s;  // the ground's inclination

  void stroke(int x1, int y1, int x2, int y2) const {
    turn_twice(&x1, &y1);
    turn_twice(&x2, &y2);
    draw_line(page, x1, y1, x2, y2, LINE_SOLID, PEN_ORDINARY);
  }
  // By the inclination, then by a quarter turn.
  void turn_twice(int* x, int* y) const {
    turn_about(px, py, c, s, x, y);
    turn_about(px, py, 0.0, 1.0, x, y);
  }
};

}  // namespace

int write_ground_mark(DrawingPage* page, int px, int py, double angle) {
  const GroundMarkPen pen{page, px, py, std::cos(angle), std::sin(angle)};
  for (int g = 0; g < HATCH_GROUPS; ++g) {
    for (int k = 0; k < STROKES_PER_GROUP; ++k) {
      const int x = px + 100 * g + 20 * k;
      pen.stroke(x, py, x - 20, py + 50);
    }
  }
  const double t = std::atan(SLANT_RISE);
  const double length = 60 * std::sin(t);
  for (int g = 0; g < SLANT_GROUPS; ++g) {
    for (int k = 0; k < STROKES_PER_GROUP; ++k) {
      const double near = 10.0 * k;
      const double far = 10.0 * k + length;
      pen.stroke(truncated_paper_units(px + 100 * g + 40 - near * std::sin(t)),
                 truncated_paper_units(py + near * std::cos(t)),
                 truncated_paper_units(px + 100 * g + 100 - far * std::sin(t)),
                 truncated_paper_units(py + far * std::cos(t)));
    }
  }
  return 0;
}
