#include "drawing_programs/dimension/l_block_views.h"

#include "drawing_programs/dimension/point_writer.h"
#include "drawing_programs/dimension/view_frames.h"
#include "drawing_programs/dimension/view_points.h"
#include "model/wall_blocks.h"

namespace {

constexpr int SECTION_POINTS = 14;
constexpr int INCLINED_SECTION_POINTS = 17;

void allocate_views(int section, int side, int plan) {
  allocate_view_points(&g_section_points, section, "d_x", "d_y");
  allocate_view_points(&g_side_points, side, "s_x", "s_y");
  allocate_view_points(&g_plan_points, plan, "h_x", "h_y");
}

// The extra haunch before every buttress but the first.
double haunch_after_first(const LBlockDimensions& d, int i) { return i > 0 ? d.h : 0.0; }

// S0-S3, the block's outline along the wall, and S4, the slab top at x = 0.
void add_side_outline(PointWriter& side, const LBlockDimensions& d) {
  side.add(0.0, 0.0);
  side.add(0.0, d.H);
  side.add(d.L, d.H);
  side.add(d.L, 0.0);
  side.add(0.0, d.ts);
}

// ---- Codes other than 3 ------------------------------------------------------

void build_section(const LBlockDimensions& d) {
  PointWriter section(g_section_points);
  section.add(0.0, 0.0);
  section.add(0.0, d.tf);
  section.add(d.code == L_BLOCK_HORIZONTAL_FOOTING ? d.f - d.hf : 0.0, d.tf);
  section.add(d.f, d.tf + d.hf);
  section.add(d.f, d.H);
  section.add(d.f + d.tw, d.H);
  section.add(d.f + d.tw + d.bv, d.H);
  section.add(d.f + d.B, d.ts + d.hr);
  section.add(d.f + d.B, d.ts);
  section.add(d.f + d.B, 0.0);
  section.add(d.f + d.tw, d.ts + d.h);
  section.add(d.f + d.tw + d.h, d.ts);
  section.add(d.f + d.tw + d.h, d.H);
  section.add(d.f + d.B, d.ts + d.h);
}

// The side view: the block's outline, the slab top with every buttress and
// its haunches (each buttress from the point before), the haunch edges of
// the buttresses and the haunch along the front wall.
void build_side(const LBlockDimensions& d) {
  PointWriter side(g_side_points);
  add_side_outline(side, d);
  for (int i = 0; i < d.n; ++i) {
    const double xa = side.last_x() + d.a[i] - d.h - haunch_after_first(d, i);
    side.add(xa, d.ts);
    side.add(xa + d.h, d.ts + d.h);
    side.add(xa + d.h, d.H);
    side.add(xa + d.h + d.tb, d.H);
    side.add(xa + d.h + d.tb, d.ts + d.h);
    side.add(xa + 2 * d.h + d.tb, d.ts);
  }
  side.add(d.L, d.ts);
  for (int i = 0; i < d.n; ++i) {
    side.add(g_side_points.x[6 * i + 5], d.H);
    side.add(g_side_points.x[6 * i + 10], d.H);
  }
  side.add(0.0, d.ts + d.h);
  side.add(d.L, d.ts + d.h);
}

// The plan view: the outline, the front face, the back face of the front
// wall with every buttress counted down from y = L, the haunch edges along
// the buttresses and along the front wall, and for code 1 the toe of the
// footing haunch.
void build_plan(const LBlockDimensions& d) {
  PointWriter plan(g_plan_points);
  const double wall = d.f + d.tw;
  const double heel = d.f + d.B;
  plan.add(0.0, 0.0);
  plan.add(0.0, d.L);
  plan.add(heel, d.L);
  plan.add(heel, 0.0);
  plan.add(d.f, d.L);
  plan.add(d.f, 0.0);
  plan.add(wall, d.L);
  for (int i = 0; i < d.n; ++i) {
    const double yb = plan.last_y() - (d.a[i] - d.h - haunch_after_first(d, i));
    plan.add(wall, yb);
    plan.add(wall + d.h, yb - d.h);
    plan.add(heel, yb - d.h);
    plan.add(heel, yb - d.h - d.tb);
    plan.add(wall + d.h, yb - d.h - d.tb);
    plan.add(wall, yb - 2 * d.h - d.tb);
  }
  plan.add(wall, 0.0);
  for (int i = 0; i < d.n; ++i) {
    plan.add(heel, g_plan_points.y[6 * i + 7]);
    plan.add(heel, g_plan_points.y[6 * i + 12]);
  }
  plan.add(wall + d.h, d.L);
  plan.add(wall + d.h, 0.0);
  if (d.code == L_BLOCK_HORIZONTAL_FOOTING) {
    plan.add(d.f - d.hf, d.L);
    plan.add(d.f - d.hf, 0.0);
  }
}

// ---- Code 3: inclined front wall ------------------------------------------------

// The side view: each buttress up to y4 at its faces, widened by h to the
// level y3 of the wall's back face.
void build_inclined_side(const LBlockDimensions& d, double a0, double y3, double y4) {
  PointWriter side(g_side_points);
  add_side_outline(side, d);
  for (int i = 0; i < d.n; ++i) {
    const double spacing = i == 0 ? a0 : d.a[i];
    const double xa = side.last_x() + spacing - d.h - haunch_after_first(d, i);
    side.add(xa, d.ts);
    side.add(xa + d.h, d.ts + d.h);
    side.add(xa + d.h, y4);
    side.add(xa, y3);
    side.add(xa + 2 * d.h + d.tb, y3);
    side.add(xa + d.h + d.tb, y4);
    side.add(xa + d.h + d.tb, d.ts + d.h);
    side.add(xa + 2 * d.h + d.tb, d.ts);
  }
  side.add(d.L, d.ts);
  side.add(0.0, y3);
  side.add(d.L, y3);
  side.add(0.0, d.ts + d.h);
  side.add(d.L, d.ts + d.h);
}

// The plan view: buttresses counted up from y = 0; the heel pairs each
// begin from the end of the pair before.
void build_inclined_plan(const LBlockDimensions& d, double a0, double x2, double x3, double x4) {
  PointWriter plan(g_plan_points);
  plan.add(0.0, 0.0);
  plan.add(0.0, d.L);
  plan.add(d.B, d.L);
  plan.add(d.B, 0.0);
  plan.add(x2, 0.0);
  plan.add(x2, d.L);
  plan.add(x3, 0.0);
  for (int i = 0; i < d.n; ++i) {
    const double spacing = i == 0 ? a0 : d.a[i];
    const double yb = plan.last_y() + spacing - d.h - haunch_after_first(d, i);
    plan.add(x3, yb);
    plan.add(x4, yb + d.h);
    plan.add(d.B, yb + d.h);
    plan.add(d.B, yb + d.h + d.tb);
    plan.add(x4, yb + d.h + d.tb);
    plan.add(x3, yb + 2 * d.h + d.tb);
  }
  plan.add(x3, d.L);
  for (int i = 0; i < d.n; ++i) {
    const double ys = i == 0 ? a0 - d.h : plan.last_y() + d.a[i] - 2 * d.h;
    plan.add(d.B, ys);
    plan.add(d.B, ys + 2 * d.h + d.tb);
  }
}

}  // namespace

