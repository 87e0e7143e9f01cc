/*
 * Computes and prints member tables. Callers add rows with member_row and end each group with
 * close_row_group, which marks the group's last row and appends a subtotal. compute_weight_table
 * then fills every row's volume, weight, section coordinates and moments, the subtotals and the
 * block's LoadSum. write_weight_table_pages prints a volume page and then a centroid page from
 * them. Rows with count 0 are computed but never printed.
 */
#include "weight/member_table.h"

#include <cmath>
#include <cstdlib>

#include "report/report_output.h"
#include "weight/block_pages.h"
#include "weight/load_rounding.h"

namespace {

// A group whose W is smaller than this shows no centroid.
constexpr double ZERO_WEIGHT_TOLERANCE = 0.0001;

// Running sums: one per group, reset at each subtotal, and one for the whole block.
struct Sums {
  double v, w, wx, wy;
  void add(const WeightTableRow& row) {
    v += row.v;
    w += row.w;
    wx += row.wx;
    wy += row.wy;
  }
};

// Width × length × height / divisor × count, rounded; ROUNDED_SIZES rounds each size first. With
// 1.0 × 2.0 × 0.5, divisor 2 and count 3, V is 1.5. A negative divisor gives a deduction with
// negative V, W and moments.
double row_volume(const WeightTableRow& row, VolumeRule rule) {
  if (rule == ROUNDED_SIZES)
    return round_load(round_load(row.height) * (round_load(row.length) * round_load(row.width)) /
                      row.divisor * row.count);
  return round_load(row.width * row.length * row.height / row.divisor * row.count);
}

// Count-0 rows have V of 0, so they add nothing to the sums, and are left off both pages and the
// line count.
bool is_printed(const WeightTableRow& row) { return row.count > 0; }

// Group ends and subtotals both close a group. On the centroid page each is followed by a rule, or
// by the total's separator when last, so each adds one line.
bool closes_group(const WeightTableRow& row) { return row.mark != ORDINARY_ROW; }

void add_rule(ReportPage* page, const std::string& rule) {
  add_page_line(page, "%s%s", TABLE_INDENT, rule.c_str());
}

// Opens a page of the table: N = 8 + P + M, the block heading with `title`
// (without one, the bare heading), the top rule, the two head lines and the
// separator under them.
void begin_table_page(ReportPage* page, const char* prefix, int slot, const char* title,
                      const std::vector<WeightTableRow>& rows, const std::string& top,
                      const char* const (&head)[2], const std::string& separator) {
  begin_block_page(page, prefix, slot);
  // Both pages state the same count, since it depends only on the rows.
  page->stated_line_count = weight_table_line_count(rows);
  if (title != nullptr)
    add_block_heading(page, slot, title);
  else
    add_bare_block_heading(page, slot);
  add_rule(page, top);
  add_page_line(page, "%s", head[0]);
  add_page_line(page, "%s", head[1]);
  add_rule(page, separator);
}

void write_volume_page(const WeightTableLayout& layout, int slot,
                       const std::vector<WeightTableRow>& rows, const LoadSum& total,
                       std::FILE* page_list) {
  ReportPage page;
  begin_table_page(&page, layout.volume_prefix, slot,
                   layout.titled_headings ? "重量の算定" : nullptr, rows, layout.volume_top,
                   layout.volume_head, layout.volume_separator);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const WeightTableRow& r = rows[i];
    if (!is_printed(r)) continue;
    const bool last = i + 1 == rows.size();
    // A subtotal line shows only V and W. Its rule is left out after the last row, where the total
    // separator follows.
    if (r.mark == SUBTOTAL_ROW) {
      add_page_line(&page, layout.volume_subtotal, r.v, r.w);
      if (!last) add_rule(&page, layout.volume_after_subtotal);
      continue;
    }
    // Any other divisor is printed as x1/ with its absolute value, so a deduction with divisor -2
    // shows x1/2.
    if (r.divisor == 1)
      add_page_line(&page, layout.volume_row, r.name, r.width, r.length, r.height, r.count, r.v,
                    r.unit_weight, r.w);
    else
      add_page_line(&page, layout.volume_divided_row, r.name, r.width, r.length, r.height,
                    std::abs(r.divisor), r.count, r.v, r.unit_weight, r.w);
    if (r.mark == GROUP_END_ROW && !last) add_rule(&page, layout.volume_after_group_end);
  }
  add_rule(&page, layout.volume_total_separator);
  // The totals come from the LoadSum filled by compute_weight_table, not from these rows.
  add_page_line(&page, layout.volume_total, total.sum_v, total.w);
  add_rule(&page, layout.volume_bottom);
  finish_report_page(&page, page_list);
}

