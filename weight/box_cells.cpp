/*
 * Derives where the cells and partitions of a box-shaped block stand across its section, and
 * groups cell widths into distinct sizes. compute_cell_geometry walks the cells across once,
 * building each centre and the running sums behind the means. mean_centre_of_width reuses those
 * centres. group_equal_widths and combine_width_groups turn the widths of both directions into
 * sizes with counts.
 */
#include "weight/box_cells.h"

#include <cmath>

#include "model/wall_blocks.h"

int footing_count(int shape_code) {
  switch (shape_code) {
    case 1:
    case 2:
      return 2;
    case 3:
    case 4:
    case 6:
    case 7:
      return 1;
    default:
      return 0;
  }
}

double footing_offset(const WallBlock& block) {
  // Shape codes 5 and above start the body at the origin. Codes up to 4 start it after one footing
  // projection.
  return block.shape_code <= 4 ? block.box.dimensions[BOX_FOOTING_PROJECTION] : 0.0;
}

CellGeometry compute_cell_geometry(const WallBlock& block) {
  const BoxLayout& box = block.box;
  const int nx = box.cells_across;
  const double e = footing_offset(block);
  const double tw = box.dimensions[BOX_OUTER_WALL];
  const double tp = box.dimensions[BOX_PARTITION_ACROSS];
  const double kv = box.dimensions[BOX_VERTICAL_HAUNCH];

  CellGeometry cells{};
  double before = 0.0;  // Σ over k < i of (tp + w_k)
  double sum_centres = 0.0, sum_widths = 0.0, sum_width_moments = 0.0;
  double sum_haunch_widths = 0.0, sum_haunch_moments = 0.0;
  double sum_partitions = 0.0, widths_so_far = 0.0;
  for (int i = 0; i < nx; ++i) {
    const double w = box.cell_width_across[i];
    // xc_i = e + tw + Σ(tp + w_k) + w_i/2. For example, with e = 0.5, tw = 0.4, tp = 0.2 and
    // widths 3, 3, this gives xc_0 = 2.4 and xc_1 = 5.6.
    const double xc = e + tw + before + w / 2.0;
    cells.cell_centre[i] = xc;
    before += tp + w;
    sum_centres += xc;
    sum_widths += w;
    sum_width_moments += w * xc;
    sum_haunch_widths += w - 2.0 * kv;
    sum_haunch_moments += (w - 2.0 * kv) * xc;
    widths_so_far += w;
    // Partition i lies between cells i and i+1, with its centre at e + tw + Σw up to i + i·tp +
    // tp/2. In the example above, partition 0 spans 3.9..4.1 and its centre is 4.0.
    if (i < nx - 1) sum_partitions += e + tw + widths_so_far + i * tp + tp / 2.0;
  }
  // These quotients need nx ≥ 1, which the start-up check guarantees.
  cells.mean_cell_centre = sum_centres / nx;
  cells.width_weighted_centre = sum_width_moments / sum_widths;
  cells.haunch_weighted_centre = sum_haunch_moments / sum_haunch_widths;
  cells.mean_partition_centre = nx >= 2 ? sum_partitions / (nx - 1) : 0.0;
  return cells;
}

double mean_centre_of_width(const WallBlock& block, const CellGeometry& cells, double width) {
  double sum = 0.0;
  int count = 0;
  for (int k = 0; k < block.box.cells_across; ++k) {
    if (std::fabs(block.box.cell_width_across[k] - width) < CELL_WIDTH_TOLERANCE) {
      sum += cells.cell_centre[k];
      ++count;
    }
  }
  // The result is 0 when no cell width lies within the tolerance.
  return count > 0 ? sum / count : 0.0;
}

std::vector<WidthGroup> group_equal_widths(const double widths[], int count) {
  // widths[0] is read even when count is 0. Later widths join the first group whose stored first
  // width is within the tolerance.
  std::vector<WidthGroup> groups{{widths[0], 1}};
  for (int i = 1; i < count; ++i) {
    bool found = false;
    for (WidthGroup& group : groups) {
      if (std::fabs(widths[i] - group.width) < CELL_WIDTH_TOLERANCE) {
        ++group.count;
        found = true;
        break;
      }
    }
    if (!found) groups.push_back({widths[i], 1});
  }
  return groups;
}

std::vector<CellSize> combine_width_groups(const std::vector<WidthGroup>& across,
                                           const std::vector<WidthGroup>& along) {
  std::vector<CellSize> sizes;
  // With across groups {3.0×2, 2.5×1} and along group {4.0×3}, the result is (3.0, 4.0, 6) and
  // (2.5, 4.0, 3).
  for (const WidthGroup& v : along)
    for (const WidthGroup& u : across) sizes.push_back({u.width, v.width, u.count * v.count});
  return sizes;
}
