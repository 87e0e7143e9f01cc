/*
 * Turns the cells of a box-shaped block into weight-table rows for its fill. make_fill_cells reads
 * the box layout once, groups the cells of equal width across and along, and merges them into cell
 * sizes. add_fill_part then adds a row for each size at the part's mid level. When the vertical
 * haunch exceeds the tolerance, it also adds negative-divisor rows for the haunches that take
 * space from the fill. Only the first row of each run carries the name.
 */
#include "weight/fill_rows.h"

#include "model/wall_blocks.h"
#include "weight/caisson_members.h"

namespace {

// The deductions of the slab haunches, placed on the bottom slab: the
// horizontal haunches across, one row per cell width across, and along, one
// row per cell width along.
void add_horizontal_deductions(std::vector<WeightTableRow>& rows, const FillCells& f,
                               double gamma) {
  const double kv = f.vertical_haunch, kh = f.horizontal_haunch;
  // The horizontal haunch rows sit at the slab top plus a third of their height, which is the
  // centroid height of a triangular section resting on the slab.
  const double y = f.slab + kh / 3.0;
  const char* name = "    水平横ハンチ";
  for (const WidthGroup& g : f.across) {
    // Each width group across repeats in every one of the ny rows of cells, with two haunches per
    // cell, so 3 cells of one width with ny = 2 give 12 rows' worth. The haunch length is the cell
    // width less a vertical haunch at each end.
    rows.push_back(member_row(name, g.width - 2.0 * kv, kv, kh, g.count * f.ny * 2, -2, gamma,
                              mean_centre_of_width(f.block, f.cells, g.width), y));
    name = "";
  }
  name = "    水平縦ハンチ";
  for (const WidthGroup& g : f.along) {
    rows.push_back(member_row(name, kv, g.width - 2.0 * kv, kh, g.count * f.nx * 2, -2, gamma,
                              f.cells.mean_cell_centre, y));
    name = "";
  }
}

}  // namespace

FillCells make_fill_cells(const WallBlock& block, const CellGeometry& cells) {
  const BoxLayout& box = block.box;
  FillCells f{block,
              cells,
              group_equal_widths(box.cell_width_across, box.cells_across),
              group_equal_widths(box.cell_width_along, box.cells_along),
              {},
              box.cells_across,
              box.cells_along,
              box.dimensions[BOX_BOTTOM_SLAB],
              box.dimensions[BOX_VERTICAL_HAUNCH],
              box.dimensions[BOX_HORIZONTAL_HAUNCH],
              false};
  // The cell sizes pair each width across with each width along, and these pairs drive the fill
  // rows in add_fill_part.
  f.sizes = combine_width_groups(f.across, f.along);
  f.haunched = f.vertical_haunch > HAUNCH_TOLERANCE;
  return f;
}

void add_fill_part(std::vector<WeightTableRow>& rows, const FillCells& f, const char* name,
                   double bottom, double height, double gamma, bool slab_haunches) {
  const double mid = bottom + height / 2.0;
  for (const CellSize& size : f.sizes) {
    rows.push_back(member_row(name, size.across, size.along, height, size.count, 1, gamma,
                              mean_centre_of_width(f.block, f.cells, size.across), mid));
    name = "";
  }
  // Without haunches the fill is just the full cell volumes.
  if (!f.haunched) return;
  const double kv = f.vertical_haunch;
  // Every one of the nx·ny cells has a vertical haunch in each of its four corners.
  const int corners = 4 * f.nx * f.ny;
  if (slab_haunches) add_horizontal_deductions(rows, f, gamma);
  rows.push_back(member_row("      垂直ハンチ", kv, kv, height, corners, -2, gamma,
                            f.cells.mean_cell_centre, mid));
  if (slab_haunches)
    rows.push_back(member_row("    隅角部ハンチ", kv, kv, kv, corners, -3, gamma,
                              f.cells.mean_cell_centre,
                              corner_haunch_level(f.slab, f.horizontal_haunch)));
}
