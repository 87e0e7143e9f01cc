/*
 * Writes the report of the other external forces of the case's slot. The report has one page list,
 * with its entry and section field, then one page per check point in index order. Each page has a
 * table of the nonzero vertical forces and a table of the nonzero horizontal forces, with their
 * arms and moments from the check point's CheckPointOtherForces. When neither component has a
 * force, the page holds only a note. The number of forces read is capped at MAX_OTHER_FORCES, so
 * the arrays are never read beyond that bound.
 */
#include "loads/other_forces_report.h"

#include <algorithm>

#include "loads/step_page_list.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

int forces_of_the_slot() {
  // Caps the slot's stated count, so a larger count still reads only MAX_OTHER_FORCES entries.
  return std::min(g_other_force_counts[other_force_slot()], MAX_OTHER_FORCES);
}

// Counts entries that are exactly nonzero, the same test add_force_table uses to print a row, so
// the count matches the rows printed.
int acting_count(const double* component) {
  int count = 0;
  for (int i = 0; i < forces_of_the_slot(); ++i)
    if (component[i] != 0.0) ++count;
  return count;
}

void add_rule(ReportPage* page, const char* joints) {
  add_table_rule(page, joints, {10, 5, 4, 6});
}

// The table of one component: the forces whose `force` is not 0, in slot
// order, with their arms and moments.
void add_force_table(ReportPage* page, const char* title, const char* header,
                     const double* force, const double* arm, const double* moment) {
  const int slot = other_force_slot();
  add_blank_lines(page, 1);
  add_page_line(page, "%s", title);
  add_rule(page, TABLE_TOP);
  add_page_line(page, "%s", header);
  add_rule(page, TABLE_SEPARATOR);
  for (int i = 0; i < forces_of_the_slot(); ++i)
    if (force[i] != 0.0)
      add_page_line(page, "   │%-20s│%10.3f│%8.3f│%12.3f│", g_other_force_items[i][slot].name,
                    force[i], arm[i], moment[i]);
  add_rule(page, TABLE_BOTTOM);
}

}  // namespace

int write_other_forces_page(int check_point, std::FILE* page_list) {
  const CheckPointOtherForces& o = g_check_point_other_forces[check_point];
  const double level = g_check_points[check_point].level;
  // A component whose count is 0 gets no table at all; both counts 0 gives the note page instead.
  const int vertical = acting_count(o.v), horizontal = acting_count(o.h);
  ReportPage page;
  begin_report_page(&page, "M_GAI%1d%c.PFM", case_number(), 'A' + check_point);
  // The note page starts with two blank lines instead of one.
  if (vertical + horizontal == 0) {
    add_blank_lines(&page, 2);
    add_check_point_heading(&page, check_point, level, "");
    add_page_line(&page, "   この検討面でその他の外力は作用しない");
    return finish_report_page(&page, page_list);
  }
  add_blank_lines(&page, 1);
  add_check_point_heading(&page, check_point, level, "");
  if (vertical > 0)
    add_force_table(&page, "     鉛直力及びモーメント",
                    "   │  名            称  │Ｖ$SG$Z (kN/m)│ ｘ  (m)│Ｍ$SVG$Z(kN･m/m)│", o.v,
                    o.x, o.mv);
  if (horizontal > 0)
    add_force_table(&page, "     水平力及びモーメント",
                    "   │  名            称  │Ｈ$SG$Z (kN/m)│ ｙ  (m)│Ｍ$SHG$Z(kN･m/m)│", o.h,
                    o.y, o.mh);
  return finish_report_page(&page, page_list);
}

int write_other_forces_report() {
  // Returns before any file is opened, so an empty slot produces no page list.
  if (g_other_force_counts[other_force_slot()] < 1) return -1;
  char name[PAGE_NAME_SIZE];
  std::snprintf(name, sizeof name, "GVR%1d4GAI.PDT", case_number());
  std::FILE* list =
      open_step_page_list(name, "その他の外力　　 %s", "その他の外力　　　[引波時 %s]");
  write_page_entry(list, true, "GVR_GAI.PFM");
  write_section_field(list, g_report_section);
  // The pages' return values are not checked; every check point gets a page, even one with no
  // forces.
  for (int c = 0; c < g_check_point_count; ++c) write_other_forces_page(c, list);
  std::fclose(list);
  return 0;
}
