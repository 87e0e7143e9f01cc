#include "weight/l_shaped_block.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/triangle_lever_option.h"
#include "weight/block_pages.h"
#include "weight/inclined_l_block.h"
#include "weight/l_block_table.h"
#include "weight/load_rounding.h"
#include "weight/member_table.h"

namespace {

// A buttress whose sloped part is lower than this has none: it is bw wide
// over its whole height.
constexpr double NO_SLOPE_TOLERANCE = 0.0001;

// The sizes of the block, local x from the toe of the footing (the front
// face at bf), y from the base.
struct LBlockSizes {
  double height, slab, lower, footing, slab_width, wall, top_width, projection, length,
      thickness, haunch, footing_haunch;
  int buttresses;
  double wall_height;  // hw = H - ts
  double back;         // bw = Bs - tw, the slab behind the front wall
  double slope_width;  // sw = bw - bt
  double slope_height; // sh = hw - hb
  int shape;

  explicit LBlockSizes(const WallBlock& block) {
    const LBlockLayout& b = block.l_block;
    const double* d = b.dimensions;
    height = d[L_HEIGHT];
    slab = d[L_SLAB];
    lower = d[L_BUTTRESS_LOWER];
    footing = d[L_FOOTING_THICKNESS];
    slab_width = d[L_SLAB_WIDTH];
    wall = d[L_FRONT_WALL];
    top_width = d[L_BUTTRESS_TOP];
    projection = d[L_FOOTING_PROJECTION];
    length = d[L_LENGTH];
    thickness = d[L_BUTTRESS_THICKNESS];
    haunch = d[L_HAUNCH];
    footing_haunch = d[L_FOOTING_HAUNCH];
    buttresses = b.cells_across;
    wall_height = height - slab;
    back = slab_width - wall;
    slope_width = back - top_width;
    slope_height = wall_height - lower;
    shape = block.shape_code;
  }

  bool sloped() const { return std::fabs(slope_height) >= NO_SLOPE_TOLERANCE; }
  double behind_wall() const { return projection + wall; }  // x of the back face

