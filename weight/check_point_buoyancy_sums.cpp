/*
 * Sums the buoyancy acting at each check point of the case and writes one page per point. Each
 * page holds a table with a row per block counted there, giving its buoyancy per metre, lever arm
 * from the point and moment, then the totals. The blocks' buoyancy halves must already be filled.
 * The totals are stored in g_check_point_forces, reset at each point. write_buoyancy_pages lists
 * the section and walks the points in order.
 */
#include "weight/check_point_buoyancy_sums.h"

#include <cmath>
#include <initializer_list>

#include "model/design_model.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/work_areas.h"
#include "weight/block_loads.h"
#include "weight/block_units.h"
#include "weight/block_walk.h"
#include "weight/load_rounding.h"

namespace {

// Cells of the buoyancy table: No, name, U, x, M.
const std::initializer_list<int> BUOYANCY_CELLS = {1, 8, 14, 4, 5};

// A buoyancy smaller than this in magnitude gives no row.
constexpr double NEGLIGIBLE_BUOYANCY = 0.0001;

// The lever arm is the buoyancy centroid minus the point's x, rounded before the moment is taken
// from it. The totals add these rounded values.
void add_buoyancy_row(ReportPage* page, int slot, const CheckPoint& point,
                      CheckPointForces& forces) {
  const WallBlock& block = g_blocks[slot];
  const LoadSum& buoyancy = g_block_loads[slot].half[BUOYANCY_HALF];
  const double u = buoyancy_per_metre(slot);
  const double x = round_load(buoyancy.x_g - point.x);
  const double moment = round_load(u * x);
  // Per-block kinds print the block's total W over its length beside U; other kinds print U alone.
  if (buoyancy_is_per_block(block.kind))
    add_page_line(page, "   │ %c│%-16s│%10.3f / %6.3f %8.3f│%8.3f│%10.3f│", block_letter(slot),
                  block.name, buoyancy.w, block_length(block), u, x, moment);
  else
    add_page_line(page, "   │ %c│%-16s│                    %8.3f│%8.3f│%10.3f│", block_letter(slot),
                  block.name, u, x, moment);
  forces.sum_u += u;
  forces.sum_mu += moment;
}

}  // namespace

int write_buoyancy_pages(std::FILE* page_list) {
  write_page_entry(page_list, true, "GVR_FRV.PFM");
  write_field_line(page_list, 0, "[%d]", g_report_subsection);
  // The per-point results are not checked; this returns 0.
  for (int p = 0; p < g_check_point_count; ++p) sum_buoyancy_at_check_point(p, page_list);
  return 0;
}

int sum_buoyancy_at_check_point(int check_point, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[check_point];
  CheckPointForces& forces = g_check_point_forces[check_point];
  // Reset first so that a point without buoyancy leaves zero sums rather than stale ones.
  forces.sum_u = 0.0;
  forces.sum_mu = 0.0;
  ReportPage page;
  begin_report_page(&page, "M_FKV%1d%c.PFM", case_number(), 'A' + check_point);

  // An R.W.L. level with the point counts as no buoyancy. The page says so and the sums stay zero.
  if (!(g_rwl > point.level)) {
    add_blank_lines(&page, 2);
    add_check_point_heading(&page, check_point, point.level, "");
    add_page_line(&page, "   この検討面で浮力は作用しない");
    return finish_report_page(&page, page_list);
  }

  add_blank_lines(&page, 1);
  add_check_point_heading(&page, check_point, point.level, "");
  add_table_rule(&page, TABLE_TOP, BUOYANCY_CELLS);
  add_page_line(&page, "   │No│  名        称  │   重     量           Ｗv  │作用長さ│   Ｍwv   │");
  add_page_line(&page, "   │  │                │                      (kN/m)│  ｘ(m) │ (kN･m/m) │");
  add_table_rule(&page, TABLE_SEPARATOR, BUOYANCY_CELLS);
  const BlockSlots blocks = blocks_at_check_point(check_point);
  for (int i = 0; i < blocks.count; ++i) {
    const int slot = blocks.slot[i];
    // A block whose buoyancy is below 0.0001 in magnitude gets neither a row nor a share of the
    // sums.
    if (std::fabs(g_block_loads[slot].half[BUOYANCY_HALF].w) < NEGLIGIBLE_BUOYANCY) continue;
    add_buoyancy_row(&page, slot, point, forces);
  }
  add_table_rule(&page, "├┴┼┼┼┤", BUOYANCY_CELLS);
  add_page_line(&page, "   │    計              │                    %8.3f│        │%10.3f│",
                forces.sum_u, forces.sum_mu);
  add_table_rule(&page, "└─┴┴┴┘", BUOYANCY_CELLS);
  return finish_report_page(&page, page_list);
}
