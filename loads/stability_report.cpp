#include "loads/stability_report.h"

#include "loads/step_page_list.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/work_areas.h"

namespace {

// The table form belongs to the design standards below 3.
bool table_form() { return g_design_standard < 3; }

void write_page(int check_point, std::FILE* list, bool bearing_only, int variant) {
  if (table_form())
    write_stability_table_page(check_point, list, bearing_only, variant);
  else
    write_stability_formula_page(check_point, list, bearing_only, variant);
}

bool has_wall_surcharge(int check_point) {
  return g_wall_surcharge[check_point].segment_count > 0;
}

// The pages with the surcharge on the wall: a bearing-only page of the last
// check point when the surcharge is considered in the bearing check alone,
// full pages of every loaded check point when it is considered in sliding
// and overturning.
void write_pages_with_wall_surcharge(std::FILE* list) {
  const int last = g_check_point_count - 1;
  if (g_wall_surcharge_flags[1] == 0 && g_wall_surcharge_flags[0] == 1) {
    if (last >= 0 && has_wall_surcharge(last)) write_page(last, list, true, WITH_WALL_SURCHARGE);
    return;
  }
  if (g_wall_surcharge_flags[1] != 1) return;
  for (int c = 0; c < g_check_point_count; ++c) {
    if (!has_wall_surcharge(c)) continue;
    g_stability_results[c].page_flags[1] = 1;
    write_page(c, list, false, WITH_WALL_SURCHARGE);
  }
}

}  // namespace

int write_stability_report() {
  char name[PAGE_NAME_SIZE];
  std::snprintf(name, sizeof name, "GVR%1d5ANT.PDT", case_number());
  std::FILE* list =
      open_step_page_list(name, "壁体の安定検討　 %s", "壁体の安定検討　　[引波時 %s]");
  write_page_entry(list, true, table_form() ? "GVR_ANT0.PFM" : "GVR_ANT1.PFM");
  write_section_field(list, g_report_section);
  for (int c = 0; c < g_check_point_count; ++c) {
    write_page(c, list, false, WITHOUT_WALL_SURCHARGE);
    g_stability_results[c].page_flags[0] = 1;
    g_stability_results[c].page_flags[1] = 0;
  }
  write_pages_with_wall_surcharge(list);
  std::fclose(list);
  return 0;
}
