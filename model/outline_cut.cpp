#include "model/outline_cut.h"

#include <algorithm>

#include "model/plane_geometry.h"

namespace {

// The cutting line runs at least from x = -100 m to +100 m (the extent of
// any usual section) and reaches this far beyond an outline that is wider.
constexpr double USUAL_SECTION_HALF_WIDTH = 100.0;
constexpr double CUT_MARGIN = 1.0;

struct CuttingLine {
  double x1, y1, x2, y2;
};

CuttingLine cutting_line_for(const double x[], int n, double level) {
  CuttingLine line{-USUAL_SECTION_HALF_WIDTH, level, USUAL_SECTION_HALF_WIDTH, level};
  for (int k = 0; k < n; ++k) {
    line.x1 = std::min(line.x1, x[k] - CUT_MARGIN);
    line.x2 = std::max(line.x2, x[k] + CUT_MARGIN);
  }
  return line;
}

enum class Side { Above, Below };

bool lies_on_side(double y, double level, Side side) {
  return side == Side::Above ? y >= level : y <= level;
}

void add_point(OutlinePart* part, double x, double y) {
  part->x.push_back(x);
  part->y.push_back(y);
}

// The crossing point of the edge from vertex a to vertex b, when the edge
// meets the cutting line (end points included).
void add_crossing(const CuttingLine& line, const double x[], const double y[], int a, int b,
                  OutlinePart* part) {
  double cross_x = 0.0;
  double cross_y = 0.0;
  if (intersect_segments(line.x1, line.y1, line.x2, line.y2, x[a], y[a], x[b], y[b], &cross_x,
                         &cross_y) == 0)
    add_point(part, cross_x, cross_y);
}

void collect_part(const CuttingLine& line, const double x[], const double y[], int n,
                  double level, Side side, OutlinePart* part) {
  part->x.clear();
  part->y.clear();
  if (n <= 0) return;
  if (lies_on_side(y[0], level, side)) add_point(part, x[0], y[0]);
  for (int k = 0; k + 1 < n; ++k) {
    add_crossing(line, x, y, k, k + 1, part);
    if (lies_on_side(y[k + 1], level, side)) add_point(part, x[k + 1], y[k + 1]);
  }
  add_crossing(line, x, y, n - 1, 0, part);
}

}  // namespace

void cut_outline_at_level(const double x[], const double y[], int n, double level,
                          OutlinePart* above, OutlinePart* below) {
  const CuttingLine line = cutting_line_for(x, n, level);
  collect_part(line, x, y, n, level, Side::Above, above);
  collect_part(line, x, y, n, level, Side::Below, below);
}