  // Width of a buttress `depth` below the block top: widening from bt over
  // the sloped part, bw below it (rounded; bw where it exceeds bw).
  double buttress_width(double depth) const {
    if (!sloped()) return back;
    const double w = round_load(top_width + depth * slope_width / slope_height);
    return w > back ? back : w;
  }
};

// The buttress as the member rows take it: the upright part w wide, the
// sloped part ws wide and hs high over the lower part hl high; hu = hl + hs
// is the upright height of the front wall, the buttress and the vertical
// haunches.
struct ButtressFigures {
  double w, ws, hs, hl;
  double upright() const { return hl + hs; }
};

ButtressFigures weight_figures(const LBlockSizes& s) {
  return {s.top_width, s.slope_width, s.slope_height, s.lower};
}

// The submerged buttress with R.W.L. at `rwl` (section level) at or above
// the slab top.
ButtressFigures buoyancy_figures(const LBlockSizes& s, double origin_y, double rwl) {
  if (!s.sloped()) return {s.back, 0.0, 0.0, std::min(s.lower, rwl - (origin_y + s.slab))};
  ButtressFigures f{};
  f.w = round_load(s.top_width + (origin_y + s.height - rwl) * s.slope_width / s.slope_height);
  f.ws = s.back - f.w;
  f.hs = rwl - (origin_y + s.slab + s.lower);
  f.hl = s.lower;
  if (f.w > s.back) {
    f = {s.back, 0.0, 0.0, rwl - (origin_y + s.slab)};
  } else if (f.w < s.top_width) {
    f.w = s.top_width;
    f.ws = s.slope_width;
    f.hs = s.slope_height;
  }
  return f;
}

// The centre of the corner haunches: a third of kh from both faces with
// KESON 0, else 5/8 across and 3/8 up.
void corner_haunch_centre(const LBlockSizes& s, double* x, double* y) {
  const double kh = s.haunch;
  if (g_option_keson == 0) {
    *x = s.behind_wall() + kh / 3.0;
    *y = s.slab + kh / 3.0;
  } else {
    *x = s.behind_wall() + 5.0 * kh / 8.0;
    *y = s.slab + 3.0 * kh / 8.0;
  }
}

// The three slab haunches (across, along, corner) as rows of `count_sign`
// (1 members, -1 deductions from the fill).
void add_slab_haunches(std::vector<WeightTableRow>& rows, const LBlockSizes& s, double gamma,
                       const char* const names[3], int sign) {
  const double kh = s.haunch, bw = s.back;
  const int n = s.buttresses;
  const double level = s.slab + kh / 3.0;
  rows.push_back(member_row(names[0], bw - kh, kh, kh, 2 * n, 2 * sign, gamma,
                            s.behind_wall() + kh + (bw - kh) / 2.0, level));
  rows.push_back(member_row(names[1], kh, s.length - (2.0 * kh + s.thickness) * n, kh, 1,
                            2 * sign, gamma, s.behind_wall() + kh / 3.0, level));
  double x, y;
  corner_haunch_centre(s, &x, &y);
  rows.push_back(member_row(names[2], kh, kh, kh, 2 * n, 3 * sign, gamma, x, y));
}

constexpr const char* MEMBER_HAUNCH_NAMES[3] = {"水平ハンチ横断側", "水平ハンチ縦断側",
                                                "隅角部ハンチ    "};
constexpr const char* FILL_HAUNCH_NAMES[3] = {"    水平ハンチ横", "    水平ハンチ縦",
                                              "    隅角部ハンチ"};

// Rows 0 to 8: slab, front wall, buttress, haunches.
void add_body_rows(std::vector<WeightTableRow>& rows, const LBlockSizes& s,
                   const ButtressFigures& f, double gamma) {
  const double x = s.behind_wall(), ts = s.slab, hu = f.upright(), kh = s.haunch;
  const int n = s.buttresses;
  const int sloped_count = f.ws == 0.0 ? 0 : n;
  rows.push_back(member_row("底  版          ", s.slab_width, s.length, ts, 1, 1, gamma,
                            s.projection + s.slab_width / 2.0, ts / 2.0));
  rows.push_back(member_row("前  壁          ", s.wall, s.length, hu, 1, 1, gamma,
                            s.projection + s.wall / 2.0, ts + hu / 2.0));
  rows.push_back(member_row("扶  壁    （縦）", f.w, s.thickness, hu, n, 1, gamma,
                            x + f.w / 2.0, ts + hu / 2.0));
  rows.push_back(member_row("扶  壁  （三角）", f.ws, s.thickness, f.hs, sloped_count, 2,
                            gamma, x + f.w + f.ws / 3.0, ts + f.hl + f.hs / 3.0));
  rows.push_back(member_row("扶  壁    （横）", f.ws, s.thickness, f.hl, sloped_count, 1,
                            gamma, x + f.w + f.ws / 2.0, ts + f.hl / 2.0));
  rows.push_back(member_row("垂直ハンチ      ", kh, kh, hu, 2 * n, 2, gamma, x + kh / 3.0,
                            ts + hu / 2.0));
  add_slab_haunches(rows, s, gamma, MEMBER_HAUNCH_NAMES, 1);
}

constexpr const char* FOOTING_NAME = "フーチング      ";
constexpr const char* FOOTING_HAUNCH_NAME = "フーチングハンチ";

// Rows 9 and 10: the footing and its haunch (none for shape code 4). Code 1
// has a kf × kf triangle against the front face, code 2 one over the whole
// projection, the other codes a haunch 0 wide.
WeightTableRow footing_row(const LBlockSizes& s, double height, double gamma) {
  return member_row(FOOTING_NAME, s.projection, s.length, height, 1, 1, gamma,
                    s.projection / 2.0, height / 2.0);
}

WeightTableRow footing_haunch_row(const LBlockSizes& s, double gamma) {
  const double bf = s.projection, kf = s.footing_haunch;
  double width = 0.0, x = 0.0;
  if (s.shape == 1) {
    width = kf;
    x = bf - kf / 3.0;
  } else if (s.shape == 2) {
    width = bf;
    x = 2.0 * bf / 3.0;
  }
  return member_row(FOOTING_HAUNCH_NAME, width, s.length, kf, 1, 2, gamma, x,
                    s.footing + kf / 3.0);
}

void add_footing_rows(std::vector<WeightTableRow>& rows, const LBlockSizes& s, double gamma) {
  rows.push_back(footing_row(s, s.footing, gamma));
  rows.push_back(footing_haunch_row(s, gamma));
}

constexpr int NO_FOOTING = 4;  // shape code

std::vector<WeightTableRow> member_rows(const LBlockSizes& s, const ButtressFigures& f,
                                        double gamma) {
  std::vector<WeightTableRow> rows;
  add_body_rows(rows, s, f, gamma);
  if (s.shape != NO_FOOTING) add_footing_rows(rows, s, gamma);
  close_row_group(rows);
  return rows;
}

// The footing haunch below R.W.L. at `submerged` above the footing top
// (0 < submerged < kf): the trapezoid split into its triangle and, as a row
// without a name, the rectangle under the part above the water.
void add_cut_footing_haunch(std::vector<WeightTableRow>& rows, const LBlockSizes& s,
                            double submerged, double gamma) {
  const double bf = s.projection, kf = s.footing_haunch, h = submerged;
  const double dry = kf - h;  // height of the haunch above R.W.L.
  double triangle = 0.0, rectangle = 0.0, x_triangle = 0.0, x_rectangle = 0.0;
  if (s.shape == 1) {
    triangle = h;
    rectangle = dry;
    x_triangle = bf - dry - h / 3.0;
    x_rectangle = bf - dry / 2.0;
  } else if (s.shape == 2) {
    rectangle = bf * dry / kf;
    triangle = bf - rectangle;
    x_triangle = 2.0 * triangle / 3.0;
    x_rectangle = bf - rectangle / 2.0;
  }
  const double tf = s.footing;
  rows.push_back(member_row(FOOTING_HAUNCH_NAME, triangle, s.length, h, 1, 2, gamma,
                            x_triangle, tf + h / 3.0));
  rows.push_back(member_row("", rectangle, s.length, h, 1, 1, gamma, x_rectangle,
                            tf + h / 2.0));
}

// Moves the end mark of the group before the final subtotal from an
// uncounted (unprinted) row to the last counted one, so that the printed
// group is closed by its rule.
void end_group_at_last_counted_row(std::vector<WeightTableRow>& rows) {
  for (std::size_t i = rows.size() - 1; i-- > 0;) {
    if (rows[i].count > 0) {
      rows[i].mark = GROUP_END_ROW;
      return;
    }
    rows[i].mark = ORDINARY_ROW;
  }
}

// R.W.L. inside the bottom slab, `depth` above the base: the slab, the
// footing and the footing haunch as far as they are under water; the
// other members are listed with count 0. The last counted row ends the
// group.
std::vector<WeightTableRow> members_under_slab_top(const LBlockSizes& s, double depth,
                                                   double gamma) {
  std::vector<WeightTableRow> rows;
  add_body_rows(rows, s, {s.back, 0.0, 0.0, 0.0}, gamma);
  for (std::size_t i = 1; i < rows.size(); ++i) rows[i].count = 0;
  rows[0].height = depth;
  rows[0].y = depth / 2.0;
  if (s.shape != NO_FOOTING) {
    rows.push_back(footing_row(s, std::min(s.footing, depth), gamma));
    const double submerged = depth - s.footing;
    if (submerged >= s.footing_haunch) {
      rows.push_back(footing_haunch_row(s, gamma));
    } else if (submerged > 0.0) {
      add_cut_footing_haunch(rows, s, submerged, gamma);
    }
  }
  close_row_group(rows);
  end_group_at_last_counted_row(rows);
  return rows;
}

// ---- Fill ---------------------------------------------------------------------

// Where a level lies against the buttress: in its sloped part, in its lower
// full-width part above the horizontal haunches, or among those haunches.
enum ButtressZone { SLOPED_ZONE, MIDDLE_ZONE, HAUNCH_ZONE };

struct FillZones {
  double slope_bottom;  // zs = ts + hb
  double haunch_top;    // zh = ts + kh
  double top;           // H

