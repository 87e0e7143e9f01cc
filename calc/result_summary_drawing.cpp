/*
 * Draws one portrait summary page per computed case and lists each page in the result-summary page
 * list. lay_out fixes a case's layout first: check point count, rows per point, the extra row and
 * whether it is a recession case. Every drawing step then reads that layout, so all positions
 * follow from TABLE_TOP, ROW and the column edges in EDGES. A page is drawn in a fixed order:
 * frame and header, the tide and backfill blocks above the table, the case title, the five or six
 * rows of each check point, and the bearing blocks of the surcharge variants below the table.
 * Values come from the case's CaseResult and from shared run globals such as the check points,
 * safety factors and ground sections.
 */
#include "calc/result_summary_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "calc/case_preparation.h"
#include "model/design_model.h"
#include "model/output_file.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/result_records.h"

namespace {

// The page name takes the slot number, so slot 4 gives "M_KEKKA4.PZK".
constexpr const char* PAGE_NAME_FORMAT = "M_KEKKA%d.PZK";
constexpr const char* LIST_TITLE = "結果一覧\n";

// Character size and row height; the two bracketed captions of the totals
// rows are smaller.
constexpr int CHAR_SIZE = 75;
constexpr int CAPTION_SIZE = 65;
// The row height is 95, one character of 75 plus 20 of spacing. Every vertical position below is a
// multiple of it, counted from TABLE_TOP.
constexpr int ROW = CHAR_SIZE + 20;
// Table: left edge, top, columns.
constexpr int TABLE_LEFT = 0;
// TABLE_TOP is 760. This leaves room for the tide and backfill lines (90 to 565) and for the case
// title box (610 to 760).
constexpr int TABLE_TOP = 8 * CHAR_SIZE + 160;
constexpr int COLUMNS = 13;
// Widths in characters of the 11 force columns and of the sliding and overturning columns. The
// value formats pad to these same widths.
constexpr int COLUMN_CHARS[COLUMNS] = {8, 8, 8, 10, 10, 10, 8, 8, 8, 8, 8, 6, 6};
// The five header rows are caption, sub-caption, symbol, force unit and moment unit. In the two
// factor columns the last row holds the required factor instead.
constexpr int HEADER_ROWS = 5;
// Texts stand 10 right of their cell's left edge and 5 above its bottom.
constexpr int TEXT_INDENT = 10;
constexpr int TEXT_RAISE = 5;
// The backfill text starts at 1125, to the right of the tide block. Each further soil block moves
// 900 to the right.
constexpr int BACKFILL_LEFT = 15 * CHAR_SIZE;
constexpr int BACKFILL_BLOCK_STEP = 12 * CHAR_SIZE;
// Layer boundaries closer than this count as one level, so a layer without thickness draws no
// block.
constexpr double LEVEL_TOLERANCE = 0.0001;
constexpr int SINGLE_MATERIAL_BACKFILL = 1;
// Slots 0 to 3 are the L.W.L. and H.W.L. ordinary and seismic cases. Slots from 4 on are
// wave-recession cases.
constexpr int FIRST_RECESSION_CASE = 4;

// Column edges: X[0] = 0, X[k] = X[k-1] + trunc(width·u/2) + 20; X[13] is
// the right edge J.
struct ColumnEdges {
  int x[COLUMNS + 1];
  constexpr ColumnEdges() : x{} {
    // Example: an 8-character column is 8·75/2 + 20 = 320 wide, a 10-character one 395 and a
    // 6-character one 245.
    for (int k = 1; k <= COLUMNS; ++k) x[k] = x[k - 1] + COLUMN_CHARS[k - 1] * CHAR_SIZE / 2 + 20;
  }
};
// The edges are computed at compile time and shared by every page.
constexpr ColumnEdges EDGES;
// The 13 columns sum to 4235, which is the right edge.
constexpr int TABLE_RIGHT = EDGES.x[COLUMNS];

// ---- Drawing ----------------------------------------------------------------

void rule(DrawingPage* page, int x1, int y1, int x2, int y2) {
  // Every rule on the page is a fine solid line.
  draw_line(page, x1, y1, x2, y2, LINE_SOLID, PEN_FINE, WIDE_LINE_FORM);
}

void horizontal_rule(DrawingPage* page, int y) { rule(page, TABLE_LEFT, y, TABLE_RIGHT, y); }

// size sets both character width and height. Only the totals captions pass a smaller size.
void text(DrawingPage* page, int x, int y, const char* content, int size = CHAR_SIZE) {
  draw_text(page, x, y, size, size, 0, PEN_ORDINARY, content);
}

// The format attribute lets the compiler check the arguments against the printf format.
__attribute__((format(printf, 4, 5))) void text_f(DrawingPage* page, int x, int y,
                                                  const char* format, ...) {
  char content[256];
  va_list args;
  va_start(args, format);
  // Text longer than 255 characters is cut by vsnprintf.
  std::vsnprintf(content, sizeof content, format, args);
  va_end(args);
  text(page, x, y, content);
}

// ---- The case's layout ------------------------------------------------------

struct SummaryLayout {
  // Every drawing step reads the case result through this pointer, so the result must outlive the
  // layout.
  const CaseResult* result;
  int slot;
  int check_points;  // m
  int rows_per_point;  // v: 6 when some check point reported its surcharge variant
  int extra_row;       // w: 1 when only the base carries the surcharge variant
  bool recession;
  int required_condition;  // the required factors: seismic in cases 1 and 3