LBlockDimensions l_block_dimensions(int slot) {
  const WallBlock& block = g_blocks[slot];
  const LBlockLayout& l = block.l_block;
  const double* d = l.dimensions;
  return {d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[12], d[13],
          l.cells_across, l.cell_width_along, block.shape_code};
}

double centred_first_spacing(const LBlockDimensions& d) { return (d.L - d.tb) * 0.5; }

double inclined_section_x(int slot, int k) {
  return g_blocks[slot].l_block.outline_x[k] - g_blocks[slot].origin_x;
}

double inclined_section_y(int slot, int k) {
  return g_blocks[slot].l_block.outline_y[k] - g_blocks[slot].origin_y;
}

int build_l_block_view_outlines(int slot) {
  const LBlockDimensions d = l_block_dimensions(slot);
  allocate_views(SECTION_POINTS, 8 * d.n + 8,
                 8 * d.n + 10 + (d.code == L_BLOCK_HORIZONTAL_FOOTING ? 2 : 0));
  build_section(d);
  build_side(d);
  build_plan(d);
  return 0;
}

int build_inclined_l_block_view_outlines(int slot) {
  const LBlockDimensions d = l_block_dimensions(slot);
  allocate_views(INCLINED_SECTION_POINTS, 8 * d.n + 10, 8 * d.n + 8);
  PointWriter section(g_section_points);
  for (int k = 0; k < INCLINED_SECTION_POINTS; ++k)
    section.add(inclined_section_x(slot, k), inclined_section_y(slot, k));
  const double a0 = centred_first_spacing(d);
  build_inclined_side(d, a0, inclined_section_y(slot, 3), inclined_section_y(slot, 4));
  build_inclined_plan(d, a0, inclined_section_x(slot, 2), inclined_section_x(slot, 3),
                      inclined_section_x(slot, 4));
  return 0;
}

int measure_l_block_views(int /*slot*/) {
  measure_view(&g_section_view, g_section_points.x.get(), g_section_points.y.get(),
               g_section_points.count);
  measure_view(&g_side_view, g_side_points.x.get(), g_side_points.y.get(), g_side_points.count);
  measure_view(&g_plan_view, g_plan_points.x.get(), g_plan_points.y.get(), g_plan_points.count);
  return 0;
}

int layout_l_block_views(int /*slot*/) {
  layout_views({3600 - 18 * g_text_size, text_offset(6.0) + 100, 200});
  return 0;
}
