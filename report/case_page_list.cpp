/*
 * Opens the page list of one case step and writes its title line, which depends on whether the
 * wave-recession pass is running, followed by the header line.
 */
#include "report/case_page_list.h"

#include "model/design_model.h"
#include "model/output_file.h"
#include "report/page_list.h"
#include "run/case_globals.h"

std::FILE* open_case_page_list(const char* file_name, const char* step_title) {
  std::FILE* list = create_output_file(file_name, "wt");
  // In the recession pass the title names the design tide of g_recession_case instead of giving
  // the case title.
  if (g_recession_pass)
    std::fprintf(list, "%s　[引波時 %s]\n", step_title,
                 g_recession_conditions.tide_name[g_recession_case]);
  else
    std::fprintf(list, "%s %s\n", step_title, case_title());
  write_page_list_header(list);
  return list;
}