  // A check point shows its surcharge variant.
  bool shows_variant(int p) const {
    // The base, which is the last check point, also shows the variant when the extra row exists.
    // That happens only when the bearing pair computed variant 1, and the extra row gives its
    // second totals row room.
    return result->report_flags[p][1] == 1 || (extra_row == 1 && p == check_points - 1);
  }
  int table_bottom() const {
    // Example: 3 check points of 5 rows with no extra row end at 760 + (15 + 0 + 5)·95 = 2660.
    return TABLE_TOP + (check_points * rows_per_point + extra_row + HEADER_ROWS) * ROW;
  }
};

SummaryLayout lay_out(const CaseResult& result, int slot) {
  SummaryLayout l{};
  l.result = &result;
  l.slot = slot;
  // The count is clamped so that it never indexes past the result arrays.
  l.check_points = std::clamp(g_check_point_count, 0, MAX_CHECK_POINTS);
  bool any_variant = false;
  for (int p = 0; p < l.check_points; ++p) any_variant = any_variant || result.report_flags[p][1] == 1;
  // A variant at any single check point gives every check point six rows, which keeps the rows
  // aligned.
  l.rows_per_point = any_variant ? 6 : 5;
  // The extra row is used only when no check point has its own variant rows but bearing variant 1
  // was computed.
  l.extra_row = !any_variant && result.bearing_valid[1] == 1.0 ? 1 : 0;
  l.recession = slot >= FIRST_RECESSION_CASE;
  l.required_condition = slot == 1 || slot == 3 ? 1 : 0;
  return l;
}

// ---- Table frame and header -------------------------------------------------

void draw_column_rules(DrawingPage* page, const SummaryLayout& l) {
  const int* x = EDGES.x;
  // The two outer verticals run the full table height. The inner rules here cover only the header,
  // because each check point draws its own body rules.
  rule(page, x[0], TABLE_TOP, x[0], l.table_bottom());
  // Columns 1 to 11 split all five header rows. x[12], between sliding and overturning, splits
  // only the bottom two, which leaves room for the 安全率 caption across both factor columns.
  for (int k = 1; k <= 11; ++k) rule(page, x[k], TABLE_TOP, x[k], TABLE_TOP + 5 * ROW);
  rule(page, x[12], TABLE_TOP + 3 * ROW, x[12], TABLE_TOP + 5 * ROW);
  rule(page, TABLE_RIGHT, TABLE_TOP, TABLE_RIGHT, l.table_bottom());
  horizontal_rule(page, TABLE_TOP);
}

void draw_header(DrawingPage* page, const SummaryLayout& l) {
  const char* const UNIT_NARROW = "  kN/m  ";
  const char* const MOMENT_NARROW = " kN･m/m ";
  const char* const UNIT_WIDE = "   kN/m   ";
  const char* const MOMENT_WIDE = "  kN･m/m  ";
  const bool r = l.recession;
  // On recession pages the seismic force and dynamic water columns become the wave force P' and
  // the uplift Pu, matching force_columns and moment_columns.
  const char* const cells[COLUMNS][HEADER_ROWS] = {
      {"水平土圧", "", "   PH   ", UNIT_NARROW, MOMENT_NARROW},
      {"鉛直土圧", "", "   PV   ", UNIT_NARROW, MOMENT_NARROW},
      {"残留水圧", "", "   PW   ", UNIT_NARROW, MOMENT_NARROW},
      {" 壁体重量 ", "", "    W     ", UNIT_WIDE, MOMENT_WIDE},
      {"   浮力   ", "", "    FW    ", UNIT_WIDE, MOMENT_WIDE},
      {r ? "  引波力  " : "  地震力  ", "", r ? "    P'    " : "    WH    ", UNIT_WIDE, MOMENT_WIDE},
      {r ? " 揚圧力 " : " 動水圧 ", "", r ? "   Pu   " : "   Pdw  ", UNIT_NARROW, MOMENT_NARROW},
      {"上載荷重", " (鉛直)", "    Q   ", UNIT_NARROW, MOMENT_NARROW},
      {"上載荷重", " (水平)", "   QH   ", UNIT_NARROW, MOMENT_NARROW},
      {" 他外力 ", " (鉛直)", "   PK   ", UNIT_NARROW, MOMENT_NARROW},
      {" 他外力 ", " (水平)", "   PKH  ", UNIT_NARROW, MOMENT_NARROW},
      {"", "", "", " 滑動 ", nullptr},
      {"", "", "", " 転倒 ", nullptr},
  };
  const SafetyFactors& f = g_safety_factors;
  // Entry 0 is the required sliding factor and entry 1 the required overturning factor. The
  // nullptr cells of columns 11 and 12 pick their entry by col - 11.
  const double required[2] = {f.sliding[l.required_condition], f.overturning[l.required_condition]};
  for (int col = 0; col < COLUMNS; ++col) {
    for (int row = 0; row < HEADER_ROWS; ++row) {
      const int x = EDGES.x[col] + TEXT_INDENT;
      // Row 0 text stands at 760 + 95 - 5 = 850.
      const int y = TABLE_TOP + (row + 1) * ROW - TEXT_RAISE;
      if (cells[col][row] != nullptr) {
        text(page, x, y, cells[col][row]);
      } else {
        text_f(page, x, y, "%6.3f", required[col - 11]);
      }
    }
  }
  // These rules close the caption rows and the unit rows; the header ends at 1235.
  horizontal_rule(page, TABLE_TOP + 3 * ROW);
  horizontal_rule(page, TABLE_TOP + 5 * ROW);
}

// ---- Above the table ----------------------------------------------------------

void draw_tide_block(DrawingPage* page, const CaseResult& result) {
  // The lines step by 95 from 90. The design seismic coefficient skips one row and stands at 565.
  text(page, TEXT_INDENT, 90, " 潮  位");
  text_f(page, TEXT_INDENT, 185, "   H.W.L. %+8.3f (m)", result.hwl);
  text_f(page, TEXT_INDENT, 280, "   L.W.L. %+8.3f (m)", result.lwl);
  text_f(page, TEXT_INDENT, 375, "   R.W.L. %+8.3f (m)", result.rwl);
  text_f(page, TEXT_INDENT, 565, " 設計震度    %5.3f", g_kh_earth_pressure);
}

// φ and the saturated, wet and submerged unit weights of one soil layer,
// from level y down.
void draw_soil_values(DrawingPage* page, int x, int y, const BackfillSoil& soil, int layer) {
  // Unit-weight index 2 is saturated, 0 is wet and 1 is submerged, so the lines are not printed in
  // index order.
  text_f(page, x, y, "     φ = %5.2f (ﾟ)", soil.phi[layer]);
  text_f(page, x, y + ROW, "   飽和 = %5.2f (kN/m\\U3)", soil.unit_weight[layer][2]);
  text_f(page, x, y + 2 * ROW, "   湿潤 = %5.2f (kN/m\\U3)", soil.unit_weight[layer][0]);
  text_f(page, x, y + 3 * ROW, "   水中 = %5.2f (kN/m\\U3)", soil.unit_weight[layer][1]);
}

// The single-material backfill (its layer 0), or the layers of the last
// check point as read, one block each, layers without thickness left out.
void draw_backfill_block(DrawingPage* page, const SummaryLayout& l) {
  const int x = BACKFILL_LEFT + TEXT_INDENT;
  text(page, x, 90, " 裏込め材");
  // A single-material backfill draws its layer 0 once, whatever the check points hold.
  if (g_backfill_type == SINGLE_MATERIAL_BACKFILL) {
    draw_soil_values(page, x, 185, g_backfill_soil, 0);
    return;
  }
  // A layered backfill needs the last check point's layers; without one, only the heading is
  // drawn.
  if (l.check_points < 1) return;
  const CheckPoint& last = saved_check_point(l.check_points - 1);
  const int points = std::clamp(last.pressure_point_count, 0, MAX_PREPARED_PRESSURE_POINTS);
  int block = 0;
  for (int i = 0; i + 1 < points; ++i) {
    const double top = last.pressure_point_level[i];
    const double bottom = last.pressure_point_level[i + 1];
    // Example: for levels +2.000, +2.000 and -5.000 the first pair is skipped. Block 0 then shows
    // +2.000～-5.000 with soil layer 1, because the layer follows i while block counts only the
    // drawn blocks.
    if (std::fabs(top - bottom) < LEVEL_TOLERANCE) continue;
    const int block_x = x + BACKFILL_BLOCK_STEP * block++;
    text_f(page, block_x, 185, "  %+7.3f～%+7.3f", top, bottom);
    draw_soil_values(page, block_x, 280, last.soil, i);
  }
}

void draw_case_title(DrawingPage* page, const SummaryLayout& l) {
  // The title box is 150 high and sits on the table's top rule. The title text stands 37 above
  // that rule, at 723.
  const int top = TABLE_TOP - 150;
  rule(page, TABLE_LEFT, TABLE_TOP, TABLE_LEFT, top);
  horizontal_rule(page, top);
  rule(page, TABLE_RIGHT, top, TABLE_RIGHT, TABLE_TOP);
  static const char* const TITLES[4] = {
      " 常  時   検討潮位：L.W.L.",
      " 地 震 時   検討潮位：L.W.L.",
      " 常  時   検討潮位：H.W.L.",
      " 地 震 時   検討潮位：H.W.L.",
  };
  const int y = TABLE_TOP - 37;
  // Recession pages name their own tide. The precision limits the name to RECESSION_NAME_SIZE - 1
  // characters.
  if (l.recession) {
    text_f(page, TEXT_INDENT, y, " 引 波 時   検討潮位：%.*s", RECESSION_NAME_SIZE - 1,
           l.result->recession_tide_name);
  } else {
    // Slots 0 to 3 index TITLES directly: L.W.L. ordinary, L.W.L. seismic, H.W.L. ordinary and
    // H.W.L. seismic.
    text(page, TEXT_INDENT, y, TITLES[l.slot]);
  }
}

// ---- Check points -------------------------------------------------------------

// The force and moment columns of check point p.
struct ColumnValues {
  // Only the 11 force or moment columns; the two factor columns stay blank in these rows.
  double value[11];
};

ColumnValues force_columns(const SummaryLayout& l, int p) {
  const CaseResult& c = *l.result;
  // A check point that shows no variant prints 0.000 in both surcharge columns.
  const bool variant = l.shows_variant(p);
  return {{c.sum_ph[p], c.sum_pv[p], c.sum_pw[p], c.sum_wv[p], c.sum_u[p],
           l.recession ? c.wave_p[p] : c.sum_wh[p], l.recession ? c.uplift_p[p] : c.dynamic_p[p],
           variant ? c.surcharge_v[p] : 0.0, variant ? c.surcharge_h[p] : 0.0, c.other_v[p],
           c.other_h[p]}};
}

ColumnValues moment_columns(const SummaryLayout& l, int p) {
  const CaseResult& c = *l.result;
  const bool variant = l.shows_variant(p);
  return {{c.sum_mph[p], c.sum_mpv[p], c.sum_mpw[p], c.sum_mwv[p], c.sum_mu[p],
           l.recession ? c.wave_m[p] : c.sum_mwh[p], l.recession ? c.uplift_m[p] : c.dynamic_m[p],
           variant ? c.surcharge_mv[p] : 0.0, variant ? c.surcharge_mh[p] : 0.0, c.other_mv[p],
           c.other_mh[p]}};
}

// One row of the 13 columns at bottom y; the moment row also draws the
// column rules of the check point's two rows.
void draw_column_row(DrawingPage* page, const ColumnValues& values, int y, int rules_top) {
  for (int k = 0; k < COLUMNS; ++k) {
    const int x = EDGES.x[k] + TEXT_INDENT;
    if (k < 11) {
      // %*.3f pads each value to its column's character width.
      text_f(page, x, y - TEXT_RAISE, "%*.3f", COLUMN_CHARS[k], values.value[k]);
    } else {
      // The factor columns get blanks here. Their factors appear in the totals rows.
      text_f(page, x, y - TEXT_RAISE, "%*s", COLUMN_CHARS[k], "");
    }
    // The rules at x[1] to x[12] run from rules_top down to this row's bottom. The force row
    // passes -1 to skip them, so the moment row draws them once for both rows.
    if (rules_top >= 0 && k < 12) rule(page, EDGES.x[k + 1], rules_top, EDGES.x[k + 1], y);
  }
}

// The totals row of a variant, with its bottom at y.
void draw_totals_row(DrawingPage* page, const SummaryLayout& l, int p, int variant, int y,
                     bool captioned) {
  const CaseResult& c = *l.result;
  // This rules the bottom edge of the totals row.
  horizontal_rule(page, y);
  // With both variants shown, a small caption goes at the left and the sums move to x 1120 so that
  // both fit in one row.
  if (captioned) {
    text(page, TEXT_INDENT, y - 10,
         variant == 0 ? "〔壁体上の上載荷重を考慮しない値〕" : "〔壁体上の上載荷重を考慮した値〕",
         CAPTION_SIZE);
    text_f(page, 1120, y - TEXT_RAISE, "ΣＶ=%1.3f  ΣＨ=%1.3f  ΣＭV=%1.3f  ΣＭH=%1.3f  μ=%4.2f",
           c.sum_v[p][variant], c.sum_h[p][variant], c.sum_mv[p][variant], c.sum_mh[p][variant],
           c.friction[p]);
  } else {
    text_f(page, TEXT_INDENT, y - TEXT_RAISE,
           "  ΣＶ=%1.3f   ΣＨ=%1.3f   ΣＭV=%1.3f   ΣＭH=%1.3f   μ=%4.2f", c.sum_v[p][variant],
           c.sum_h[p][variant], c.sum_mv[p][variant], c.sum_mh[p][variant], c.friction[p]);
  }
  // Each totals row carries the sliding and overturning factors of its own variant.
  text_f(page, EDGES.x[11] + TEXT_INDENT, y - TEXT_RAISE, "%*.3f", COLUMN_CHARS[11],
         c.sliding_factor[p][variant]);
  text_f(page, EDGES.x[12] + TEXT_INDENT, y - TEXT_RAISE, "%*.3f", COLUMN_CHARS[12],
         c.overturning_factor[p][variant]);
  // These vertical rules close the two factor cells of this one row only.
  rule(page, EDGES.x[11], y, EDGES.x[11], y - ROW);
  rule(page, EDGES.x[12], y, EDGES.x[12], y - ROW);
}

// Row r of the body ends at TABLE_TOP + (6 + r)·ROW.
int body_row_bottom(int r) { return TABLE_TOP + (HEADER_ROWS + 1 + r) * ROW; }

void draw_check_point(DrawingPage* page, const SummaryLayout& l, int p) {
  // Each check point's rows run as follows: row r0 stays empty as a gap, then come the heading,
  // forces, moments, totals and, with a variant, a second totals row. Example: for p = 1 with 5
  // rows, r0 = 5 and the heading ends at 760 + 12·95 = 1900.
  const int r0 = p * l.rows_per_point;
  const int heading = body_row_bottom(r0 + 1);
  horizontal_rule(page, heading);
  text_f(page, TEXT_INDENT, heading - TEXT_RAISE, " %+1.3f m 面", saved_check_point(p).level);
  draw_column_row(page, force_columns(l, p), body_row_bottom(r0 + 2), -1);
  // The moment row passes the heading's bottom as rules_top, so the column rules span both the
  // force and the moment rows.
  draw_column_row(page, moment_columns(l, p), body_row_bottom(r0 + 3), heading);
  horizontal_rule(page, body_row_bottom(r0 + 3));
  const bool variant = l.shows_variant(p);
  // The variant-0 totals are always drawn. They are captioned only when the variant-1 row follows.
  draw_totals_row(page, l, p, 0, body_row_bottom(r0 + 4), variant);
  if (variant) draw_totals_row(page, l, p, 1, body_row_bottom(r0 + 5), true);
}

// ---- Bearing blocks under the table -------------------------------------------

// Lines of one bearing block, one row each from the block's first row down.
class BearingLines {
 public:
  // y_ holds the text baseline, 5 above the bottom of the current row.
  BearingLines(DrawingPage* page, int x, int first_row_bottom)
      : page_(page), x_(x), y_(first_row_bottom - TEXT_RAISE) {}

