#include "loads/surcharge_report.h"

#include "loads/step_page_list.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

// A rule of the two tables, whose cells are the row number, the load, the
// force, the arm and the moment.
void add_rule(ReportPage* page, const char* joints) {
  add_table_rule(page, joints, {1, 9, 5, 4, 6});
}

bool surcharge_on_wall_anywhere() {
  int rows = 0;
  for (int c = 0; c < g_check_point_count; ++c) rows += g_wall_surcharge[c].segment_count;
  return rows > 0;
}

// The closing lines: with one row the table simply ends; with more a total
// row under a merged cell follows.
void add_table_end(ReportPage* page, int rows, double sum_force, double sum_moment) {
  if (rows == 1) {
    add_rule(page, TABLE_BOTTOM);
    return;
  }
  add_rule(page, "├┴┼┼┼┤");
  add_page_line(page, "   │合  計                │%10.3f│        │%12.3f│", sum_force, sum_moment);
  add_rule(page, "└─┴┴┴┘");
}

// The table of the vertical loads, or in a seismic case of the horizontal
// inertia forces (each row with its vertical load and the coefficient).
void add_load_table(ReportPage* page, const WallSurcharge& s, bool horizontal) {
  if (horizontal) {
    add_blank_lines(page, 1);
    add_page_line(page, "     水平力及びモーメント");
  } else {
    add_page_line(page, "     鉛直力及びモーメント");
  }
  add_rule(page, TABLE_TOP);
  if (horizontal)
    add_page_line(page, "   │No│上載荷重      Kh  │Ｈ$SJ$Z (kN/m)│ ｙ  (m)│Ｍ$SHJ$Z(kN･m/m)│");
  else
    add_page_line(page, "   │No│上載荷重    作用幅│Ｖ$SJ$Z (kN/m)│ ｘ  (m)│Ｍ$SVJ$Z(kN･m/m)│");
  add_rule(page, TABLE_SEPARATOR);
  for (int k = 0; k < s.segment_count; ++k) {
    if (horizontal)
      add_page_line(page, "   │%2d│%7.3f x %7.3f │%10.3f│%8.3f│%12.3f│", k + 1, s.v[k],
                    g_kh_inertia, s.h[k], s.y[k], s.mh[k]);
    else
      add_page_line(page, "   │%2d│%7.3f x %7.3f │%10.3f│%8.3f│%12.3f│", k + 1, s.q[k],
                    s.width[k], s.v[k], s.x[k], s.mv[k]);
  }
  if (horizontal)
    add_table_end(page, s.segment_count, s.sum_h, s.sum_mh);
  else
    add_table_end(page, s.segment_count, s.sum_v, s.sum_mv);
}

}  // namespace

int write_surcharge_page(int check_point, std::FILE* page_list) {
  const WallSurcharge& s = g_wall_surcharge[check_point];
  ReportPage page;
  begin_report_page(&page, "M_JSK%1d%c.PFM", case_number(), 'A' + check_point);
  add_blank_lines(&page, 1);
  add_check_point_heading(&page, check_point, g_check_points[check_point].level, "");
  add_blank_lines(&page, 1);
  if (s.segment_count == 0) {
    add_page_line(&page, "     上載荷重は作用しない");
  } else {
    add_load_table(&page, s, false);
    if (g_seismic_case == 1) add_load_table(&page, s, true);
  }
  return finish_report_page(&page, page_list);
}

int write_surcharge_report() {
  if ((g_wall_surcharge_flags[0] == 0 && g_wall_surcharge_flags[1] == 0) ||
      !surcharge_on_wall_anywhere())
    return -1;
  char name[PAGE_NAME_SIZE];
  std::snprintf(name, sizeof name, "GVR%1d4JSK.PDT", case_number());
  std::FILE* list = open_step_page_list(name, "上載荷重　　　　 %s", "上載荷重　　　　 %s");
  write_page_entry(list, true, "GVR_JSK.PFM");
  write_section_field(list, g_report_section);
  for (int c = 0; c < g_check_point_count; ++c) write_surcharge_page(c, list);
  std::fclose(list);
  return 0;
}
