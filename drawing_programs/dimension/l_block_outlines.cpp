#include "drawing_programs/dimension/l_block_drawing.h"
#include "drawing_programs/dimension/l_block_views.h"
#include "drawing_programs/dimension/view_frames.h"
#include "drawing_programs/dimension/view_points.h"

namespace {

// The points of the three views, numbered as the builders wrote them. The
// plan is placed at its own origin but measured from the side view's minima.
PaperPoint section_point(int k) {
  return map_view_point(g_section_view, g_section_points.x[k], g_section_points.y[k]);
}
PaperPoint side_point(int k) {
  return map_view_point(g_side_view, g_side_points.x[k], g_side_points.y[k]);
}
PaperPoint plan_point(int k) {
  return map_view_point(g_plan_view, g_side_view, g_plan_points.x[k], g_plan_points.y[k]);
}

using PointAt = PaperPoint (*)(int k);

// A line between two numbered points, written even when they coincide.
void line(DrawingPage* page, PointAt point_at, int from, int to) {
  draw_view_line(page, point_at(from), point_at(to));
}

// Lines through the numbered points in order.
void polyline(DrawingPage* page, PointAt point_at, std::initializer_list<int> points) {
  const int* k = points.begin();
  for (; k + 1 != points.end(); ++k) line(page, point_at, k[0], k[1]);
}

// Lines from point `first` through every point to point `last`.
void polyline_range(DrawingPage* page, PointAt point_at, int first, int last) {
  for (int k = first; k < last; ++k) line(page, point_at, k, k + 1);
}

// The outline rectangle of the side and plan views: points 0, 1, 2, 3, 0.
void outer_rectangle(DrawingPage* page, PointAt point_at) { polyline(page, point_at, {0, 1, 2, 3, 0}); }

// The haunch edges along the buttresses, from their ends (the pairs after
// the buttresses, from `pairs`) to the buttress points `near` and `far`
// (6i + near, 6i + far).
void buttress_haunch_edges(DrawingPage* page, PointAt point_at, int n, int pairs, int near,
                           int far) {
  for (int i = 0; i < n; ++i) {
    line(page, point_at, pairs + 2 * i, 6 * i + near);
    line(page, point_at, pairs + 1 + 2 * i, 6 * i + far);
  }
}

}  // namespace

int draw_l_block_outlines(int slot, DrawingPage* page) {
  const LBlockDimensions d = l_block_dimensions(slot);
  const int n = d.n;
  // Section: the outline P0-P9, the back face of the front wall, the haunch
  // to the slab, the slab top, and the haunch edges at the buttress.
  polyline(page, section_point, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
  polyline(page, section_point, {5, 10, 11, 8});
  line(page, section_point, 12, 11);
  line(page, section_point, 10, 13);

  // Side: the outline, the slab top with the buttresses, their haunch edges
  // and the haunch edge along the front wall, broken at the buttresses.
  outer_rectangle(page, side_point);
  polyline_range(page, side_point, 4, 6 * n + 5);
  buttress_haunch_edges(page, side_point, n, 6 * n + 6, 5, 10);
  line(page, side_point, 8 * n + 6, 6);
  for (int i = 0; i <= n - 2; ++i) line(page, side_point, 6 * i + 9, 6 * i + 12);
  line(page, side_point, 8 * n + 7, 6 * n + 3);

  // Plan: the outline, the front face, the back face of the front wall with
  // the buttresses, the haunch edges along them and along the front wall,
  // and the toe of the footing haunch.
  outer_rectangle(page, plan_point);
  line(page, plan_point, 4, 5);
  polyline_range(page, plan_point, 6, 6 * n + 7);
  buttress_haunch_edges(page, plan_point, n, 6 * n + 8, 7, 12);
  line(page, plan_point, 8 * n + 8, 8);
  for (int i = 0; i <= n - 2; ++i) line(page, plan_point, 6 * i + 11, 6 * i + 14);
  line(page, plan_point, 8 * n + 9, 6 * n + 5);
  if (d.code == L_BLOCK_HORIZONTAL_FOOTING) line(page, plan_point, 8 * n + 10, 8 * n + 11);
  return 0;
}

int draw_inclined_l_block_outlines(int slot, DrawingPage* page) {
  const int n = l_block_dimensions(slot).n;
  // Section: the outline with the cut corner P15-P16 (P5 is not drawn), the
  // back face of the wall, the haunch edges along the buttress and to the
  // slab, and the slab top.
  polyline(page, section_point, {0, 1, 2, 3, 4, 15, 16, 6, 7, 8, 0});
  line(page, section_point, 3, 9);
  line(page, section_point, 9, 6);
  line(page, section_point, 4, 10);
  line(page, section_point, 10, 7);
  line(page, section_point, 9, 10);

  outer_rectangle(page, side_point);
  if (n == 0) {
    // No buttress: the slab top, the level of the wall's back face and the
    // haunch top, each across the block.
    line(page, side_point, 4, 5);
    line(page, side_point, 6, 7);
    line(page, side_point, 8, 9);
  } else {
    // The slab top with the buttresses, without the step into the fifth
    // point of each buttress.
    for (int k = 4; k < 8 * n + 5; ++k) {
      if (k % 8 == 0) continue;  // the step from S(8i + 8) into S(8i + 9)
      line(page, side_point, k, k + 1);
    }
    // The level y3 of the wall's back face, broken at the buttresses.
    line(page, side_point, 8 * n + 6, 8);
    line(page, side_point, 8 * n + 7, 8 * n + 1);
    for (int i = 0; i <= n - 2; ++i) line(page, side_point, 8 * i + 9, 8 * i + 16);
    // The haunch edges of each buttress from y3 down to the slab.
    for (int i = 0; i < n; ++i) {
      line(page, side_point, 8 * i + 8, 8 * i + 5);
      line(page, side_point, 8 * i + 9, 8 * i + 12);
    }
    // The haunch top along the front wall, broken at the buttresses.
    line(page, side_point, 8 * n + 8, 6);
    line(page, side_point, 8 * n + 9, 8 * n + 3);
    for (int i = 0; i <= n - 2; ++i) line(page, side_point, 8 * i + 11, 8 * i + 14);
  }

  outer_rectangle(page, plan_point);
  line(page, plan_point, 4, 5);
  polyline_range(page, plan_point, 6, 6 * n + 7);
  buttress_haunch_edges(page, plan_point, n, 6 * n + 8, 7, 12);
  return 0;
}
