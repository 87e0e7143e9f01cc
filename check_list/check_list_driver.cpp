/*
 * Produces the input check list in three passes that must run in this order: the section writers
 * put the whole list into one scratch text with a marker line starting each page; a second pass
 * reads it back and writes each page's line count; a third pass reads the counts and the text side
 * by side, cutting the text into numbered page files. The page list then gets a title line, the
 * date line, one entry per page and the block-data pages.
 */
#include "check_list/check_list_driver.h"

#include <cstdlib>

#include "check_list/block_data_pages.h"
#include "check_list/check_list_sections.h"
#include "model/block_file.h"
#include "model/check_point_file.h"
#include "model/condition_file.h"
#include "model/design_model.h"
#include "model/environment_settings.h"
#include "model/given_earth_pressure_file.h"
#include "model/line_trimming.h"
#include "model/output_file.h"
#include "model/run_date_time.h"
#include "platform/data_files.h"
#include "platform/line_reader.h"
#include "report/page_list.h"
#include "report/report_output.h"

namespace {

// First byte of every line that starts a page in the scratch text.
constexpr char PAGE_MARKER = '@';

// A scratch file written earlier in the run, opened to be read back.
std::FILE* open_scratch_file(const char* name) {
  std::FILE* file = open_input_file(name);
  if (file == nullptr) fail_unopenable_file(name);
  return file;
}

// The next line without its line end; false at the end of the file.
bool read_trimmed_line(LineReader& reader, char (&line)[LINE_BUFFER_SIZE]) {
  if (!reader.read_line(line)) return false;
  cut_line_end(line, LINE_BUFFER_SIZE);
  return true;
}

// One page: its name and line count, then the marker line of the scratch
// text dropped and the page's lines copied.
void write_check_list_page(LineReader& text, int page_number, int line_count) {
  ReportPage page;
  // Pages are named by their number, so the files follow the order of the counts.
  begin_report_page(&page, "CHKLST%d.PFM", page_number);
  page.stated_line_count = line_count;
  char line[LINE_BUFFER_SIZE];
  // Drops the page's marker line. Since the counts leave the marker out, copying `line_count`
  // lines stops just before the next page's marker, and the shared reader stays in step. The copy
  // also stops early at the end of the text.
  read_trimmed_line(text, line);
  for (int k = 0; k < line_count && read_trimmed_line(text, line); ++k)
    add_page_line(&page, "%s", line);
  finish_report_page(&page, nullptr);
}

}  // namespace

void run_check_list() {
  load_environment_settings();
  read_condition_file();
  read_block_file();
  read_check_point_file();
  // Same switch as the given-pressure section, so that section prints only data that was read.
  if (g_earth_pressure_source != 0) read_given_earth_pressures();
  stamp_run_date_time();
  write_check_list_text();
  count_check_list_lines();
  write_check_list_pages();
}

void write_check_list_text() {
  std::FILE* stream = create_output_file(CHECK_LIST_TEXT_FILE, "wt");
  write_basic_conditions_section(stream);
  write_ground_conditions_section(stream);
  write_check_points_section(stream);
  write_other_forces_section(stream);
  write_dimension_points_section(stream);
  if (g_recession_conditions.enabled == 1) write_wave_conditions_section(stream);
  if (g_embankment_shape_mode == 1) write_embankment_shape_section(stream);
  if (g_earth_pressure_source != 0) write_given_earth_pressure_section(stream);
  std::fclose(stream);
}

void count_check_list_lines() {
  LineReader text(open_scratch_file(CHECK_LIST_TEXT_FILE));
  std::FILE* counts = create_output_file(CHECK_LIST_COUNT_FILE, "wt");
  // The text starts with a marker: there is no page before the first one.
  bool marker_seen = false;
  int count = 0;
  char line[LINE_BUFFER_SIZE];
  while (read_trimmed_line(text, line)) {
    if (line[0] != PAGE_MARKER) {
      ++count;
      continue;
    }
    if (marker_seen) std::fprintf(counts, "%d\n", count);
    marker_seen = true;
    count = 0;
  }
  // The last page has no marker after it, so its count is written here. An empty text still writes
  // one 0.
  std::fprintf(counts, "%d\n", count);
  std::fclose(counts);
}

void write_check_list_pages() {
  int page_count = 0;
  {  // both scratch files are closed before the list is created
    LineReader counts(open_scratch_file(CHECK_LIST_COUNT_FILE));
    LineReader text(open_scratch_file(CHECK_LIST_TEXT_FILE));
    char line[LINE_BUFFER_SIZE];
    while (read_trimmed_line(counts, line)) {
      // A line that is not a number counts as 0, which gives a page with no lines.
      const int line_count = static_cast<int>(std::strtol(line, nullptr, 10));
      write_check_list_page(text, page_count, line_count);
      ++page_count;
    }
  }
  std::FILE* page_list = create_output_file(CHECK_LIST_PAGE_LIST, "wt");
  std::fputs("入力データチェックリスト\n", page_list);
  write_check_list_date_line(page_list);
  char page_name[PAGE_NAME_SIZE];
  for (int j = 0; j < page_count; ++j) {
    std::snprintf(page_name, sizeof page_name, "CHKLST%d.PFM", j);
    // False here, so the check-list pages never open a new sheet; the first block group does.
    write_page_entry(page_list, false, page_name);
  }
  // Closes the page list too, so there is no fclose here.
  write_block_data_pages(page_list);
}

void write_check_list_date_line(std::FILE* page_list) {
  std::fprintf(page_list, "%4d%4d%4d%4d%4d%4d%15s\n", g_run_date_time[0], g_run_date_time[1],
               g_run_date_time[2], g_run_date_time[3], g_run_date_time[4], g_run_date_time[5],
               g_data_name);
}
