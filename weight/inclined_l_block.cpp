/*
 * Computes the weight or the buoyancy of an L-shaped block whose front wall leans back. It builds
 * the section from inclined_l_geometry. For buoyancy it cuts the section at R.W.L., picks a water
 * band, and drops the members left dry by zeroing their counts. It then writes the sixteen member
 * rows to the trace file and walks the fill layers down from the haunch top, adding one group of
 * fill and deduction rows per layer taken. finish_l_block_table turns everything into the pages.
 * The trace is written before the fill is appended, so it holds the members only.
 */
#include "weight/inclined_l_block.h"

#include <cmath>
#include <vector>

#include "model/design_model.h"
#include "model/output_file.h"
#include "model/plane_geometry.h"
#include "run/case_globals.h"
#include "weight/inclined_l_block_geometry.h"
#include "weight/l_block_table.h"
#include "weight/member_table.h"

namespace {

// Indices of the member rows.
enum InclinedMember {
  // These are positions in the vector that member_rows builds. drop_dry_members and add_fill_group
  // index the rows by them, so changing the row order breaks both.
  FRONT_WALL_1 = 0,
  FRONT_WALL_2 = 1,
  FRONT_WALL_3 = 2,
  FRONT_WALL_4 = 3,
  BOTTOM_SLAB = 4,
  BUTTRESS_TRIANGLE_2 = 7,
  FRONT_HAUNCH_2 = 11,
  FIRST_SLAB_HAUNCH = 12,
  MEMBER_ROWS = 16,
};

struct InclinedSizes {
  double L, tb, kh, Bs, tw, hv;
  int n;
  // n is used as the count of buttress rows and, doubled, of the haunch rows on both sides of each
  // buttress.
  explicit InclinedSizes(const LBlockLayout& body) {
    const double* d = body.dimensions;
    L = d[L_LENGTH];
    tb = d[L_BUTTRESS_THICKNESS];
    kh = d[L_HAUNCH];
    Bs = d[L_SLAB_WIDTH];
    tw = d[L_FRONT_WALL];
    hv = d[IL_VERTICAL_FACE];
    n = body.cells_across;
  }
};

// The sixteen member rows, the slab thickness taken as wh[1] (the
// submerged slab when R.W.L. lies in it). Between the slab top and hv the
// back face at R.W.L. (x18) closes the lower front wall.
std::vector<WeightTableRow> member_rows(const InclinedLGeometry& g, const InclinedSizes& s,
                                        InclinedLWaterBand band, double gamma) {
  const double* wh = g.wh;
  const double* wb = g.wb;
  const double* x = g.x;
  const double* y = g.y;
  const double c = std::cos(g.theta), sn = std::sin(g.theta), tn = std::tan(g.theta);
  const double ts = wh[1], kh = s.kh, tw = s.tw, L = s.L, tb = s.tb;
  const int n = s.n;
  // Front walls 3 and 4 are counted only when hv differs from the slab thickness in use, which can
  // be the cut slab height in the slab band.
  const int k23 = std::fabs(s.hv - ts) >= EQUALITY_TOLERANCE ? 1 : 0;
  // The chamfer rows count only while the chamfer has both width and height, and the water cut
  // zeroes these once R.W.L. lies below the chamfer bottom.
  const int k89 = wb[10] > 0.0 && wh[10] > 0.0 ? n : 0;
  // tw/c is the horizontal width of the leaning wall of normal thickness tw. In the face band, the
  // back face at R.W.L. (x18) is used instead.
  const double face = band == WATER_AT_FACE ? x[P_WATER_BACK_FACE] : tw / c;
  const double x3 = x[P_BACK_TOP], y3 = y[P_BACK_TOP], x4 = x[P_HAUNCH_TOP],
               y4 = y[P_HAUNCH_TOP];
  const double x10 = x[P_HAUNCH_LINE_SLAB], x11 = x[P_BACK_FACE_SLAB],
               x12 = x[P_HAUNCH_LINE_HAUNCH], x14 = x[P_BUTTRESS_TOP];
  // The buttress rectangle excludes the chamfer width, which the two chamfer rows take.
  const double body = wb[4] - wb[10];
  // Members on the leaning wall place their centroid by stepping along the wall and across it from
  // the top point, rotated by θ. For example, front wall 2 goes 2tw/3 across and wh[4]/3 down the
  // slope from P_BACK_TOP.
  std::vector<WeightTableRow> rows = {
      member_row("前  壁  １      ", tw, L, wh[5], 1, 1, gamma, x3 / 2.0, (y3 + s.hv) / 2.0),
      member_row("前  壁  ２      ", tw, L, wh[4], 1, 2, gamma,
                 x3 - (2.0 * tw / 3.0) * c - (wh[4] / 3.0) * sn,
                 y3 - (wh[4] / 3.0) * c + (2.0 * tw / 3.0) * sn),
      member_row("前  壁  ３      ", wb[8], L, wh[9], k23, 2, gamma, wb[8] / 3.0,
                 ts + wh[9] / 3.0),
      member_row("前  壁  ４      ", face, L, wh[9], k23, 2, gamma, (face + wb[8]) / 3.0,
                 ts + 2.0 * wh[9] / 3.0),
      member_row("底  版          ", s.Bs, L, wh[1], 1, 1, gamma, s.Bs / 2.0, wh[1] / 2.0),
      member_row("扶  壁  四角    ", body, tb, wh[8], n, 1, gamma, x14 + body / 2.0,
                 ts + wh[8] / 2.0),
      member_row("扶  壁  三角１  ", wb[3], tb, wh[8], n, 2, gamma, x11 + 2.0 * wb[3] / 3.0,
                 ts + wh[8] / 3.0),
      member_row("扶  壁  三角２  ", kh, tb, wh[6], n, 2, gamma,
                 x4 - (2.0 * kh / 3.0) * c - (wh[6] / 3.0) * sn,
                 y4 - (wh[6] / 3.0) * c + (2.0 * kh / 3.0) * sn),
      member_row("扶  壁  三角３  ", wb[10], tb, wh[10], k89, 2, gamma,
                 s.Bs - 2.0 * wb[10] / 3.0, ts + wh[11] + wh[10] / 3.0),
      member_row("扶  壁  四角２  ", wb[10], tb, wh[11], k89, 1, gamma, s.Bs - wb[10] / 2.0,
                 ts + wh[11] / 2.0),
      member_row("ﾊﾝﾁ 前壁/扶壁１ ", wb[7], kh, wh[8], 2 * n, 2, gamma,
                 x11 + wb[7] / 3.0 + tn * wh[8] / 2.0, ts + wh[8] / 2.0),
      member_row("ﾊﾝﾁ 前壁/扶壁２ ", kh, kh, wh[6], 2 * n, 3, gamma,
                 x4 - (3.0 * kh / 4.0) * c - (3.0 * wh[6] / 8.0) * sn,
                 y4 - (3.0 * wh[6] / 8.0) * c + (3.0 * kh / 4.0) * sn),
      member_row("ﾊﾝﾁ 扶壁/底版１ ", wb[5], kh, kh, 2 * n, 2, gamma, x12 + wb[5] / 2.0,
                 ts + kh / 3.0),
      member_row("ﾊﾝﾁ 扶壁/底版２ ", wb[6], kh, kh, 2 * n, 3, gamma, x10 + 5.0 * wh[6] / 8.0,
                 ts + kh / 4.0),
      member_row("ﾊﾝﾁ 前壁/底版   ", wb[7], g.wl[2], kh, 1, 2, gamma,
                 x11 + (wh[6] + wb[7]) / 3.0, ts + kh / 3.0),
      member_row("ﾊﾝﾁ 隅角部      ", wb[7], kh, kh, 2 * n, 3, gamma,
                 x11 + 5.0 * wb[7] / 8.0 + (3.0 * kh / 8.0) * tn, ts + 3.0 * kh / 8.0),
  };
  // The member rows form one group ahead of the fill groups appended later.
  close_row_group(rows);
  return rows;
}

// The rows that lie above R.W.L. in the band weigh nothing in the buoyancy.
void drop_dry_members(std::vector<WeightTableRow>& rows, InclinedLWaterBand band, double rwl,
                      double buttress_top) {
  // Zeroing the count keeps the row and its index, so FIRST_SLAB_HAUNCH and the other indices
  // still find the right rows.
  auto drop = [&rows](std::initializer_list<int> members) {
    for (int m : members) rows[m].count = 0;
  };
  switch (band) {
    case WATER_OVER_WALL: break;
    case WATER_AT_WALL_TIP: drop({FRONT_WALL_2}); break;
    case WATER_AT_BUTTRESS:
      // When R.W.L. reaches the buttress top, only the wall tip is dry. Below it, the upper
      // buttress triangle and its haunch also go.
      if (rwl >= buttress_top)
        drop({FRONT_WALL_2});
      else
        drop({FRONT_WALL_2, BUTTRESS_TRIANGLE_2, FRONT_HAUNCH_2});
      break;
    case WATER_AT_FACE: drop({FRONT_WALL_1, FRONT_WALL_2, BUTTRESS_TRIANGLE_2, FRONT_HAUNCH_2}); break;
    // Only the slab stays, and it now ends the member group.
    case WATER_IN_SLAB:
      for (int m = 0; m < MEMBER_ROWS; ++m)
        if (m != BOTTOM_SLAB) rows[m].count = 0;
      rows[BOTTOM_SLAB].mark = GROUP_END_ROW;
      break;
  }
}

// "CHECK_L.CSV": the points, the length table, then the member rows as
// formed (local centroids, no volume).
void write_trace(const InclinedLGeometry& g, const std::vector<WeightTableRow>& rows) {
  // "wt" truncates the file and the later "at" appends to it, so the file holds only the block
  // computed last.
  std::FILE* f = create_output_file(INCLINED_L_TRACE_FILE, "wt");
  std::fprintf(f, ",xdmy,ydmy\n");
  for (int i = 0; i < INCLINED_L_POINTS; ++i)
    std::fprintf(f, "%d,%1.10f,%1.10f\n", i, g.x[i], g.y[i]);
  std::fprintf(f, "\n,wh[i],wb[i],wl[i],ws[i]\n");
  for (int i = 0; i < INCLINED_L_LENGTH_ROWS; ++i)
    std::fprintf(f, "%d,%1.10f,%1.10f,%1.10f,%1.10f\n", i, g.wh[i], g.wb[i], g.wl[i], g.ws[i]);
  std::fclose(f);

  f = create_output_file(INCLINED_L_TRACE_FILE, "at");
  std::fprintf(f, "\n名称,B,L,H,係数,個数,V,X,Y\n");
  for (const WeightTableRow& r : rows) {
    const bool subtotal = r.mark == SUBTOTAL_ROW;
    // Subtotal rows print 0 for the divisor, and the volume column is left empty.
    std::fprintf(f, "%s,%1.10f,%1.10f,%1.10f,%d,%d,,%1.10f,%1.10f\n", r.name, r.width, r.length,
                 r.height, subtotal ? 0 : r.divisor, r.count, r.x, r.y);
  }
  std::fclose(f);
}

// A point on the back face and one on the chamfer line at a level of the
// fill walk.
struct FillLevel {
  double y;
  double back_x;  // the back face
  double edge_x;  // the buttress edge: the chamfer, else the back end
  double edge_y;
};

FillLevel level_below(const InclinedLGeometry& g, const FillLevel& above, double b, bool last,
                      double back_end) {
  // The level starts with the back-face x from above and the edge at the back end. If a crossing
  // below fails, cross_level leaves these values in place.
  FillLevel level{b, above.back_x, back_end, b};
  double y = 0.0;
  // The last level lies on the slab, so it uses the back-face slab point directly instead of a
  // crossing.
  if (last)
    level.back_x = g.x[P_BACK_FACE_SLAB];
  else
    cross_level(g, P_BACK_TOP, P_BACK_FACE_SLAB, b, &level.back_x, &y);
  // The edge follows the chamfer only while b lies strictly between the chamfer bottom and the
  // haunch top.
  if (g.y[P_CHAMFER_BOTTOM] < b && b < g.y[P_HAUNCH_TOP])
    cross_level(g, P_CHAMFER_TOP, P_CHAMFER_BOTTOM, b, &level.edge_x, &level.edge_y);
  return level;
}

constexpr const char* SLAB_HAUNCH_DEDUCTIONS[4] = {"   ﾊﾝﾁ扶壁/底版1", "   ﾊﾝﾁ扶壁/底版2",
                                                   "    ﾊﾝﾁ前壁/底版", "       ﾊﾝﾁ隅角部"};

// The fill row between levels u (top) and b with its deductions: the sloped
// part behind the back face and the rest to the back end, less the buttress
// (its slope, its body, the chamfer triangle and the column under it) and
// the vertical haunches; the last row also less the slab haunches.
void add_fill_group(std::vector<WeightTableRow>& rows, const InclinedLGeometry& g,
                    const InclinedSizes& s, const LFillRow& fill, const FillLevel& u,
                    const FillLevel& b, const std::vector<WeightTableRow>* slab_haunches) {
  const double t = fill.thickness, gamma = fill.unit_weight;
  const double y16 = g.y[P_CHAMFER_BOTTOM];
  // slope is the horizontal run of the back face between the two levels. It forms the triangle
  // next to the wall, and the rest runs from the upper back-face point to the back end.
  const double slope = u.back_x - b.back_x;
  const double rest = s.Bs - u.back_x;
  rows.push_back(member_row(fill.name, slope, s.L, t, 1, 2, gamma, b.back_x + 2.0 * slope / 3.0,
                            b.y + t / 3.0));
  rows.push_back(member_row(fill.name, rest, s.L, t, 1, 1, gamma, u.back_x + rest / 2.0,
                            b.y + t / 2.0));
  rows.push_back(member_row("      扶壁  三角", slope, s.tb, t, s.n, -2, gamma,
                            b.back_x + 2.0 * slope / 3.0, b.y + t / 3.0));
  const double body = u.edge_x - u.back_x;
  rows.push_back(member_row("      扶壁  四角", body, s.tb, t, s.n, -1, gamma,
                            u.back_x + body / 2.0, b.y + t / 2.0));
  const double chamfer = std::fabs(u.edge_x - b.edge_x);
  double triangle, triangle_y, column;
  // If the chamfer bottom y16 lies strictly between the edge levels, the deduction splits into a
  // triangle above y16 and a column below it. Otherwise the whole height is a triangle. For
  // example, u.edge_y = 5, b.edge_y = 3 and y16 = 4 give a triangle of 1 at 4.333 and a column of
  // 1 centred at 3.5.
  if (u.edge_y <= y16 || y16 <= b.edge_y) {
    triangle = u.edge_y - b.edge_y;
    triangle_y = b.edge_y + triangle / 3.0;
    column = 0.0;
  } else {
    triangle = u.edge_y - y16;
    triangle_y = y16 + triangle / 3.0;
    column = y16 - b.edge_y;
  }
  // A chamfer narrower than the tolerance counts no triangle and no column rows.
  const bool wide = chamfer >= EQUALITY_TOLERANCE;
  rows.push_back(member_row("     扶壁  三角1", chamfer, s.tb, triangle, wide ? s.n : 0, -2,
                            gamma, u.edge_x + chamfer / 3.0, triangle_y));
  rows.push_back(member_row("     扶壁  四角1", chamfer, s.tb, column,
                            wide && column >= EQUALITY_TOLERANCE ? s.n : 0, -1, gamma,
                            u.edge_x + chamfer / 2.0, b.edge_y + column / 2.0));
  const double haunch = g.wb[7];
  rows.push_back(member_row("    ﾊﾝﾁ前壁/扶壁", haunch, s.kh, t, 2 * s.n, -2, gamma,
                            b.back_x + haunch / 3.0 + std::tan(g.theta) * t / 2.0,
                            (u.y + b.y) / 2.0));
  if (slab_haunches) {
    for (int k = 0; k < 4; ++k) {
      // These copy member rows 12 to 15 with the divisor negated, so the slab haunches come off
      // the last fill layer at their own centroids.
      const WeightTableRow& m = (*slab_haunches)[FIRST_SLAB_HAUNCH + k];
      rows.push_back(member_row(SLAB_HAUNCH_DEDUCTIONS[k], m.width, m.length, m.height, m.count,
                                -m.divisor, gamma, m.x, m.y));
    }
  }
  close_row_group(rows);
}

// The fill walked down from the buttress top, the last row ending on the
// slab; every row, taken or not, moves the back-face and chamfer points.
void add_fill_groups(std::vector<WeightTableRow>& rows, const InclinedLGeometry& g,
                     const InclinedSizes& s, const std::vector<LFillRow>& fill, double slab) {
  // The member rows are copied here because add_fill_group appends to rows while reading them, and
  // appending could move the vector's storage.
  const std::vector<WeightTableRow> members(rows);
  // The walk starts at the haunch-top level, with the back face at the buttress top and the edge
  // at the chamfer top.
  FillLevel u{g.y[P_HAUNCH_TOP], g.x[P_BUTTRESS_TOP], g.x[P_CHAMFER_TOP], g.y[P_CHAMFER_TOP]};
  for (std::size_t i = 0; i < fill.size(); ++i) {
    const bool last = i + 1 == fill.size();
    // The last layer always ends on the slab, whatever its stated thickness.
    const double b = last ? slab : u.y - fill[i].thickness;
    const FillLevel below = level_below(g, u, b, last, s.Bs);
    if (fill[i].taken) add_fill_group(rows, g, s, fill[i], u, below, last ? &members : nullptr);
    // Layers that are not taken still advance the upper level, so later layers keep their true
    // heights.
    u = below;
  }
}

}  // namespace

