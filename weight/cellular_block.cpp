#include "weight/cellular_block.h"

#include <string>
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
#include "weight/member_table.h"
#include "weight/submerged_footing.h"

namespace {

// The weight table of a cellular block as both pages print it; the weight
// and the buoyancy differ only in the page names and the unit-weight label.
WeightTableLayout cellular_table_layout(const char* volume_prefix, const char* centroid_prefix,
                                        const char* volume_head) {
  return {
      volume_prefix,
      centroid_prefix,
      table_rule(TABLE_TOP, {8, 11, 1, 4, 4, 5}),
      {volume_head,
       "   │                │                      │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │"},
      table_rule(TABLE_SEPARATOR, {8, 11, 1, 4, 4, 5}),
      "   │%-16s│%5.2fx%5.2fx%6.3f    │%2d│%8.3f│  %6.3f│%10.3f│",
      "   │%-16s│%5.2fx%5.2fx%6.3fx1/%1d│%2d│%8.3f│  %6.3f│%10.3f│",
      "   │    小  計      │                          │%8.3f│        │%10.3f│",
      table_rule("├┼┬┼┼┼┤", {8, 11, 1, 4, 4, 5}),
      table_rule("├┼┴┼┼┼┤", {8, 11, 1, 4, 4, 5}),
      table_rule(TABLE_SEPARATOR, {8, 13, 4, 4, 5}),
      "   │    合  計      │                          │%8.3f│        │%10.3f│",
      table_rule(TABLE_BOTTOM, {8, 13, 4, 4, 5}),
      table_rule(TABLE_TOP, {8, 5, 4, 4, 6, 6}),
      {"   │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │",
       "   │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │"},
      table_rule(TABLE_SEPARATOR, {8, 5, 4, 4, 6, 6}),
      "   │%-16s│%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│",
      "   │    小  計      │%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│",
      "   │    合  計      │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│",
      table_rule(TABLE_BOTTOM, {8, 5, 4, 4, 6, 6}),
      false,
  };
}

const WeightTableLayout& layout_of(int flag) {
  static const WeightTableLayout weight = cellular_table_layout(
      "BKVV_", "BKVM_",
      "   │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │   γ   │    Ｗ    │");
  static const WeightTableLayout buoyancy = cellular_table_layout(
      "FKVV_", "FKVM_",
      "   │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │ γ－γ'│    Ｗ    │");
  return flag == WEIGHT_HALF ? weight : buoyancy;
}

// The member rows of the zone: the walls and partitions `height` high, the
// vertical haunches, and below them the footing (`footing_height` high) and
// the submerged footing haunch, split under a dry top `depth` into a
// triangle and a rectangle. The weight takes every member whole (zone
// ABOVE_TOP's sizes). Rows of count 0 stay and are not printed.
void add_member_rows(std::vector<WeightTableRow>& rows, const WallBlock& block,
                     const CellGeometry& c, BuoyancyZone zone, double height,
                     double footing_height, double depth, double gamma) {
  const BoxLayout& box = block.box;
  const double* d = box.dimensions;
  const double bb = d[BOX_BODY_WIDTH], bf = d[BOX_FOOTING_PROJECTION];
  const double tw = d[BOX_OUTER_WALL], tp = d[BOX_PARTITION_ACROSS], lc = d[BOX_LENGTH];
  const double te = d[BOX_END_WALL], tq = d[BOX_PARTITION_ALONG];
  const double kv = d[BOX_VERTICAL_HAUNCH], kf = d[BOX_FOOTING_HAUNCH];
  const int nx = box.cells_across, ny = box.cells_along;
  const int s = block.shape_code;
  const int f = footing_count(s);
  const double xb = footing_offset(block) + bb / 2.0;
  const double bi = bb - 2.0 * tw - (nx - 1) * tp;  // clear width of the cells across
  const double ym = height / 2.0;
  const double hh = kf - depth;  // submerged height of the footing haunch
  const SubmergedFooting sf = submerged_footing(block, depth);
  const std::size_t first = rows.size();

  rows.push_back(member_row("側 壁   縦断側  ", tw, lc, height, 2, 1, gamma, xb, ym));
  rows.push_back(member_row("隔 壁   縦断側  ", tp, lc, height, nx - 1, 1, gamma,
                            c.mean_partition_centre, ym));
  rows.push_back(member_row("側 壁   横断側  ", bi, te, height, 2, 1, gamma,
                            c.width_weighted_centre, ym));
  rows.push_back(member_row("隔 壁   横断側  ", bi, tq, height, ny - 1, 1, gamma,
                            c.width_weighted_centre, ym));
  rows.push_back(member_row("垂直ﾊﾝﾁ         ", kv, kv, height,
                            kv < HAUNCH_TOLERANCE ? 0 : 4 * nx * ny, 2, gamma,
                            c.mean_cell_centre, ym));
  rows.push_back(member_row("ﾌｰﾁﾝｸﾞ          ", bf, lc, footing_height, f, 1, gamma,
                            sf.footing_x, footing_height / 2.0));
  if (zone != IN_FOOTING)
    rows.push_back(member_row(zone == IN_FOOTING_HAUNCH ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     " : "ﾌｰﾁﾝｸﾞﾊﾝﾁ       ",
                              sf.triangle_width, lc, hh, f, 2, gamma, sf.triangle_x,
                              footing_height + hh / 3.0));
  if (zone == IN_FOOTING_HAUNCH)
    rows.push_back(member_row("ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     ", sf.rectangle_width, lc, hh, f, 1, gamma,
                              sf.rectangle_x, footing_height + hh / 2.0));

  // Without footing the group closes on the vertical haunches, or, without
  // them either, on the transverse partitions.
  if (f == 0) rows[first + 4].mark = GROUP_END_ROW;
  if (f == 0 && kv < HAUNCH_TOLERANCE && s == 5) rows[first + 3].mark = GROUP_END_ROW;
  close_row_group(rows);
}

// One part of a fill layer: from `top` down to `bottom` with unit weight γ.
struct FillPart {
  double top;
  double bottom;
  double gamma;
};

// The parts of a layer from `top` to `bottom` against R.W.L. at local level
// `rwl`. The weight weighs the fill above R.W.L. with its unit weight above
// the water ([2]) and below with its unit weight below ([1]); the buoyancy
// takes only the part below R.W.L., with [1] − [3].
std::vector<FillPart> layer_parts(const BoxLayout& box, int layer, double top, double bottom,
                                  double rwl, int flag) {
  const double below = box.part_values[FILL_UNIT_WEIGHT][layer];
  const double above = box.part_values[FILL_UNIT_WEIGHT_DRY][layer];
  const double lift = below - box.part_values[FILL_UNIT_WEIGHT_SUBMERGED][layer];
  if (flag == WEIGHT_HALF) {
    if (rwl >= top) return {{top, bottom, below}};
    if (rwl > bottom) return {{top, rwl, above}, {rwl, bottom, below}};
    return {{top, bottom, above}};
  }
  if (rwl >= top) return {{top, bottom, lift}};
  if (rwl > bottom) return {{rwl, bottom, lift}};
  return {};
}

// The fill layers stacked down from the top of the block, each part a group
// headed by the layer name and closed by a subtotal.
void add_fill_rows(std::vector<WeightTableRow>& rows, const WallBlock& block,
                   const CellGeometry& cells, double rwl, int flag) {
  const BoxLayout& box = block.box;
  const FillCells f = make_fill_cells(block, cells);
  double top = box.dimensions[BOX_HEIGHT];
  for (int layer = 0; layer < box.part_count; ++layer) {
    const double bottom = top - box.part_values[FILL_THICKNESS][layer];
    for (const FillPart& part : layer_parts(box, layer, top, bottom, rwl, flag)) {
      add_fill_part(rows, f, box.part_names[layer], part.bottom, part.top - part.bottom,
                    part.gamma, false);
      close_row_group(rows);
    }
    top = bottom;
  }
}

}  // namespace

