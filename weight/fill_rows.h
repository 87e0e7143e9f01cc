#pragma once

#include <vector>

#include "weight/box_cells.h"
#include "weight/member_table.h"

// The fill of the cells of a box-shaped block (caisson, cellular block) as
// rows of the weight table: one row per cell size, less the haunches that
// project into the fill. The caisson's fill layers, the cellular block's
// fill parts and the ballast of a floating caisson are built alike.

// What every fill part of one block shares: the cell sizes and the haunch
// sizes.
struct FillCells {
  const WallBlock& block;
  const CellGeometry& cells;
  std::vector<WidthGroup> across;
  std::vector<WidthGroup> along;
  std::vector<CellSize> sizes;
  int nx, ny;
  double slab, vertical_haunch, horizontal_haunch;
  bool haunched;  // kv > 0.0001: the haunches take their share of the fill
};

// The cell sizes of the block and its haunches (the slab and the horizontal
// haunch count only for the caisson).
FillCells make_fill_cells(const WallBlock& block, const CellGeometry& cells);

// A part of the fill from `bottom` up `height` with unit weight γ: one row
// per cell size (named `name` on the first, empty after) at the part's mid
// level; when the block has haunches, the deductions: the horizontal
// haunches across and along on the slab (with `slab_haunches`), the vertical
// haunches over the part's height, and the corner haunches on the slab
// (with `slab_haunches`). The group is left open.
void add_fill_part(std::vector<WeightTableRow>& rows, const FillCells& f, const char* name,
                   double bottom, double height, double gamma, bool slab_haunches);
