#include "drawing_programs/dimension/caisson_drawing.h"
#include "drawing_programs/dimension/caisson_views.h"
#include "drawing_programs/dimension/view_frames.h"
#include "drawing_programs/dimension/view_points.h"
#include "model/wall_blocks.h"

namespace {

// Points of the section's cell lines stored after the outline, per cell
// across: a caisson cell is an open polyline of six points, a cellular-block
// cell two separate lines of two.
constexpr int CAISSON_CELL_POINTS = 6;
constexpr int CELLULAR_CELL_POINTS = 4;

PaperPoint section_point(const BoxLayout& box, int k) {
  return map_view_point(g_section_view, box.outline_x[k], box.outline_y[k]);
}

PaperPoint list_point(const ViewFrame& view, const ViewPointList& list, int k) {
  return map_view_point(view, list.x[k], list.y[k]);
}

// Lines from each of `count` points from `first` to the next; closed back
// to the first point when `closed`.
template <class PointAt>
void draw_polyline(DrawingPage* page, int first, int count, bool closed, PointAt point_at) {
  for (int k = first; k < first + count - 1; ++k) draw_view_line(page, point_at(k), point_at(k + 1));
  if (closed && count > 0) draw_view_line(page, point_at(first + count - 1), point_at(first));
}

void draw_section(const WallBlock& block, DrawingPage* page) {
  const BoxLayout& box = block.box;
  auto point_at = [&box](int k) { return section_point(box, k); };
  draw_polyline(page, 0, box.outline_count, true, point_at);
  for (int j = 0; j < box.cells_across; ++j) {
    if (block.kind == BLOCK_CAISSON) {
      draw_polyline(page, box.outline_count + CAISSON_CELL_POINTS * j, CAISSON_CELL_POINTS, false,
                    point_at);
    } else {
      const int first = box.outline_count + CELLULAR_CELL_POINTS * j;
      draw_view_line(page, point_at(first), point_at(first + 1));
      draw_view_line(page, point_at(first + 2), point_at(first + 3));
    }
  }
}

// The closed outline of the side points and the top line over the open
// cells, from point 3 to the last point.
void draw_side(DrawingPage* page) {
  auto point_at = [](int k) { return list_point(g_side_view, g_side_points, k); };
  draw_polyline(page, 0, g_side_points.count, true, point_at);
  draw_view_line(page, point_at(3), point_at(g_side_points.count - 1));
}

struct PointPair {
  int from;
  int to;
};

// The footing lines of the plan by shape code, with F the first footing
// point and 0-3 the body corners (a code draws a leading part of its list).
void draw_plan_footing(int code, int footing, DrawingPage* page) {
  const int F = footing;
  const PointPair both_sides[] = {{0, F},         {F + 1, F},     {F + 1, 3},     {1, F + 2},
                                  {F + 3, F + 2}, {F + 3, 2},     {F + 4, F + 5}, {F + 6, F + 7}};
  const PointPair left_only[] = {{0, F}, {F + 1, F}, {F + 1, 3}, {F + 2, F + 3}};
  const PointPair right_only[] = {{1, F}, {F + 1, F}, {F + 1, 2}, {F + 2, F + 3}};
  const PointPair* lines = nullptr;
  int count = 0;
  switch (code) {
    case 1: lines = both_sides; count = 8; break;
    case 2: lines = both_sides; count = 6; break;
    case 3: lines = left_only; count = 4; break;
    case 4: lines = left_only; count = 3; break;
    case 6: lines = right_only; count = 4; break;
    case 7: lines = right_only; count = 3; break;
    default: break;
  }
  for (int k = 0; k < count; ++k)
    draw_view_line(page, list_point(g_plan_view, g_plan_points, lines[k].from),
                   list_point(g_plan_view, g_plan_points, lines[k].to));
}

// The body, every cell as a closed octagon (along L outer, across B inner)
// and the footing lines.
void draw_plan(const CaissonDimensions& c, DrawingPage* page) {
  auto point_at = [](int k) { return list_point(g_plan_view, g_plan_points, k); };
  draw_polyline(page, 0, 4, true, point_at);
  for (int i = 0; i < c.m; ++i)
    for (int j = 0; j < c.n; ++j) draw_polyline(page, 8 * c.n * i + 8 * j + 4, 8, true, point_at);
  draw_plan_footing(c.code, 8 * c.n * c.m + 4, page);
}

}  // namespace

int draw_caisson_outlines(int slot, DrawingPage* page) {
  draw_section(g_blocks[slot], page);
  draw_side(page);
  draw_plan(caisson_dimensions(slot), page);
  return 0;
}
