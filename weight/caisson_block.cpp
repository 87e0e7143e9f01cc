/*
 * Computes a caisson's weight and buoyancy into the slot's BlockLoad and writes their pages. For
 * weight, the members from build_caisson_members and the fill layers become WeightTableRows.
 * compute_weight_table sums them with the block origin into the weight half, and the caisson
 * layout prints them. For buoyancy, box_buoyancy_zone finds how far R.W.L. reaches. submerged_rows
 * lists the wetted shapes in local coordinates, compute_buoyancy_rows moves them to global
 * coordinates, rounds them and sums them into the buoyancy half, and write_buoyancy_page prints
 * the same rows.
 */
#include "weight/caisson_block.h"

#include <vector>

#include "model/design_model.h"
#include "model/wall_blocks.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "weight/block_loads.h"
#include "weight/block_pages.h"
#include "weight/box_cells.h"
#include "weight/caisson_members.h"
#include "weight/fill_rows.h"
#include "weight/load_rounding.h"
#include "weight/member_table.h"
#include "weight/submerged_footing.h"

namespace {

// ---- Weight ------------------------------------------------------------------

const WeightTableLayout& caisson_table_layout() {
  // Built once on the first call. The layout holds two tables: the member table (name, size,
  // count, V, γ, W) with subtotal and total lines, and the moment table (W, x, y, W·x, W·y). The
  // second size format prints a 1/n divisor.
  static const WeightTableLayout layout = {
      "BKVV_",
      "BKVM_",
      table_rule(TABLE_TOP, {8, 11, 2, 5, 4, 6}),
      {"   │  名        称  │ 形状寸法 (m)         │ 数 │    Ｖ    │   γ   │     Ｗ     │",
       "   │                │                      │    │   (m$U3$Z)   │ (kN/m$U3$Z)│    (kN)    │"},
      table_rule(TABLE_SEPARATOR, {8, 11, 2, 5, 4, 6}),
      "   │%-16s│%5.2fx%5.2fx%6.3f    │%4d│%10.3f│  %6.3f│%12.3f│",
      "   │%-16s│%5.2fx%5.2fx%6.3fx1/%1d│%4d│%10.3f│  %6.3f│%12.3f│",
      "   │    小  計      │                            │%10.3f│        │%12.3f│",
      table_rule("├┼┬┼┼┼┤", {8, 11, 2, 5, 4, 6}),
      table_rule("├┼┴┼┼┼┤", {8, 11, 2, 5, 4, 6}),
      table_rule(TABLE_SEPARATOR, {8, 14, 5, 4, 6}),
      "   │    合  計      │                            │%10.3f│        │%12.3f│",
      table_rule(TABLE_BOTTOM, {8, 14, 5, 4, 6}),
      table_rule(TABLE_TOP, {8, 6, 4, 4, 6, 6}),
      {"   │  名        称  │   重  量   │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │",
       "   │                │   Ｗ (kN)  │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │"},
      table_rule(TABLE_SEPARATOR, {8, 6, 4, 4, 6, 6}),
      "   │%-16s│%12.3f│%8.3f│%8.3f│%12.3f│%12.3f│",
      "   │    小  計      │%12.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
      "   │    合  計      │%12.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
      table_rule(TABLE_BOTTOM, {8, 6, 4, 4, 6, 6}),
  };
  return layout;
}

// The concrete members with the block's unit weight, closed by a subtotal.
void add_member_rows(std::vector<WeightTableRow>& rows, const std::vector<BoxMember>& members,
                     double gamma) {
  // Every member uses the concrete unit weight passed in, and all members close as one subtotal
  // group.
  for (const BoxMember& m : members)
    rows.push_back(member_row(m.name, m.width, m.length, m.height, m.count, m.divisor, gamma,
                              m.x, m.y));
  close_row_group(rows);
}

// The fill layers stacked down from the top of the box, each closed by a
// subtotal.
void add_fill_rows(std::vector<WeightTableRow>& rows, const WallBlock& block,
                   const CellGeometry& cells) {
  const BoxLayout& box = block.box;
  const FillCells f = make_fill_cells(block, cells);
  double top = box.dimensions[BOX_HEIGHT];
  // Each layer's top is the previous layer's bottom, starting at Hc. For example, with Hc = 10 and
  // thicknesses 6 and 3, the layers span 10..4 and 4..1.
  for (int layer = 0; layer < box.part_count; ++layer) {
    const double t = box.part_values[FILL_THICKNESS][layer];
    const double bottom = top - t;
    // The slab haunches project into the last layer only.
    add_fill_part(rows, f, box.part_names[layer], bottom, t,
                  box.part_values[FILL_UNIT_WEIGHT][layer], layer == box.part_count - 1);
    close_row_group(rows);
    top = bottom;
  }
}

// ---- Buoyancy ----------------------------------------------------------------

constexpr const char* BUOYANCY_PAGE = "FKVV_";

struct BuoyancyRow {
  // x and y stay local and w, wx, wy stay 0 until compute_buoyancy_rows fills them.
  const char* name;  // 10 bytes as printed
  double width;
  double height;
  int divisor;
  int count;
  double x;  // local until computed
  double y;
  double w;
  double wx;
  double wy;
};

// The submerged outer shape: body, footing, and the footing haunch as a
// triangle and (in zone 2) the rectangle under the part above R.W.L.
std::vector<BuoyancyRow> submerged_rows(const WallBlock& block, BuoyancyZone zone, double rwl) {
  const double* d = block.box.dimensions;
  const double hc = d[BOX_HEIGHT], tf = d[BOX_FOOTING_THICKNESS], bb = d[BOX_BODY_WIDTH];
  const double bf = d[BOX_FOOTING_PROJECTION], kf = d[BOX_FOOTING_HAUNCH];
  const double oy = block.origin_y;
  const int f = footing_count(block.shape_code);
  const double xb = footing_offset(block) + bb / 2.0;

  // The body is wetted up to R.W.L. unless the top is under water. The footing is wetted fully
  // above its own zone. depth is the part of the haunch above water. For example, with oy = 0, tf
  // = 1, kf = 0.5 and rwl = 1.3, depth is 0.2 and h is 0.3.
  const double h0 = zone == ABOVE_TOP ? hc : rwl - oy;
  const double hf = zone == IN_FOOTING ? rwl - oy : tf;
  const double depth = zone == IN_FOOTING_HAUNCH ? oy + tf + kf - rwl : 0.0;
  const double h = kf - depth;  // submerged height of the footing haunch
  const SubmergedFooting sf = submerged_footing(block, depth);
  const double b2 = sf.triangle_width, b3 = sf.rectangle_width;
  const double x1 = sf.footing_x, x2 = sf.triangle_x, x3 = sf.rectangle_x;

  // The body row is centred at e + Bb/2 with count 1. The footing row repeats once per footing, so
  // f = 0 gives it no weight.
  std::vector<BuoyancyRow> rows = {
      {"ケーソン  ", bb, h0, 1, 1, xb, h0 / 2.0, 0, 0, 0},
      {"ﾌｰﾁﾝｸﾞ    ", bf, hf, 1, f, x1, hf / 2.0, 0, 0, 0},
  };
  // In the footing zone the haunch is dry, so only the body and footing rows remain.
  if (zone == IN_FOOTING) return rows;
  // The triangle has divisor 2 and its centroid at hf + h/3. In the haunch zone, the rectangle of
  // height h under the dry part is added, with its centre at hf + h/2.
  rows.push_back({zone == IN_FOOTING_HAUNCH ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ1" : "ﾌｰﾁﾝｸﾞﾊﾝﾁ ", b2, h, 2, f, x2,
                  hf + h / 3.0, 0, 0, 0});
  if (zone == IN_FOOTING_HAUNCH)
    rows.push_back({"ﾌｰﾁﾝｸﾞﾊﾝﾁ2", b3, h, 1, f, x3, hf + h / 2.0, 0, 0, 0});
  return rows;
}

void compute_buoyancy_rows(std::vector<BuoyancyRow>& rows, const WallBlock& block,
                           double water, LoadSum* half) {
  // Only W, the two moment sums and the centres are reset. The half's other members are left as
  // they are.
  half->w = 0.0;
  half->sum_wx = 0.0;
  half->sum_wy = 0.0;
  for (BuoyancyRow& row : rows) {
    row.x = round_load(row.x + block.origin_x);
    row.y = round_load(row.y + block.origin_y);
    // W = rnd(b·h·γw/n·count) per metre of wall. For example, 8 × 1.3 × 10.1 / 1 × 1 gives
    // 105.040.
    row.w = round_load(row.width * row.height * water / row.divisor * row.count);
    row.wx = round_load(row.w * row.x);
    row.wy = round_load(row.w * row.y);
    // The totals add the rounded row values, so they match the printed columns.
    half->w += row.w;
    half->sum_wx += row.wx;
    half->sum_wy += row.wy;
  }
  half->x_g = 0.0;
  half->y_g = 0.0;
  // When the rounded total is 0, xG and yG stay 0 instead of being divided out.
  if (round_load(half->w) != 0.0) {
    half->x_g = round_load(half->sum_wx / half->w);
    half->y_g = round_load(half->sum_wy / half->w);
  }
}

void write_buoyancy_page(int slot, const std::vector<BuoyancyRow>& rows, double water,
                         const LoadSum& total, std::FILE* page_list) {
  ReportPage page;
  begin_block_page(&page, BUOYANCY_PAGE, slot);
  add_block_heading(&page, slot);
  add_table_rule(&page, TABLE_TOP, {5, 13, 1, 5});
  add_page_line(&page, "   │ 名    称 │  形状寸法 (m)            │数│  重  量  │");
  add_page_line(&page, "   │          │                          │  │ Ｗ (kN/m)│");
  add_table_rule(&page, TABLE_SEPARATOR, {5, 13, 1, 5});
  for (const BuoyancyRow& r : rows) {
    // Rows with count 0 are left off both tables. Their w is 0, so the totals are unchanged.
    if (r.count <= 0) continue;
    // Rows with divisor 2 print "x1/2". Other rows print blanks of the same width.
    add_page_line(&page, "   │%-10s│%6.3fx%6.3fx%6.3f%4s  │%2d│%10.3f│", r.name, r.width,
                  r.height, water, r.divisor == 1 ? "    " : "x1/2", r.count, r.w);
  }
  add_table_rule(&page, "├┼┴┼┤", {5, 13, 1, 5});
  add_page_line(&page, "   │     計   │                              │%10.3f│", total.w);
  add_table_rule(&page, TABLE_BOTTOM, {5, 15, 5});

  add_table_rule(&page, TABLE_TOP, {5, 5, 4, 4, 6, 6});
  add_page_line(&page,
                "   │ 名    称 │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │");
  add_page_line(&page,
                "   │          │ Ｗ (kN/m)│ ｘ (m) │ ｙ (m) │  (kN･m/m)  │  (kN･m/m)  │");
  add_table_rule(&page, TABLE_SEPARATOR, {5, 5, 4, 4, 6, 6});
  for (const BuoyancyRow& r : rows) {
    if (r.count <= 0) continue;
    add_page_line(&page, "   │%-10s│%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│", r.name, r.w, r.x, r.y,
                  r.wx, r.wy);
  }
  add_table_rule(&page, TABLE_SEPARATOR, {5, 5, 4, 4, 6, 6});
  add_page_line(&page, "   │     計   │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│", total.w,
                total.x_g, total.y_g, total.sum_wx, total.sum_wy);
  add_table_rule(&page, TABLE_BOTTOM, {5, 5, 4, 4, 6, 6});
  finish_report_page(&page, page_list);
}

}  // namespace