int compute_cellular_load(int slot, std::FILE* page_list, int flag) {
  const WallBlock& block = g_blocks[slot];
  const double* d = block.box.dimensions;
  const double oy = block.origin_y;
  const double rwl = g_rwl;
  const bool weight = flag == WEIGHT_HALF;
  const BuoyancyZone zone = box_buoyancy_zone(block, rwl);
  if (!weight && zone == NO_BUOYANCY) return write_no_buoyancy_page("FKVV_", slot, page_list);

  const CellGeometry cells = compute_cell_geometry(block);
  const double tf = d[BOX_FOOTING_THICKNESS];
  std::vector<WeightTableRow> rows;
  if (weight) {
    add_member_rows(rows, block, cells, ABOVE_TOP, d[BOX_HEIGHT], tf, 0.0,
                    block.unit_weight[0]);
  } else {
    const double height = zone == ABOVE_TOP ? d[BOX_HEIGHT] : rwl - oy;
    const double footing_height = zone == IN_FOOTING ? rwl - oy : tf;
    const double depth = zone == IN_FOOTING_HAUNCH ? oy + tf + d[BOX_FOOTING_HAUNCH] - rwl : 0.0;
    add_member_rows(rows, block, cells, zone, height, footing_height, depth,
                    block.unit_weight[0] - block.unit_weight[1]);
  }
  add_fill_rows(rows, block, cells, rwl - oy, flag);

  LoadSum& half = g_block_loads[slot].half[weight ? WEIGHT_HALF : BUOYANCY_HALF];
  compute_weight_table(rows, block.origin_x, block.origin_y, &half);
  write_weight_table_pages(layout_of(weight ? WEIGHT_HALF : BUOYANCY_HALF), slot, rows, half,
                           page_list);
  return 0;
}
