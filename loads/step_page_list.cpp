/*
 * Opens one report step's page list and writes its title and header lines; callers add the entries
 * and close the file, and write_section_field adds the chapter-section numbering.
 */
#include "loads/step_page_list.h"

#include "model/design_model.h"
#include "model/output_file.h"
#include "report/page_list.h"
#include "run/case_globals.h"

std::FILE* open_step_page_list(const char* name, const char* case_format,
                               const char* recession_format) {
  std::FILE* list = create_output_file(name, "wt");
  // In the recession pass (flag 1) the title names the current design tide instead of the case.
  if (g_recession_pass == 1)
    std::fprintf(list, recession_format, g_recession_conditions.tide_name[g_recession_case]);
  else
    std::fprintf(list, case_format, case_title());
  std::fputc('\n', list);
  write_page_list_header(list);
  return list;
}

void write_section_field(std::FILE* page_list, int section) {
  write_field_line(page_list, 0, "%1d-%1d", g_report_chapter, section);
}
