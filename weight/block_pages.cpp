/*
 * Builds the report pages for a block's weight or buoyancy. weigh_slice turns one slice into a
 * rounded table row, set_half_to_row copies a single row into a load half, and the table writers
 * put the heading, table head, rows and total into a page named from prefix, case number and slot.
 * write_no_buoyancy_page also clears the slot's buoyancy W in g_block_loads.
 */
#include "weight/block_pages.h"

#include "model/design_model.h"
#include "run/case_globals.h"
#include "weight/block_walk.h"
#include "weight/load_rounding.h"

namespace {

// Cells of the block table: No, b x h x γ = W, x, y, W·x, W·y.
const std::initializer_list<int> BLOCK_TABLE_CELLS = {1, 13, 4, 4, 5, 5};

}  // namespace

// Every product is rounded, and W·x uses the rounded W and x, so the printed columns multiply as
// shown: b = 2, h = 3 and γ = 18 give W = 108, and at x = 1.5 W·x is 162.
BlockTableRow weigh_slice(double b, double h, double unit_weight, double x, double y) {
  BlockTableRow row{};
  row.b = b;
  row.h = h;
  row.unit_weight = unit_weight;
  row.w = round_load(b * h * unit_weight);
  row.x = round_load(x);
  row.y = round_load(y);
  row.wx = round_load(row.w * row.x);
  row.wy = round_load(row.w * row.y);
  return row;
}

// For a block of one slice the total is its row; sum_v is left as it was.
void set_half_to_row(LoadSum* half, const BlockTableRow& row) {
  half->w = row.w;
  half->x_g = row.x;
  half->y_g = row.y;
  half->sum_wx = row.wx;
  half->sum_wy = row.wy;
}

void begin_block_page(ReportPage* page, const char* prefix, int slot) {
  // A prefix P, case 1 and slot 3 give P103.PFM; the slot is padded to two digits.
  begin_report_page(page, "%s%1d%02d.PFM", prefix, case_number(), slot);
}

void add_block_heading(ReportPage* page, int slot, const char* title) {
  add_blank_lines(page, 1);
  add_page_line(page, "    《%c:%s》 %s", block_letter(slot), g_blocks[slot].name, title);
}

void add_bare_block_heading(ReportPage* page, int slot) {
  add_blank_lines(page, 1);
  add_page_line(page, "    《%c:%s》", block_letter(slot), g_blocks[slot].name);
}

void add_block_table_head(ReportPage* page, const char* first_head_format, const char* label) {
  add_table_rule(page, TABLE_TOP, BLOCK_TABLE_CELLS);
  add_page_line(page, first_head_format, label);
  add_page_line(page, "   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │");
  add_table_rule(page, TABLE_SEPARATOR, BLOCK_TABLE_CELLS);
}

void add_block_table_bottom(ReportPage* page) {
  add_table_rule(page, TABLE_BOTTOM, BLOCK_TABLE_CELLS);
}

int write_block_table_page(const char* prefix, int slot, const char* label,
                           const BlockTableRow rows[], int row_count, const LoadSum& total,
                           std::FILE* page_list) {
  ReportPage page;
  begin_block_page(&page, prefix, slot);
  add_block_heading(&page, slot);
  add_block_table_head(&page, "   │No│     底辺 x 高さ x %s │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │",
                       label);
  for (int i = 0; i < row_count; ++i) {
    const BlockTableRow& row = rows[i];
    add_page_line(&page, "   │%2d│    %6.3fx%6.3fx%6.3f  │        │        │          │          │",
                  i + 1, row.b, row.h, row.unit_weight);
    add_page_line(&page, "   │  │                =%9.3f│%8.3f│%8.3f│%10.3f│%10.3f│", row.w, row.x,
                  row.y, row.wx, row.wy);
  }
  add_table_rule(&page, TABLE_SEPARATOR, BLOCK_TABLE_CELLS);
  // The total is printed as the caller passed it, not summed from the rows; its x and y carry a
  // leading *.
  add_page_line(&page, "   │計│                 %9.3f│*%7.3f│*%7.3f│%10.3f│%10.3f│", total.w,
                total.x_g, total.y_g, total.sum_wx, total.sum_wy);
  add_block_table_bottom(&page);
  return finish_report_page(&page, page_list);
}

int write_no_buoyancy_page(const char* prefix, int slot, std::FILE* page_list) {
  ReportPage page;
  begin_block_page(&page, prefix, slot);
  add_blank_lines(&page, 1);
  add_page_line(&page, "    《%c:%s》 浮力は作用しない", block_letter(slot), g_blocks[slot].name);
  finish_report_page(&page, page_list);
  // Only W of the buoyancy half is cleared, and its other fields keep their last values; -1 is
  // returned whatever the page gave.
  g_block_loads[slot].half[BUOYANCY_HALF].w = 0.0;
  return -1;
}
