/*
 * Builds one stability page for a check point and surcharge variant, in table form or formula
 * form. begin_stability_page names the page, states its line count ahead, and adds the heading and
 * the force table. The checks then read factors already stored in g_stability_results, so
 * compute_stability_factors must have run for the check point. A bearing-only page stops after the
 * force table. finish_report_page writes the page into the open list and supplies the return
 * value.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "loads/stability_report.h"
#include "model/design_model.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

// The pages of the stability report: the frame with the force table that
// both forms share, then the checks of the table form or the formula form.

namespace {

// Lines after line 2 of a page without further lines in the force table,
// and the lines of the checks that a bearing-only page leaves out.
constexpr int TABLE_FORM_LINES = 22;
constexpr int FORMULA_FORM_LINES = 49;
// Nine matches the rules and lines add_table_checks adds: five rules and four text lines.
constexpr int TABLE_FORM_CHECK_LINES = 9;
constexpr int FORMULA_FORM_CHECK_LINES = 36;

bool seismic() { return g_seismic_case == 1; }

bool dynamic_water_line() {
  // add_force_table uses the same test, so the stated count and the dynamic water line stay in
  // step.
  return seismic() && g_dynamic_water_enabled == 1 && g_recession_pass == 0;
}

int forces_of_the_slot() {
  // The count is capped at MAX_OTHER_FORCES here and in the printing loop alike, so counted and
  // printed lines agree.
  return std::min(g_other_force_counts[other_force_slot()], MAX_OTHER_FORCES);
}

// Lines of the force table beyond its fixed ones: the surcharge on the wall
// and every other force with a component.
int extra_force_lines(int check_point, int variant) {
  const CheckPointOtherForces& o = g_check_point_other_forces[check_point];
  // The surcharge line is counted only for the with-surcharge variant, as add_force_table prints
  // it only then.
  int lines = (variant == WITH_WALL_SURCHARGE) ? 1 : 0;
  for (int i = 0; i < forces_of_the_slot(); ++i)
    if (o.v[i] != 0.0 || o.h[i] != 0.0) ++lines;
  return lines;
}

int stated_line_count(int check_point, int variant, bool table, bool bearing_only) {
  // Worked example: table form with surcharge, two other forces and a recession pass gives 1 + 2 +
  // 22 + 2 = 27. Bearing only makes it 27 − 9 = 18.
  int lines = extra_force_lines(check_point, variant) + (table ? TABLE_FORM_LINES : FORMULA_FORM_LINES);
  if (dynamic_water_line()) lines += 1;
  // These two lines are the recession wave force and the negative uplift rows of the force table.
  if (g_recession_pass == 1) lines += 2;
  if (bearing_only) lines -= table ? TABLE_FORM_CHECK_LINES : FORMULA_FORM_CHECK_LINES;
  return lines;
}

// A with-surcharge page always gets a note; a formula-form bearing-only page notes that the
// following table's values are used for bearing. A page without surcharge is noted only when the
// check point has surcharge segments and a surcharge flag is set; otherwise the note is empty.
const char* heading_note(int check_point, int variant, bool table, bool bearing_only) {
  if (variant == WITH_WALL_SURCHARGE) {
    if (bearing_only && !table) return "  支持力検討では次表の壁体上の上載荷重を考慮した値を使用する";
    return "  壁体上の上載荷重を考慮した場合";
  }
  if (g_wall_surcharge[check_point].segment_count > 0 &&
      g_wall_surcharge_flags[0] + g_wall_surcharge_flags[1] > 0)
    return "  壁体上の上載荷重を考慮しない場合";
  return "";
}

struct VariantTotals {
  double v, h, mr, md;
};

VariantTotals totals_of(int check_point, int variant) {
  const CheckPointForces& f = g_check_point_forces[check_point];
  if (variant == WITH_WALL_SURCHARGE) return {f.v_with, f.h_with, f.mr_with, f.md_with};
  return {f.v_without, f.h_without, f.mr_without, f.md_without};
}

void add_force_rule(ReportPage* page, const char* joints) {
  add_table_rule(page, joints, {10, 5, 5, 6, 6});
}

void add_other_force_lines(ReportPage* page, int check_point) {
  const CheckPointOtherForces& o = g_check_point_other_forces[check_point];
  const int slot = other_force_slot();
  for (int i = 0; i < forces_of_the_slot(); ++i) {
    const char* name = g_other_force_items[i][slot].name;
    // A force with both components gets a full row; with one component the other columns are
    // ruled, and with none no row is added.
    if (o.v[i] != 0.0 && o.h[i] != 0.0)
      add_page_line(page, "   │%-20s│%10.3f│%10.3f│%12.3f│%12.3f│", name, o.v[i], o.h[i],
                    o.mv[i], o.mh[i]);
    else if (o.v[i] != 0.0)
      add_page_line(page, "   │%-20s│%10.3f│─────│%12.3f│──────│", name, o.v[i], o.mv[i]);
    else if (o.h[i] != 0.0)
      add_page_line(page, "   │%-20s│─────│%10.3f│──────│%12.3f│", name, o.h[i], o.mh[i]);
  }
}

void add_force_table(ReportPage* page, int check_point, int variant) {
  const CheckPointForces& f = g_check_point_forces[check_point];
  add_force_rule(page, TABLE_TOP);
  add_page_line(page, "   │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│");
  add_force_rule(page, TABLE_SEPARATOR);
  add_page_line(page, "   │土       圧         │%10.3f│%10.3f│%12.3f│%12.3f│", f.sum_pv, f.sum_ph,
                f.sum_mpv, f.sum_mph);
  add_page_line(page, "   │残 留 水 圧         │─────│%10.3f│──────│%12.3f│", f.sum_pw, f.sum_mpw);
  // In the seismic case the wall weight also has a horizontal component and its moment.
  if (seismic())
    add_page_line(page, "   │壁 体 重 量         │%10.3f│%10.3f│%12.3f│%12.3f│", f.sum_wv, f.sum_wh,
                  f.sum_mwv, f.sum_mwh);
  else
    add_page_line(page, "   │壁 体 重 量         │%10.3f│─────│%12.3f│──────│", f.sum_wv, f.sum_mwv);
  add_page_line(page, "   │浮       力         │%10.3f│─────│%12.3f│──────│", f.sum_u, f.sum_mu);
  if (dynamic_water_line())
    add_page_line(page, "   │動 水 圧            │─────│%10.3f│──────│%12.3f│", f.dynamic_p,
                  f.dynamic_m);
  if (g_recession_pass == 1) {
    add_page_line(page, "   │引 き 波 波 力      │─────│%10.3f│──────│%12.3f│", f.wave_p, f.wave_m);
    add_page_line(page, "   │負 の 揚 圧 力      │%10.3f│─────│%12.3f│──────│", f.uplift_p,
                  f.uplift_m);
  }
  if (variant == WITH_WALL_SURCHARGE) {
    const WallSurcharge& s = g_wall_surcharge[check_point];
    if (seismic())
      add_page_line(page, "   │上 載 荷 重         │%10.3f│%10.3f│%12.3f│%12.3f│", s.sum_v, s.sum_h,
                    s.sum_mv, s.sum_mh);
    else
      add_page_line(page, "   │上 載 荷 重         │%10.3f│─────│%12.3f│──────│", s.sum_v, s.sum_mv);
  }
  add_other_force_lines(page, check_point);
  add_force_rule(page, TABLE_SEPARATOR);
  const VariantTotals t = totals_of(check_point, variant);
  // The totals row comes from the stored sums of the variant, not from adding the rows above.
  add_page_line(page, "   │合       計         │%10.3f│%10.3f│%12.3f│%12.3f│", t.v, t.h, t.mr, t.md);
  add_force_rule(page, TABLE_BOTTOM);
}

// The frame of both forms: name, stated line count, heading, force table.
void begin_stability_page(ReportPage* page, int check_point, int variant, bool table,
                          bool bearing_only) {
  // The page name combines a prefix, the case digit and the check point letter; check point 2 of
  // case 1 without surcharge gives "M_ANT1C.PFM".
  const char* prefix = (variant == WITH_WALL_SURCHARGE) ? "M_ANZ" : "M_ANT";
  begin_report_page(page, "%s%1d%c.PFM", prefix, case_number(), 'A' + check_point);
  // The line count is stated before any line is added, so it must predict every line the page will
  // get.
  page->stated_line_count = stated_line_count(check_point, variant, table, bearing_only);
  add_blank_lines(page, 2);
  add_check_point_heading(page, check_point, g_check_points[check_point].level,
                          heading_note(check_point, variant, table, bearing_only));
  add_force_table(page, check_point, variant);
}

// "≧" when the (rounded) factor is not smaller than the allowable value.
const char* relation(double factor, double allowable) { return factor >= allowable ? "≧" : "＜"; }

void add_table_checks(ReportPage* page, int check_point, int variant) {
  const StabilityResult& r = g_stability_results[check_point];
  const VariantTotals t = totals_of(check_point, variant);
  const double mu = g_check_points[check_point].friction;
  // variant indexes the same two-slot arrays that compute_stability_factors fills.
  const double f_s = r.sliding_safety[variant], f_o = r.overturning_safety[variant];
  const double a_s = g_safety_factors.sliding[g_seismic_case];
  const double a_o = g_safety_factors.overturning[g_seismic_case];
  add_table_rule(page, "┌┬┬┐", {19, 0, 15});
  add_page_line(page, "   │             滑        動             ││          転      倒          │");
  add_table_rule(page, "├┬┼┼┬┤", {15, 3, 0, 11, 3});
  add_page_line(page, "   │         安全率   Ｆ          │許容値││      安全率  Ｆ      │許容値│");
  add_table_rule(page, "├┬┼┼┼┬┼┤", {10, 4, 3, 0, 6, 4, 3});
  add_page_line(page, "   │ %5.3f x %10.3f │        │      ││%12.3f│        │      │", mu, t.v, t.mr);
  // The table shows only the relation sign and the allowable value, not an OK or OUT verdict.
  add_page_line(page, "   │──────────│%8.3f│%s%4.2f││──────│%8.3f│%s%4.2f│", f_s,
                relation(f_s, a_s), a_s, f_o, relation(f_o, a_o), a_o);
  add_page_line(page, "   │     %10.3f     │        │      ││%12.3f│        │      │", t.h, t.md);
  add_table_rule(page, TABLE_BOTTOM, {10, 4, 3, 0, 6, 4, 3});
}

void add_formula_checks(ReportPage* page, int check_point, int variant) {
  const StabilityResult& r = g_stability_results[check_point];
  const VariantTotals t = totals_of(check_point, variant);
  const double mu = g_check_points[check_point].friction;
  const double f = r.sliding_safety[variant];
  const double a_s = g_safety_factors.sliding[g_seismic_case];
  const double b = r.base_width[variant], d = r.resultant_distance[variant];
  const double e = r.eccentricity[variant], ea = r.allowable_eccentricity[variant];
  // The divisor follows the seismic case, as the allowable eccentricity does.
  const char* divisor = seismic() ? "３" : "６";

  add_page_line(page, "\n\n   [1] 滑  動");
  add_page_line(page, "            μ･Ｖ       %5.3f x %10.3f", mu, t.v);
  add_page_line(page, "     Ｆ ＝ ──── ＝ ────────── ＝ %5.3lf", f);
  add_page_line(page, "              Ｈ            %10.3f\n", t.h);
  if (f >= a_s)
    add_page_line(page, "     Ｆ ＝ %5.3f  ≧  安全率 ＝ %5.3f   ..... OK", f, a_s);
  else
    add_page_line(page, "     Ｆ ＝ %5.3f  ＜  安全率 ＝ %5.3f   ..... OUT", f, a_s);
  add_blank_lines(page, 1);
  add_page_line(page, "     ここに");
  add_page_line(page, "       Ｖ：荷重の鉛直合力                          (kN/m)");
  add_page_line(page, "       Ｈ：荷重の水平合力                          (kN/m)");
  add_page_line(page, "       μ：摩擦係数\n\n");

  add_page_line(page, "   [2] 転  倒");
  add_page_line(page, "            Ｍ$SR$Z － Ｍ$SD$Z     %12.3f -%12.3f", t.mr, t.md);
  add_page_line(page, "     ｄ ＝ ────── ＝ ─────────────  ＝ %6.3f", d);
  add_page_line(page, "                Ｖ                 %10.3f", t.v);
  add_page_line(page, "            Ｂ            %6.3f", b);
  add_page_line(page, "     ｅ ＝ ── － ｄ ＝ ──── - %6.3f             ＝ %6.3f", d, e);
  add_page_line(page, "            ２               2");
  add_page_line(page, "      Ｂ      %6.3f", b);
  add_page_line(page, "     ── ＝ ────                                  ＝ %6.3f", ea);
  add_page_line(page, "      %s        %s", divisor, divisor);
  add_blank_lines(page, 1);
  add_page_line(page, "                           Ｂ");
  // The absolute value is compared, so an eccentricity on either side of the centre is judged
  // alike.
  if (std::fabs(e) <= ea)
    add_page_line(page, "     │ｅ│＝ %6.3f  ≦  ── ＝ %6.3f  ..... OK", std::fabs(e), ea);
  else
    add_page_line(page, "     │ｅ│＝ %6.3f  ＞  ── ＝ %6.3f  ..... OUT", std::fabs(e), ea);
  add_page_line(page, "                           %s", divisor);

  add_blank_lines(page, 1);
  add_page_line(page, "     ここに");
  add_page_line(page, "       Ｍ$SR$Z：鉛直合力によるモーメント                (kN･m/m)");
  add_page_line(page, "       Ｍ$SD$Z：水平合力によるモーメント                (kN･m/m)");
  add_page_line(page, "        ｅ：合力の偏心量                            (m)");
  add_page_line(page, "        Ｂ：壁体底面幅                              (m)");
  add_page_line(page, "        ｄ：検討点から合力の作用点までの距離        (m)");
}

}  // namespace

// Returns whatever finish_report_page returns for the page.
int write_stability_table_page(int check_point, std::FILE* page_list, bool bearing_only,
                               int variant) {
  ReportPage page;
  begin_stability_page(&page, check_point, variant, true, bearing_only);
  if (!bearing_only) add_table_checks(&page, check_point, variant);
  return finish_report_page(&page, page_list);
}

int write_stability_formula_page(int check_point, std::FILE* page_list, bool bearing_only,
                                 int variant) {
  ReportPage page;
  begin_stability_page(&page, check_point, variant, false, bearing_only);
  if (!bearing_only) add_formula_checks(&page, check_point, variant);
  return finish_report_page(&page, page_list);
}