  bool top_sloped(double u) const { return slope_bottom < u && u <= top; }
  ButtressZone bottom_zone(double b) const {
    if (slope_bottom < b && b <= top) return SLOPED_ZONE;
    if (haunch_top < b && b <= slope_bottom) return MIDDLE_ZONE;
    return HAUNCH_ZONE;
  }
};

// The fill row between levels u and b with its buttress deductions: the
// upright part (U), in the sloped zone its triangle (T) and the rectangle
// below it (R), the vertical haunches (V) and, when `slab_haunches`, the
// haunches on the slab (X, Z, K).
void add_fill_group(std::vector<WeightTableRow>& rows, const LBlockSizes& s, const FillZones& z,
                    const LFillRow& fill, double u, double b, bool slab_haunches) {
  const double t = fill.thickness, gamma = fill.unit_weight, x = s.behind_wall();
  const double tb = s.thickness, kh = s.haunch;
  const int n = s.buttresses;
  const bool top_sloped = z.top_sloped(u);
  const ButtressZone bottom = z.bottom_zone(b);
  const double wu = top_sloped ? s.buttress_width(s.height - u) : s.back;
  const double wb = s.buttress_width(s.height - b);
  const double hsf = std::max(u - z.slope_bottom, 0.0);
  const double hlf = std::max(z.slope_bottom - b, 0.0);

  rows.push_back(member_row(fill.name, s.back, s.length, t, 1, 1, gamma, x + s.back / 2.0,
                            b + t / 2.0));
  rows.push_back(member_row("      扶壁   縦 ", wu, tb, t, n, -1, gamma, x + wu / 2.0,
                            b + t / 2.0));
  if (top_sloped) {
    const bool both_sloped = bottom == SLOPED_ZONE;
    rows.push_back(member_row("      扶壁  三角", wb - wu, tb, both_sloped ? t : hsf, n, -2,
                              gamma, x + wu + (wb - wu) / 3.0,
                              both_sloped ? b + t / 3.0 : b + hlf + hsf / 3.0));
    if (!both_sloped)
      rows.push_back(member_row("      扶壁   横 ", wb - wu, tb, hlf, n, -1, gamma,
                                x + wu + (wb - wu) / 2.0, b + hlf / 2.0));
  }
  rows.push_back(member_row("      垂直ハンチ", kh, kh, t, 2 * n, -2, gamma, x + kh / 3.0,
                            b + t / 2.0));
  if (bottom == HAUNCH_ZONE && slab_haunches) add_slab_haunches(rows, s, gamma, FILL_HAUNCH_NAMES, -1);
  close_row_group(rows);
}

// The fill rows walked down from the block top, every row (taken or not)
// moving the level down by its thickness. The slab haunches are deducted
// once, in the lowest taken group whose bottom lies among them.
void add_fill_groups(std::vector<WeightTableRow>& rows, const LBlockSizes& s,
                     const std::vector<LFillRow>& fill) {
  const FillZones z{s.slab + s.lower, s.slab + s.haunch, s.height};
  std::size_t deducting = fill.size();
  double u = s.height;
  for (std::size_t i = 0; i < fill.size(); ++i) {
    u -= fill[i].thickness;
    if (fill[i].taken && z.bottom_zone(u) == HAUNCH_ZONE) deducting = i;
  }
  u = s.height;
  for (std::size_t i = 0; i < fill.size(); ++i) {
    const double b = u - fill[i].thickness;
    if (fill[i].taken) add_fill_group(rows, s, z, fill[i], u, b, i == deducting);
    u = b;
  }
}

}  // namespace

