/*
 * Writes the lines of a page list: the header line with the run date and data name, page and
 * drawing entries whose group code is "$1" or "$0", reserve and table directives, the end mark and
 * numbered field lines. Every directive with an argument is printed as its code, two blanks and
 * the argument.
 */
#include "report/page_list.h"

#include <cstdarg>
#include <cstring>

#include "model/design_model.h"

namespace {

const char* group_code(bool new_group) { return new_group ? "$1" : "$0"; }

void write_directive(std::FILE* stream, const char* code, const char* argument) {
  // A null argument prints as empty, so "$T" and "$L" lines keep their two trailing blanks.
  std::fprintf(stream, "%s  %s\n", code, argument ? argument : "");
}

}  // namespace

int write_page_list_header(std::FILE* stream) {
  // The date and the data name come from the design-model globals g_run_date_time and g_data_name.
  write_page_list_header_line(stream, g_run_date_time, g_data_name);
  return 0;
}

void write_page_list_header_line(std::FILE* stream, const int date_time[6],
                                 const char* data_name) {
  std::fprintf(stream, "%4d%4d%4d%4d%4d%4d        %s\n", date_time[0],
               date_time[1], date_time[2], date_time[3], date_time[4],
               date_time[5], data_name);
}

void write_page_entry(std::FILE* stream, bool new_group, const char* page_name) {
  write_directive(stream, group_code(new_group), page_name);
}

void write_page_entry_with_drawing(std::FILE* stream, bool new_group,
                                   const char* page_name,
                                   const char* drawing_name,
                                   int drawing_column) {
  // used counts the code, the two blanks and the page name, and a 1-based column c has c - 1
  // columns before it. Example: page "A.PFM" gives used 4 + 5 = 9, and column 21 gives 20 - 9 = 11
  // blanks, so the drawing name starts in column 21.
  int used = 4 + static_cast<int>(std::strlen(page_name));
  int blanks = drawing_column - 1 - used;
  // A page name that reaches or passes the column still gets one blank before the drawing name.
  if (blanks < 1) blanks = 1;
  std::fprintf(stream, "%s  %s%*s%s\n", group_code(new_group), page_name,
               blanks, "", drawing_name);
}

void write_drawing_entry(std::FILE* stream, bool new_group,
                         const char* drawing_name, int drawing_column) {
  // The two-character code plus drawing_column - 3 blanks places the name at drawing_column. For
  // column 21 that is 2 + 18 = 20 columns before it.
  std::fprintf(stream, "%s%*s%s\n", group_code(new_group), drawing_column - 3,
               "", drawing_name);
}

void write_reserve(std::FILE* stream, int line_count, int min_width) {
  // A min_width of 0 prints the number without padding.
  std::fprintf(stream, "$R  %*d\n", min_width, line_count);
}

void write_table_begin(std::FILE* stream) { write_directive(stream, "$T", nullptr); }

void write_table_header(std::FILE* stream, const char* page_name) {
  write_directive(stream, "$H", page_name);
}

void write_table_footer(std::FILE* stream, const char* page_name) {
  write_directive(stream, "$F", page_name);
}

void write_table_end(std::FILE* stream) { write_directive(stream, "$L", nullptr); }

void write_list_end(std::FILE* stream) { std::fputs("$E\n", stream); }

void write_field_line(std::FILE* stream, int field, const char* format, ...) {
  // The field number is zero-padded to two digits, so field 7 prints "07  "; a field of 100 or
  // more takes three digits.
  std::fprintf(stream, "%02d  ", field);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stream, format, arguments);
  va_end(arguments);
  std::fputc('\n', stream);
}
