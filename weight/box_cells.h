#pragma once

#include <vector>

#include "model/wall_blocks.h"

// The cells of a box-shaped block (caisson, cellular block): where the cells
// and the partition walls stand across the section, and the distinct cell
// sizes of both directions with their counts. Positions are local x from the
// block's origin; only the cell widths across, the wall and partition
// thicknesses across and the footing offset enter them.

// Widths closer than this count as one cell size.
inline constexpr double CELL_WIDTH_TOLERANCE = 0.0001;

// Footing count f of a shape code: 2 for footings on both sides (1, 2), 1
// for one side (3, 4, 6, 7), else 0.
int footing_count(int shape_code);

// Footing offset e: the footing projection bf for shape codes up to 4 (the
// body begins behind the origin-side footing), else 0.
double footing_offset(const WallBlock& block);

struct CellGeometry {
  double cell_centre[MAX_CELLS_PER_DIRECTION];  // xc_i, 0 beyond the cells across
  double mean_cell_centre;        // Σ xc_i / nx
  double width_weighted_centre;   // Σ w_i·xc_i / Σ w_i
  double haunch_weighted_centre;  // Σ (w_i − 2kv)·xc_i / Σ (w_i − 2kv)
  double mean_partition_centre;   // Σ xp_i / (nx − 1), 0 for a single cell
};

// The cell geometry of a caisson or cellular block with at least one cell
// across (the start-up check refuses fewer).
CellGeometry compute_cell_geometry(const WallBlock& block);

// The mean of xc_k over the cells k across whose width lies within the
// tolerance of `width`.
double mean_centre_of_width(const WallBlock& block, const CellGeometry& cells, double width);

// Distinct widths in order of first appearance, each with its multiplicity.
struct WidthGroup {
  double width;  // the first width of the group
  int count;
};

// Groups the first `count` widths; the first width always opens a group,
// even when `count` is 0.
std::vector<WidthGroup> group_equal_widths(const double widths[], int count);

// One cell size: width across × width along and the number of such cells.
struct CellSize {
  double across;
  double along;
  int count;
};

// Every along group (outer) with every across group (inner): count =
// across count × along count.
std::vector<CellSize> combine_width_groups(const std::vector<WidthGroup>& across,
                                           const std::vector<WidthGroup>& along);
