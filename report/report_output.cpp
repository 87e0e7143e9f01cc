/*
 * Builds the report's generated pages and drawing pages. A ReportPage is begun, collects formatted
 * lines, table rules and blank lines in its text string, and is finished: it is listed in the page
 * list, then written to its file with its first line, its line count and its text. A DrawingPage
 * instead writes each record straight to the file it opened, between begin_drawing_page and
 * finish_drawing_page. The check-point, markup and table-rule helpers produce the strings that go
 * into page lines.
 */
#include "report/report_output.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "model/design_model.h"
#include "model/output_file.h"
#include "report/page_list.h"

char g_check_point_prefix[CHECK_POINT_PREFIX_SIZE];

namespace {

// Every box character, and every character of a page in general that is not
// ASCII, is two bytes in CP932.
constexpr int BOX_CHARACTER_BYTES = 2;

// A first vsnprintf pass over a copy of the arguments measures the text, since a va_list can be
// walked only once. A failed or empty format gives an empty string.
std::string format_text(const char* format, va_list arguments) {
  va_list measuring;
  va_copy(measuring, arguments);
  int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length <= 0) return std::string();
  // The extra byte holds the terminator that vsnprintf writes; the resize then drops it.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, arguments);
  text.resize(static_cast<size_t>(length));
  return text;
}

void copy_name(char* target, const char* name) {
  // snprintf cuts a name to at most 63 bytes and terminates it, so name and first_line stay within
  // their 64 bytes.
  std::snprintf(target, PAGE_NAME_SIZE, "%s", name);
}

void add_text_line(ReportPage* page, const std::string& line) {
  page->text += line;
  page->text += '\n';
}

void write_page_list_entry(const ReportPage* page, std::FILE* page_list) {
  if (page_list == nullptr) return;
  // The drawing name is placed in the default column 21.
  if (page->drawing_beside[0] != '\0')
    write_page_entry_with_drawing(page_list, page->opens_group, page->name,
                                  page->drawing_beside);
  else
    write_page_entry(page_list, page->opens_group, page->name);
}

}  // namespace

void begin_report_page(ReportPage* page, const char* name_format, ...) {
  va_list arguments;
  va_start(arguments, name_format);
  std::string name = format_text(name_format, arguments);
  va_end(arguments);
  copy_name(page->name, name.c_str());
  copy_name(page->first_line, name.c_str());
  // These reset values are the defaults; a writer that states a count, opens a group or lists a
  // drawing must set them after this call.
  page->stated_line_count = COUNT_LINES;
  page->opens_group = false;
  page->drawing_beside[0] = '\0';
  page->text.clear();
}

void add_page_line(ReportPage* page, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string line = format_text(format, arguments);
  va_end(arguments);
  add_text_line(page, line);
}

void add_blank_lines(ReportPage* page, int count) {
  for (int i = 0; i < count; ++i) add_text_line(page, std::string());
}

int report_page_line_count(const ReportPage* page) {
  // Example: add_blank_lines(&page, 2) followed by one add_page_line whose text is "a\nb" leaves
  // four line ends, so N is 4.
  if (page->stated_line_count != COUNT_LINES) return page->stated_line_count;
  // Every line collected ends with its own line end.
  return static_cast<int>(std::count(page->text.begin(), page->text.end(), '\n'));
}

int finish_report_page(ReportPage* page, std::FILE* page_list) {
  // The entry goes into the list before the page exists.
  write_page_list_entry(page, page_list);
  std::FILE* file = create_output_file(page->name, "wt");
  std::fprintf(file, "%s\n", page->first_line);
  std::fprintf(file, "%d\n", report_page_line_count(page));
  std::fwrite(page->text.data(), 1, page->text.size(), file);
  std::fclose(file);
  return PAGE_WRITTEN;
}

const char* format_check_point_name(char* out, int out_size, int index) {
  if (g_check_point_naming == 0)
    std::snprintf(out, out_size, "%c点", 'a' + index);
  else
    std::snprintf(out, out_size, "%s%d", g_check_point_prefix, index + 1);
  return out;
}

void add_check_point_heading(ReportPage* page, int index, double level,
                             const char* note) {
  char name[CHECK_POINT_NAME_SIZE];
  // The name buffer is 32 bytes, so a longer prefix and number are cut to fit.
  format_check_point_name(name, sizeof name, index);
  add_page_line(page, "    %s < %+7.3fm 面 >%s", name, level, note);
}

std::string with_subscript(const char* base, const char* script) {
  return std::string(base) + SUBSCRIPT + script + SCRIPT_END;
}

