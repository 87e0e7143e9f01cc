/*
 * Builds the page list of one wave-recession case. It names the list by case number, computes the
 * wave and then its pressure profile, and writes the pressure and uplift pages of each check
 * point. The drawing comes last.
 */
#include "loads/recession_wave_pass.h"

#include <cstdio>

#include "loads/recession_pressure_profile.h"
#include "loads/recession_wave.h"
#include "loads/recession_wave_pages.h"
#include "loads/step_page_list.h"
#include "model/design_model.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/step_diagrams.h"

int run_recession_wave_pass() {
  char name[PAGE_NAME_SIZE];
  std::snprintf(name, sizeof name, "GVR%1d2HAT.PDT", case_number());
  std::FILE* list = open_step_page_list(name, "負圧及び負の揚圧力 %s", "負圧及び負の揚圧力[引波時 %s]");
  write_page_entry(list, false, "GVR_HT00.PFM");
  write_section_field(list, g_report_section);
  compute_recession_wave_parameters();
  build_recession_pressure_profile();
  write_recession_wave_entries(list);
  // The return values of the page writers are not checked, so a check point whose writer returns
  // -1 does not stop the loop.
  for (int i = 0; i < g_check_point_count; ++i) write_negative_pressure_page(i, list);
  write_negative_uplift_entries(list);
  for (int i = 0; i < g_check_point_count; ++i) write_negative_uplift_page(i, list);
  write_step_drawing(g_wave_pressure_drawing, list);
  write_list_end(list);
  std::fclose(list);
  return 0;
}