int compute_inclined_l_block_load(int slot, std::FILE* page_list, int flag) {
  const WallBlock& block = g_blocks[slot];
  const LBlockLayout& body = block.l_block;
  // Any nonzero flag selects the buoyancy half.
  const LoadHalf half = flag == 0 ? WEIGHT_HALF : BUOYANCY_HALF;
  // R.W.L. is turned into the block's own coordinates, which are measured from its origin.
  const double rwl = g_rwl - block.origin_y;
  const InclinedSizes s(body);

  InclinedLGeometry g = inclined_l_geometry(body);
  InclinedLWaterBand band = WATER_OVER_WALL;
  if (half == BUOYANCY_HALF) {
    cut_inclined_l_at_water(g, body, rwl);
    band = inclined_l_water_band(g, body, rwl);
  }
  std::vector<WeightTableRow> rows =
      member_rows(g, s, band, l_block_member_unit_weight(block, half));
  if (half == BUOYANCY_HALF) drop_dry_members(rows, band, rwl, g.y[P_HAUNCH_TOP]);
  write_trace(g, rows);

  const double slab = body.dimensions[L_SLAB];
  // The fill layers are split between the haunch top and the slab, with R.W.L. and the half given
  // as well.
  add_fill_groups(rows, g, s,
                  split_fill_layers(body, g.y[P_HAUNCH_TOP], slab, rwl, half), slab);
  finish_l_block_table(slot, half, rows, ROUNDED_SIZES, page_list);
  return 0;
}