  __attribute__((format(printf, 2, 3))) void line(const char* format, ...) {
    char content[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(content, sizeof content, format, args);
    va_end(args);
    text(page_, x_, y_, content);
    // Each line moves down one row, so successive calls stack.
    y_ += ROW;
  }
  void skip_row() { y_ += ROW; }

 private:
  DrawingPage* page_;
  int x_;
  int y_;
};

void draw_layer_lines(BearingLines& out, const CaseResult& c, int v, int k, int width_q, int p1_q,
                      int p2_q, int qa_q) {
  // Sections computed by the two-layer route print L1, L2 and qG in place of b', P1' and P2'. Both
  // routes end with qa.
  if (c.two_layer_route[v][k] != 0) {
    out.line("     L1 =%8.3f (m)       L2 = %8.3f (m)", c.l1[v][k], c.l2[v][k]);
    out.line("     q\\DG =%8.3f (kN/m\\U2)", c.q_g[v][k]);
  } else {
    // layer_values is indexed [quantity][variant][section]. The callers pass (0,1,2,6) for the
    // first layer and (3,4,5,7) for the second.
    out.line("     b' =%8.3f (m)", c.layer_values[width_q][v][k]);
    out.line("    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", c.layer_values[p1_q][v][k],
             c.layer_values[p2_q][v][k]);
  }
  out.line("     qa =%8.3f (kN/m\\U2)", c.layer_values[qa_q][v][k]);
}

void draw_section_bearing(BearingLines& out, const CaseResult& c, int v, int k, double level) {
  const GroundSection& section = g_ground_sections[k];
  const double ds1 = section.ds[0];
  const double dn1 = section.dn[0];
  const int type = section.ground_type;
  // Example: with a base at -10.000, ds1 = 2.000 and dn1 = 3.000, the sandy face is at -12.000, a
  // clay face under sand is at -15.000 and a clay-only face is at -13.000.
  if (has_sandy_layer(type)) {
    out.line("   砂質土面(%+7.3fm)", level - ds1);
    draw_layer_lines(out, c, v, k, 0, 1, 2, 6);
  }
  if (type == GROUND_SAND_OVER_CLAY || type == GROUND_CLAY || type == GROUND_SAND_OVER_SCP) {
    // Clay alone lies dn1 below the base. Otherwise the second layer lies below the sand, ds1 +
    // dn1 below the base.
    const double second_level = type == GROUND_CLAY ? level - dn1 : level - ds1 - dn1;
    out.line(type == GROUND_SAND_OVER_SCP ? "   SCP改良面(%+7.3fm)" : "   粘性土面(%+7.3fm)",
             second_level);
    draw_layer_lines(out, c, v, k, 3, 4, 5, 7);
  }
  if (type == GROUND_SCP) {
    // SCP-only ground uses the first-layer width and pressures with the second-layer allowable,
    // quantity 7, and never the two-layer route.
    out.line("   SCP改良面(%+7.3fm)", level - ds1);
    out.line("     b' =%8.3f (m)", c.layer_values[0][v][k]);
    out.line("    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", c.layer_values[1][v][k],
             c.layer_values[2][v][k]);
    out.line("     qa =%8.3f (kN/m\\U2)", c.layer_values[7][v][k]);
  }
}

void draw_bearing_block(DrawingPage* page, const SummaryLayout& l, int v) {
  const CaseResult& c = *l.result;
  const int first_row_bottom =
      TABLE_TOP + (l.check_points * l.rows_per_point + l.extra_row + 7) * ROW;
  // Variant 0 starts at the left edge and variant 1 at half the table width (4235/2 = 2117), so
  // the two blocks stand side by side.
  BearingLines out(page, (TABLE_LEFT + TABLE_RIGHT) / 2 * v + TEXT_INDENT, first_row_bottom);
  // The captions appear only when variant 1 was computed, so that both blocks can appear.
  if (c.bearing_valid[1] == 1.0)
    out.line("%s", v == 0 ? "〔壁体上の上載荷重を考慮しない場合〕" : "〔壁体上の上載荷重を考慮した場合〕");
  out.line("  壁体底面反力");
  out.line("    P1 =%8.3f (kN/m\\U2)    偏心量 e =%6.3f (m)", c.p1[v], c.e[v]);
  out.line("    P2 =%8.3f (kN/m\\U2)           x =%6.3f (m)", c.p2[v], c.d[v]);
  out.line("     b =%8.3f (m)               θ=%6.1f (度)", c.b[v], c.theta[v]);
  const int sections = std::clamp(g_ground_section_count, 0, MAX_GROUND_SECTIONS);
  // Without ground sections the block ends after the base reaction.
  if (sections == 0) return;
  out.skip_row();
  out.line("  地盤支持力");
  // Layer levels are measured from the last check point, the wall base, or from 0.0 when there is
  // none.
  const double level = l.check_points > 0 ? saved_check_point(l.check_points - 1).level : 0.0;
  for (int k = 0; k < sections; ++k) {
    // Section letters A, B, and so on are drawn only when there are several sections.
    if (sections > 1) out.line("   %c断面", 'A' + k);
    draw_section_bearing(out, c, v, k, level);
    out.skip_row();
  }
}

// Variant 1 has its block once it has been computed. Variant 0 always has
// one, unless its bearing check was cancelled (its reaction came out
// negative): then it has none, as a variant not computed. Without a check
// point no reaction was computed and nothing cancelled, and variant 0's
// block stands with its zeros.
bool has_bearing_block(const SummaryLayout& l, int v) {
  if (l.result->bearing_valid[v] != 0.0) return true;
  return v == 0 && l.check_points == 0;
}

// ---- The page -----------------------------------------------------------------

void write_summary_page(const char* name, const CaseResult& result, int slot) {
  // The layout is computed once and read by every step below.
  const SummaryLayout l = lay_out(result, slot);
  DrawingPage page;
  begin_drawing_page(&page, name, PORTRAIT_SHEET);
  draw_column_rules(&page, l);
  draw_header(&page, l);
  draw_tide_block(&page, result);
  draw_backfill_block(&page, l);
  draw_case_title(&page, l);
  // The 安全率 caption stands at x[12] - 112, in header row 2 (which ends at 950), above the two
  // factor columns.
  text(&page, EDGES.x[12] - 3 * CHAR_SIZE / 2, TABLE_TOP + 2 * CHAR_SIZE + 35, "安全率");
  for (int p = 0; p < l.check_points; ++p) draw_check_point(&page, l, p);
  // Variant 0 goes on the left and variant 1 on the right. A missing variant leaves its half
  // empty.
  for (int v = 0; v < 2; ++v)
    if (has_bearing_block(l, v)) draw_bearing_block(&page, l, v);
  finish_drawing_page(&page);
}

}  // namespace

int write_result_summary_drawing() {
  // The list is opened with "wt", which starts the file afresh.
  std::FILE* list = create_output_file(RESULT_SUMMARY_LIST, "wt");
  std::fputs(LIST_TITLE, list);
  write_page_list_header(list);
  for (int slot = 0; slot < CASE_RESULT_SLOTS; ++slot) {
    const CaseResult& result = g_case_results[slot];
    // Slots with a negative case number get no list entry and no page. Because names follow the
    // slot, a skipped slot's number stays unused.
    if (result.case_number < 0) continue;
    char name[PAGE_NAME_SIZE];
    std::snprintf(name, sizeof name, PAGE_NAME_FORMAT, slot);
    // The entry is written before its page, so the list follows slot order.
    write_drawing_entry(list, true, name);
    write_summary_page(name, result, slot);
  }
  write_list_end(list);
  std::fclose(list);
  return 0;
}
