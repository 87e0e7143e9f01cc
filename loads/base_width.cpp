/*
 * Derives the base width B of a check point from the block vertices that lie at its level, or
 * takes the PXEM option width instead. Widths below 0.0001 are refused, and the result goes into
 * both base_width entries.
 */
#include "loads/base_width.h"

#include <cmath>

#include "model/block_outline.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "model/status_word.h"
#include "run/base_width_option.h"
#include "run/work_areas.h"

namespace {

constexpr double LEAST_BASE_WIDTH = 0.0001;

// xmax - xmin of the vertices at the check-point level (not rounded).
double width_of_vertices_at_level(const CheckPoint& point) {
  // The sentinels start inverted, so with no matching vertex x_max − x_min is −19999.998, and that
  // fails the minimum check.
  double x_min = 9999.999, x_max = -9999.999;
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (is_empty_slot(g_blocks[slot]) || !block_stands_on(point, slot)) continue;
    int first = 0, end = 0;
    get_block_vertex_range(slot, &first, &end);
    for (int k = first; k < end; ++k) {
      double x = 0.0, y = 0.0;
      get_block_vertex(slot, k, &x, &y);
      // Only vertices within EQUALITY_TOLERANCE of the check-point level count.
      if (std::fabs(point.level - y) >= EQUALITY_TOLERANCE) continue;
      if (x <= x_min) x_min = x;
      if (x >= x_max) x_max = x;
    }
  }
  return x_max - x_min;
}

}  // namespace

int compute_base_width(int check_point) {
  double width = width_of_vertices_at_level(g_check_points[check_point]);
  // The option replaces the vertex width after it has been computed.
  if (g_option_pxem != 0) width = g_option_pxem_width;
  // Also a "PXEM" width of 0: the base reaction divides by the width.
  if (!(width >= LEAST_BASE_WIDTH)) fail_with_error_box("底面幅が計算できません。処理を中止します。");
  StabilityResult& result = g_stability_results[check_point];
  // Both variants get the same width; compute_base_reaction reads base_width[variant].
  result.base_width[0] = width;
  result.base_width[1] = width;
  return 0;
}
