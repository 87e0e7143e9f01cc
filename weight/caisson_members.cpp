/*
 * Builds the member table that a caisson's weight is summed from. It has eleven rows of equal
 * prisms, triangular prisms or pyramids: bottom slab, walls and partitions both ways, four haunch
 * rows, footing and footing haunch. Each row carries a centroid local to the block. Sizes come
 * from the block's box dimensions, and centroids across come from the cell geometry and a
 * per-shape footing table. Rows are then dropped by shape code and haunch size. The corner haunch
 * level is a separate function so that every user places that haunch at the same height.
 */
#include "weight/caisson_members.h"

#include <cstdio>

#include "model/design_model.h"
#include "model/wall_blocks.h"
#include "run/triangle_lever_option.h"

namespace {

// Rows of the member table before any is removed.
constexpr int FIRST_HAUNCH_ROW = 5;
// Rows 5 to 8 are the vertical, horizontal (both ways) and corner haunches, and they are removed
// together.
constexpr int HAUNCH_ROWS = 4;
// Rows 9 and 10, footing and footing haunch, are cut off by truncating the table to this count.
constexpr int ROWS_WITHOUT_FOOTING = 9;

BoxMember member(const char* name, double width, double length, double height, int count,
                 int divisor, double x, double y) {
  // Zero-initialised, and snprintf truncates the name to the buffer with a terminator.
  BoxMember row{};
  std::snprintf(row.name, sizeof row.name, "%s", name);
  row.width = width;
  row.length = length;
  row.height = height;
  row.count = count;
  row.divisor = divisor;
  row.x = x;
  row.y = y;
  return row;
}

// Footing and footing-haunch centroids across, by shape code.
struct FootingPositions {
  double footing;
  double haunch;
};

// Codes 3 and 4 put the footing from 0 to bf, and codes 6 and 7 put it beyond the body at bb. For
// example, code 6 with bb = 10, bf = 1 and kf = 0.6 gives 10.5 and 10.2. The haunch sits a third
// of kf (codes 3, 6) or of bf (codes 4, 7) out from the body face.
FootingPositions footing_positions(int shape_code, double xb, double bb, double bf, double kf) {
  switch (shape_code) {
    case 3:
      return {bf / 2.0, bf - kf / 3.0};
    case 4:
      return {bf / 2.0, 2.0 * bf / 3.0};
    case 6:
      return {bb + bf / 2.0, bb + kf / 3.0};
    case 7:
      return {bb + bf / 2.0, bb + bf / 3.0};
    default:  // 1, 2 (and the codes without footing, whose rows go)
      return {xb, xb};
  }
}

// These codes spread the footing haunch over the whole projection bf; the others use kf as its
// width.
bool has_trapezoidal_footing(int shape_code) {
  return shape_code == 2 || shape_code == 4 || shape_code == 7;
}

bool has_footing_code(int shape_code) { return footing_count(shape_code) > 0; }

}  // namespace

// With ts = 0.5 and kh = 0.3 this gives 0.6 for option 0 and 0.6125 otherwise.
double corner_haunch_level(double slab, double horizontal_haunch) {
  return g_option_keson == 0 ? slab + horizontal_haunch / 3.0
                             : slab + 3.0 * horizontal_haunch / 8.0;
}

CaissonMembers build_caisson_members(int slot) {
  const WallBlock& block = g_blocks[slot];
  const BoxLayout& box = block.box;
  const double* d = box.dimensions;
  const double hc = d[BOX_HEIGHT], ts = d[BOX_BOTTOM_SLAB], tf = d[BOX_FOOTING_THICKNESS];
  const double bb = d[BOX_BODY_WIDTH], bf = d[BOX_FOOTING_PROJECTION];
  const double tw = d[BOX_OUTER_WALL], tp = d[BOX_PARTITION_ACROSS], lc = d[BOX_LENGTH];
  const double te = d[BOX_END_WALL], tq = d[BOX_PARTITION_ALONG];
  const double kv = d[BOX_VERTICAL_HAUNCH], kh = d[BOX_HORIZONTAL_HAUNCH];
  const double kf = d[BOX_FOOTING_HAUNCH];
  const int nx = box.cells_across, ny = box.cells_along;
  const int s = block.shape_code;
  const int f = footing_count(s);

  CaissonMembers members;
  members.cells = compute_cell_geometry(block);
  const CellGeometry& c = members.cells;
  const double xb = footing_offset(block) + bb / 2.0;
  const double bi = bb - 2.0 * tw - (nx - 1) * tp;  // clear width of the cells across
  const double hw = hc - ts;                        // wall height above the slab
  const double ym = ts + hw / 2.0;
  const double haunch_y = ts + kh / 3.0;
  // Four vertical haunches per cell, so nx = 2 and ny = 3 give 24.
  const int cell_corners = 4 * nx * ny;
  const FootingPositions fx = footing_positions(s, xb, bb, bf, kf);

  // Counts such as nx − 1 become 0 for a single cell and leave a weightless row. Horizontal haunch
  // lengths are the clear cell lengths less 2·kh per cell.
  members.rows = {
      member("底  版          ", bb, lc, ts, 1, 1, xb, ts / 2.0),
      member("側  壁    縦断側", tw, lc, hw, 2, 1, xb, ym),
      member("隔  壁    縦断側", tp, lc, hw, nx - 1, 1, c.mean_partition_centre, ym),
      member("側  壁    横断側", bi, te, hw, 2, 1, c.width_weighted_centre, ym),
      member("隔  壁    横断側", bi, tq, hw, ny - 1, 1, c.width_weighted_centre, ym),
      member("垂直ハンチ      ", kv, kv, hw, cell_corners, 2, c.mean_cell_centre, ym),
      member("水平ハンチ横断側", bi - 2.0 * nx * kh, kh, kh, 2 * ny, 2, c.haunch_weighted_centre,
             haunch_y),
      member("水平ハンチ縦断側", kh, lc - 2.0 * te - (ny - 1) * tq - 2.0 * ny * kh, kh, 2 * nx, 2,
             c.mean_cell_centre, haunch_y),
      member("隅角部ハンチ    ", kv, kv, kv, cell_corners, 3, c.mean_cell_centre,
             corner_haunch_level(ts, kh)),
      member("フーチング      ", bf, lc, tf, f, 1, fx.footing, tf / 2.0),
      member("フーチングハンチ", has_trapezoidal_footing(s) ? bf : kf, lc, kf, f, 2, fx.haunch,
             tf + kf / 3.0),
  };
  // Truncation must come before the erase, because its fixed count of 9 assumes the haunch rows
  // are still present. As a result, 11 rows end as 9, 7 (footing, no haunches) or 5.
  if (!has_footing_code(s)) members.rows.resize(ROWS_WITHOUT_FOOTING);
  if (kv < HAUNCH_TOLERANCE)
    members.rows.erase(members.rows.begin() + FIRST_HAUNCH_ROW,
                       members.rows.begin() + FIRST_HAUNCH_ROW + HAUNCH_ROWS);
  return members;
}