void write_centroid_page(const WeightTableLayout& layout, int slot,
                         const std::vector<WeightTableRow>& rows, const LoadSum& total,
                         std::FILE* page_list) {
  ReportPage page;
  begin_table_page(&page, layout.centroid_prefix, slot,
                   layout.titled_headings ? "重心の算定" : nullptr, rows, layout.centroid_top,
                   layout.centroid_head, layout.centroid_separator);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const WeightTableRow& r = rows[i];
    if (!is_printed(r)) continue;
    if (r.mark == SUBTOTAL_ROW)
      add_page_line(&page, layout.centroid_subtotal, r.w, r.x, r.y, r.wx, r.wy);
    else
      add_page_line(&page, layout.centroid_row, r.name, r.w, r.x, r.y, r.wx, r.wy);
    if (closes_group(r) && i + 1 != rows.size()) add_rule(&page, layout.centroid_separator);
  }
  add_rule(&page, layout.centroid_separator);
  add_page_line(&page, layout.centroid_total, total.w, total.x_g, total.y_g, total.sum_wx,
                total.sum_wy);
  add_rule(&page, layout.centroid_bottom);
  finish_report_page(&page, page_list);
}

}  // namespace

WeightTableRow member_row(const char* name, double width, double length, double height,
                          int count, int divisor, double unit_weight, double x, double y) {
  // Value-initialised, so V, W and the moments stay 0 until compute_weight_table fills them.
  WeightTableRow row{};
  cut_member_name(row.name, name);
  row.width = width;
  row.length = length;
  row.height = height;
  row.count = count;
  row.divisor = divisor;
  row.unit_weight = unit_weight;
  row.x = x;
  row.y = y;
  row.mark = ORDINARY_ROW;
  return row;
}

// With no rows, only the subtotal is added. Its count of 1 makes it printed; its values are set by
// compute_weight_table.
void close_row_group(std::vector<WeightTableRow>& rows) {
  if (!rows.empty()) rows.back().mark = GROUP_END_ROW;
  WeightTableRow subtotal = member_row("    小  計", 0.0, 0.0, 0.0, 1, 1, 0.0, 0.0, 0.0);
  subtotal.mark = SUBTOTAL_ROW;
  rows.push_back(subtotal);
}

void compute_weight_table(std::vector<WeightTableRow>& rows, double origin_x, double origin_y,
                          LoadSum* half, VolumeRule rule) {
  Sums group{}, block{};
  for (WeightTableRow& row : rows) {
    // A subtotal takes its group's sums and is not added to the block sums, so the total counts
    // each member row once. Below 0.0001 of W, its centroid is shown as 0.
    if (row.mark == SUBTOTAL_ROW) {
      row.v = group.v;
      row.w = group.w;
      row.wx = group.wx;
      row.wy = group.wy;
      const bool weighs = std::fabs(row.w) >= ZERO_WEIGHT_TOLERANCE;
      row.x = weighs ? round_load(row.wx / row.w) : 0.0;
      row.y = weighs ? round_load(row.wy / row.w) : 0.0;
      group = Sums{};
      continue;
    }
    row.v = row_volume(row, rule);
    row.w = round_load(row.v * row.unit_weight);
    // Coordinates are shifted by the block origin before the moments, so W·x and W·y are taken
    // about the section origin.
    row.x = round_load(row.x + origin_x);
    row.y = round_load(row.y + origin_y);
    row.wx = round_load(row.w * row.x);
    row.wy = round_load(row.w * row.y);
    group.add(row);
    block.add(row);
  }
  half->w = block.w;
  half->sum_v = block.v;
  half->sum_wx = block.wx;
  half->sum_wy = block.wy;
  half->x_g = 0.0;
  half->y_g = 0.0;
  // The block uses a coarser test than groups: a W of 0.0004 rounds to 0 and leaves x_g and y_g at
  // 0, while a group of that W still gets a centroid.
  if (round_load(block.w) != 0.0) {
    half->x_g = round_load(block.wx / block.w);
    half->y_g = round_load(block.wy / block.w);
  }
}

int weight_table_line_count(const std::vector<WeightTableRow>& rows) {
  int printed = 0, closing = 0;
  for (const WeightTableRow& row : rows) {
    if (!is_printed(row)) continue;
    ++printed;
    if (closes_group(row)) ++closing;
  }
  return 8 + printed + closing;
}

void write_weight_table_pages(const WeightTableLayout& layout, int slot,
                              const std::vector<WeightTableRow>& rows, const LoadSum& total,
                              std::FILE* page_list) {
  // The volume page goes into the page list first, then the centroid page.
  write_volume_page(layout, slot, rows, total, page_list);
  write_centroid_page(layout, slot, rows, total, page_list);
}