std::string with_superscript(const char* base, const char* script) {
  return std::string(base) + SUPERSCRIPT + script + SCRIPT_END;
}

int printed_width(const char* text) {
  int width = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    // Each markup code is two bytes and takes no column: its first byte is not counted, and its
    // second is skipped here. Example: "x$U2$Z" measures 2 columns.
    if (c[0] == '$' && (c[1] == 'S' || c[1] == 'U' || c[1] == 'Z')) {
      ++c;
      continue;
    }
    ++width;
  }
  return width;
}

std::string table_rule(const char* joints, std::initializer_list<int> cell_widths) {
  // Each joint is a two-byte box character, so "┌┬┐" gives a joint_count of 3.
  const int joint_count = static_cast<int>(std::strlen(joints)) / BOX_CHARACTER_BYTES;
  const int cell_count = static_cast<int>(cell_widths.size());
  // A list with one joint per border (cells + 1) is used as given; any other list is read as left
  // end, middle and right end, with the middle repeated. Example: TABLE_TOP with {8, 3, 3} has
  // three joints for four borders, so borders 1 and 2 both take "┬".
  const bool full_list = (joint_count == cell_count + 1);
  auto joint = [&](int border) {
    // border 0 is the left end, cell_count the right end.
    int which = border;
    if (!full_list) which = (border == 0) ? 0 : (border == cell_count) ? 2 : 1;
    return std::string(joints + which * BOX_CHARACTER_BYTES, BOX_CHARACTER_BYTES);
  };
  const std::string horizontal = "─";
  std::string rule = joint(0);
  int border = 0;
  for (int width : cell_widths) {
    // A width counts "─" characters, so a width of 8 adds eight of them, which is 16 print
    // columns.
    for (int i = 0; i < width; ++i) rule += horizontal;
    rule += joint(++border);
  }
  return rule;
}

void add_table_rule(ReportPage* page, const char* joints,
                    std::initializer_list<int> cell_widths) {
  add_text_line(page, TABLE_INDENT + table_rule(joints, cell_widths));
}

void begin_drawing_page(DrawingPage* page, const char* file_name,
                        const char* sheet_code, const char* first_line) {
  page->stream = create_output_file(file_name, "wt");
  std::fprintf(page->stream, "%s\n%s\n", first_line ? first_line : file_name,
               sheet_code);
}

void finish_drawing_page(DrawingPage* page) {
  std::fclose(page->stream);
  // The stream is cleared after closing, so the page keeps no pointer to a closed file.
  page->stream = nullptr;
}

void draw_line(DrawingPage* page, int x1, int y1, int x2, int y2,
               int line_type, int pen, LineForm form) {
  // The form gives the printf widths of the type and pen fields. With LINE_FORM, a solid pen-2
  // line from (0, 0) to (100, 100) prints "L    0    0  100  100 0 2".
  std::fprintf(page->stream, "L %4d %4d %4d %4d %*d %*d\n", x1, y1, x2, y2,
               form.type_width, line_type, form.pen_width, pen);
}

void draw_text(DrawingPage* page, int x, int y, int width, int height,
               int angle, int pen, const char* text, TextForm form) {
  std::fprintf(page->stream, "K %4d %4d %4d %4d %*d %*d\n%s\n", x, y, width,
               height, form.angle_width, angle, form.pen_width, pen, text);
}

void draw_arrow(DrawingPage* page, int x1, int y1, int x2, int y2,
                int head_length, int head_half_width, int kind, ArrowForm form) {
  // head_width sets the columns of both the head length and the half-width; the kind always takes
  // one digit.
  std::fprintf(page->stream, "Y %4d %4d %4d %4d %*d %*d %1d\n", x1, y1, x2, y2,
               form.head_width, head_length, form.head_width, head_half_width,
               kind);
}

void draw_arc(DrawingPage* page, int x1, int y1, int cx, int cy, int x3,
              int y3, int pen) {
  // Every field of an arc record has a fixed width, so no form applies.
  std::fprintf(page->stream, "P %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, cx, cy,
               x3, y3, pen);
}

void draw_circle(DrawingPage* page, int x, int y, int radius, int pen,
                 CircleForm form) {
  std::fprintf(page->stream, "A %4d %4d %4d %*d\n", x, y, radius,
               form.pen_width, pen);
}

void draw_comment(DrawingPage* page, const char* text) {
  // The text follows '#' directly, with no blank between them.
  std::fprintf(page->stream, "#%s\n", text);
}
