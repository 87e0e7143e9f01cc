/*
 * Runs the dynamic water step of one case. It opens the step's page list and computes every check
 * point before writing the entries that read those results. It then appends the step drawing, ends
 * the list and closes it.
 */
#include "loads/dynamic_water_pass.h"

#include <cstdio>

#include "loads/dynamic_water.h"
#include "loads/step_page_list.h"
#include "report/page_list.h"
#include "report/report_output.h"
#include "run/case_globals.h"
#include "run/step_diagrams.h"

int run_dynamic_water_pass() {
  char name[PAGE_NAME_SIZE];
  std::snprintf(name, sizeof name, "GVR%1d2DSA.PDT", case_number());
  std::FILE* list = open_step_page_list(name, "動水圧　　　　　 %s", "動水圧　　　　　 %s");
  compute_dynamic_water();
  write_dynamic_water_entries(list);
  write_step_drawing(g_dynamic_water_drawing, list);
  write_list_end(list);
  std::fclose(list);
  return 0;
}