int compute_caisson_weight(int slot, std::FILE* page_list) {
  const WallBlock& block = g_blocks[slot];
  const CaissonMembers members = build_caisson_members(slot);
  std::vector<WeightTableRow> rows;
  // Member rows come before fill rows, and unit_weight[0] is the concrete unit weight.
  add_member_rows(rows, members.rows, block.unit_weight[0]);
  add_fill_rows(rows, block, members.cells);

  LoadSum& half = g_block_loads[slot].half[WEIGHT_HALF];
  // The rows are placed at the block origin, and their totals go into the weight half.
  compute_weight_table(rows, block.origin_x, block.origin_y, &half);
  write_weight_table_pages(caisson_table_layout(), slot, rows, half, page_list);
  return 0;
}

int compute_caisson_buoyancy(int slot, std::FILE* page_list) {
  const WallBlock& block = g_blocks[slot];
  const double rwl = g_rwl;
  const BuoyancyZone zone = box_buoyancy_zone(block, rwl);
  // When no buoyancy acts, the short page is written, only W of the buoyancy half becomes 0, and
  // -1 is returned.
  if (zone == NO_BUOYANCY) return write_no_buoyancy_page(BUOYANCY_PAGE, slot, page_list);

  std::vector<BuoyancyRow> rows = submerged_rows(block, zone, rwl);
  const double water = g_water_unit_weight;
  LoadSum& half = g_block_loads[slot].half[BUOYANCY_HALF];
  compute_buoyancy_rows(rows, block, water, &half);
  write_buoyancy_page(slot, rows, water, half, page_list);
  return 0;
}
