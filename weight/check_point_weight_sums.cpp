/*
 * For each check point, totals the per-metre weight of the blocks standing there and its moment
 * about the point, writes one table page per point, and stores the totals in g_check_point_forces.
 * The two write_* functions add a page-list entry and then call their per-point function for every
 * check point. The vertical pass uses the horizontal lever arm from the point's x. The inertia
 * pass multiplies the same per-metre weight by g_kh_inertia and uses the height above the point's
 * level. Both read the weight half of g_block_loads, so the block weights must already be computed
 * when either runs.
 */
#include "weight/check_point_weight_sums.h"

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

// Cells of the vertical-weight table: No, name, W, x, M.
const std::initializer_list<int> VERTICAL_CELLS = {1, 8, 16, 4, 5};
// Cells of the inertia table: No, name, W, Kh, Wh, y, M.
const std::initializer_list<int> INERTIA_CELLS = {1, 8, 5, 3, 5, 4, 6};

// Lines after line 2 besides the rows: the blank line, the heading, the
// head and the three closing lines.
constexpr int VERTICAL_PAGE_FIXED_LINES = 9;
// The inertia table has a single heading row (the vertical one has two), so it has one fixed line
// fewer.
constexpr int INERTIA_PAGE_FIXED_LINES = 8;

void begin_check_point_page(ReportPage* page, const char* family, int check_point,
                            int fixed_lines) {
  const CheckPoint& point = g_check_points[check_point];
  // The last letter counts up from 'A' by check point index, so check point 0 gives 'A' and check
  // point 2 gives 'C', after the one-digit case number.
  begin_report_page(page, "%s%1d%c.PFM", family, case_number(), 'A' + check_point);
  // N follows the rows that the check-point file gives, whatever is printed.
  page->stated_line_count = point.row_count + fixed_lines;
  add_blank_lines(page, 1);
  add_check_point_heading(page, check_point, point.level, "");
}

}  // namespace

int write_vertical_weight_pages(std::FILE* page_list) {
  write_page_entry(page_list, true, "GVR_BLV.PFM");
  for (int p = 0; p < g_check_point_count; ++p) sum_vertical_weight_at_check_point(p, page_list);
  return 0;
}

int sum_vertical_weight_at_check_point(int check_point, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[check_point];
  CheckPointForces& forces = g_check_point_forces[check_point];
  ReportPage page;
  begin_check_point_page(&page, "M_BKV", check_point, VERTICAL_PAGE_FIXED_LINES);
  add_table_rule(&page, TABLE_TOP, VERTICAL_CELLS);
  add_page_line(&page, "   │No│  名        称  │   重     量               Ｗ$Sv$Z  │作用長さ│   Ｍ$Swv$Z   │");
  add_page_line(&page, "   │  │                │                          (kN/m)│  ｘ(m) │ (kN･m/m) │");
  add_table_rule(&page, TABLE_SEPARATOR, VERTICAL_CELLS);

  // The sums are reset here, so calling this again for the same point does not add to earlier
  // totals.
  forces.sum_wv = 0.0;
  forces.sum_mwv = 0.0;
  const BlockSlots blocks = blocks_at_check_point(check_point);
  for (int i = 0; i < blocks.count; ++i) {
    const int slot = blocks.slot[i];
    const WallBlock& block = g_blocks[slot];
    const LoadSum& weight = g_block_loads[slot].half[WEIGHT_HALF];
    const double wv = weight_per_metre(slot);
    // The lever arm and the moment are each rounded, and the moment comes from the rounded values.
    // For example, wv = 10.000, x_g = 3.2 and point.x = 1.0 give x = 2.200 and M = 22.000.
    const double x = round_load(weight.x_g - point.x);
    const double moment = round_load(wv * x);
    // Kinds weighed per block show the whole weight and the block length beside the per-metre
    // value that the sums use. Other kinds show only the per-metre value.
    if (weight_is_per_block(block.kind))
      add_page_line(&page, "   │ %c│%-16s│%12.3f / %6.3f %10.3f│%8.3f│%10.3f│", block_letter(slot),
                    block.name, weight.w, block_length(block), wv, x, moment);
    else
      add_page_line(&page, "   │ %c│%-16s│                      %10.3f│%8.3f│%10.3f│",
                    block_letter(slot), block.name, wv, x, moment);
    forces.sum_wv += wv;
    forces.sum_mwv += moment;
  }

  // The closing rules use their own corner strings rather than TABLE_SEPARATOR, so that No and
  // name join into one cell for the 計 row.
  add_table_rule(&page, "├┴┼┼┼┤", VERTICAL_CELLS);
  add_page_line(&page, "   │    計              │                      %10.3f│        │%10.3f│",
                forces.sum_wv, forces.sum_mwv);
  add_table_rule(&page, "└─┴┴┴┘", VERTICAL_CELLS);
  // The value from finish_report_page is passed back to the caller.
  return finish_report_page(&page, page_list);
}

int write_seismic_inertia_pages(std::FILE* page_list) {
  // With sub-section 1 the entry is written with false, and every other sub-section value writes
  // true.
  write_page_entry(page_list, g_report_subsection != 1, "GVR_BLH.PFM");
  write_field_line(page_list, 0, "[%d]", g_report_subsection);
  for (int p = 0; p < g_check_point_count; ++p) sum_wall_inertia_at_check_point(p, page_list);
  return 0;
}

int sum_wall_inertia_at_check_point(int check_point, std::FILE* page_list) {
  const CheckPoint& point = g_check_points[check_point];
  CheckPointForces& forces = g_check_point_forces[check_point];
  ReportPage page;
  begin_check_point_page(&page, "M_BKH", check_point, INERTIA_PAGE_FIXED_LINES);
  add_table_rule(&page, TABLE_TOP, INERTIA_CELLS);
  add_page_line(&page, "   │No│  名        称  │ Ｗ (kN/m)│  Ｋ$Sh$Z │Ｗ$Sh$Z (kN/m)│  ｙ (m)│Ｍ$Swh$Z(kN･m/m)│");
  add_table_rule(&page, TABLE_SEPARATOR, INERTIA_CELLS);

  forces.sum_wh = 0.0;
  forces.sum_mwh = 0.0;
  const BlockSlots blocks = blocks_at_check_point(check_point);
  for (int i = 0; i < blocks.count; ++i) {
    const int slot = blocks.slot[i];
    const LoadSum& weight = g_block_loads[slot].half[WEIGHT_HALF];
    const double w = weight_per_metre(slot);
    // Wh = rnd(W·Kh); for example W = 20.000 with Kh = 0.150 gives 3.000. One Kh serves every
    // block at the point.
    const double wh = round_load(w * g_kh_inertia);
    // The arm is measured up from the check point's level to the block's centre of gravity, so
    // blocks centred below that level give negative moments.
    const double y = round_load(weight.y_g - point.level);
    const double moment = round_load(wh * y);
    add_page_line(&page, "   │ %c│%-16s│%10.3f│ %5.3f│  %8.3f│%8.3f│  %10.3f│", block_letter(slot),
                  g_blocks[slot].name, w, g_kh_inertia, wh, y, moment);
    forces.sum_wh += wh;
    forces.sum_mwh += moment;
  }

  add_table_rule(&page, "├┴┼┴┼┼┼┤", INERTIA_CELLS);
  add_page_line(&page, "   │        計          │                  │  %8.3f│        │  %10.3f│",
                forces.sum_wh, forces.sum_mwh);
  add_table_rule(&page, "└─┴─┴┴┴┘", INERTIA_CELLS);
  return finish_report_page(&page, page_list);
}