int compute_l_block_load(int slot, std::FILE* page_list, int flag) {
  const WallBlock& block = g_blocks[slot];
  const LoadHalf half = flag == 0 ? WEIGHT_HALF : BUOYANCY_HALF;
  const double rwl = g_rwl, y0 = block.origin_y;
  if (half == BUOYANCY_HALF && y0 >= rwl)
    return write_no_buoyancy_page(L_BLOCK_NO_BUOYANCY_PAGE, slot, page_list);
  if (block.shape_code == L_BLOCK_INCLINED_FRONT_WALL) {
    compute_inclined_l_block_load(slot, page_list, flag);
    return 0;
  }

  const LBlockSizes s(block);
  const double gamma = l_block_member_unit_weight(block, half);
  std::vector<WeightTableRow> rows;
  if (half == WEIGHT_HALF)
    rows = member_rows(s, weight_figures(s), gamma);
  else if (rwl < y0 + s.slab)
    rows = members_under_slab_top(s, rwl - y0, gamma);
  else
    rows = member_rows(s, buoyancy_figures(s, y0, rwl), gamma);
  add_fill_groups(rows, s, split_fill_layers(block.l_block, y0 + s.height, std::nullopt, rwl, half));
  finish_l_block_table(slot, half, rows, UNROUNDED_SIZES, page_list);
  return 0;
}
