#include "drawing_programs/dimension/caisson_views.h"

#include "drawing_programs/dimension/point_writer.h"

#include "drawing_programs/dimension/view_frames.h"
#include "drawing_programs/dimension/view_points.h"
#include "model/wall_blocks.h"

namespace {

// The side view: the outer bottom, the end walls and the cell floors with
// their haunches, from the far end back to x = 0; each point is placed
// relative to the one before, and the first cell is closed by the absolute
// point (we, ts + hh).
void build_side_points(const CaissonDimensions& c) {
  allocate_view_points(&g_side_points, 6 * c.m + 4, "s_x", "s_y");
  PointWriter side(g_side_points);
  side.add(0.0, 0.0);
  side.add(c.L, 0.0);
  side.add(c.L, c.H);
  side.add(c.L - c.we, c.H);
  side.add(c.L - c.we, c.ts + c.hh);
  side.add(c.L - c.we - c.hv, c.ts);
  for (int k = 0; k <= c.m - 2; ++k) {
    side.add(side.last_x() - (c.b[c.m - 1 - k] - 2 * c.hv), c.ts);
    side.add(side.last_x() - c.hv, c.ts + c.hh);
    side.add(side.last_x(), c.H);
    side.add(side.last_x() - c.wq, c.H);
    side.add(side.last_x(), c.ts + c.hh);
    side.add(side.last_x() - c.hv, c.ts);
  }
  side.add(side.last_x() - (c.b[0] - 2 * c.hv), c.ts);
  side.add(c.we, c.ts + c.hh);
  side.add(c.we, c.H);
  side.add(0.0, c.H);
}

// One cell of the plan with its corners cut by hv, from its lower-left
// inner corner (x, y).
void add_plan_cell(PointWriter& plan, const CaissonDimensions& c, double x, double y, double a,
                   double b) {
  plan.add(x, y + c.hv);
  plan.add(x + c.hv, y);
  plan.add(x + a - c.hv, y);
  plan.add(x + a, y + c.hv);
  plan.add(x + a, y + b - c.hv);
  plan.add(x + a - c.hv, y + b);
  plan.add(x + c.hv, y + b);
  plan.add(x, y + b - c.hv);
}

// The footing lines along L, in pairs of points.
void add_plan_footing(PointWriter& plan, const CaissonDimensions& c) {
  const bool left = c.code >= 1 && c.code <= 4;
  const bool right = c.code == 1 || c.code == 2 || c.code == 6 || c.code == 7;
  const bool haunch_toe = c.code == 1 || c.code == 3 || c.code == 6;
  if (left) {
    plan.add(-c.f, 0.0);
    plan.add(-c.f, c.L);
  }
  if (right) {
    plan.add(c.B + c.f, 0.0);
    plan.add(c.B + c.f, c.L);
  }
  if (haunch_toe && left) {
    plan.add(-c.hf, 0.0);
    plan.add(-c.hf, c.L);
  }
  if (haunch_toe && right) {
    plan.add(c.B + c.hf, 0.0);
    plan.add(c.B + c.hf, c.L);
  }
}

// The plan view: the body, every cell (along L outer, across B inner) and
// the footing.
void build_plan_points(const CaissonDimensions& c) {
  allocate_view_points(&g_plan_points, 8 * c.n * c.m + 4 + caisson_footing_point_count(c.code),
                       "h_x", "h_y");
  PointWriter plan(g_plan_points);
  plan.add(0.0, 0.0);
  plan.add(c.B, 0.0);
  plan.add(c.B, c.L);
  plan.add(0.0, c.L);
  double y = c.we;
  for (int i = 0; i < c.m; ++i) {
    if (i > 0) y = y + c.b[i - 1] + c.wq;
    double x = c.ws;
    for (int j = 0; j < c.n; ++j) {
      if (j > 0) x = x + c.a[j - 1] + c.wp;
      add_plan_cell(plan, c, x, y, c.a[j], c.b[i]);
    }
  }
  add_plan_footing(plan, c);
}

}  // namespace

CaissonDimensions caisson_dimensions(int slot) {
  const WallBlock& block = g_blocks[slot];
  const BoxLayout& box = block.box;
  const double* d = box.dimensions;
  return {d[0],  d[1], d[2],  d[4],  d[5],  d[6],  d[7],
          d[8],  d[9], d[10], d[12], d[13], d[14], box.cells_across,
          box.cells_along, box.cell_width_across, box.cell_width_along, block.shape_code};
}

int caisson_footing_point_count(int code) {
  switch (code) {
    case 1: return 8;
    case 2:
    case 3:
    case 6: return 4;
    case 4:
    case 7: return 2;
    default: return 0;
  }
}

int build_caisson_view_outlines(int slot) {
  const CaissonDimensions c = caisson_dimensions(slot);
  build_side_points(c);
  build_plan_points(c);
  return 0;
}

int measure_caisson_views(int slot) {
  const BoxLayout& box = g_blocks[slot].box;
  measure_view(&g_section_view, box.outline_x, box.outline_y, box.outline_count);
  measure_view(&g_side_view, g_side_points.x.get(), g_side_points.y.get(), g_side_points.count);
  measure_view(&g_plan_view, g_plan_points.x.get(), g_plan_points.y.get(), g_plan_points.count);
  return 0;
}

int layout_caisson_views() {
  layout_views({3600 - 12 * g_text_size, 200, 100});
  return 0;
}
