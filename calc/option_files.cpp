#include "calc/option_files.h"

#include "model/line_trimming.h"
#include "model/line_values.h"
#include "platform/data_files.h"
#include "platform/line_reader.h"

int g_option_henshin;
int g_option_wq_tnrb;

namespace {

constexpr int OPTION_VALUE_WIDTH = 4;

// Reads the next line of `reader` into `line`, trimmed. False when the file
// has no further line (the buffer is then of no use: never parse it).
bool read_trimmed_line(LineReader& reader, char (&line)[LINE_BUFFER_SIZE]) {
  if (!reader.read_line(line)) return false;
  cut_line_end(line, LINE_BUFFER_SIZE);
  return true;
}

// The leading decimal integer of the first 4 characters of `line`: leading
// blanks skipped, an optional sign, the digits up to the first other
// character; 0 when there are none.
int leading_integer_of_option(char (&line)[LINE_BUFFER_SIZE]) {
  line[OPTION_VALUE_WIDTH] = '\0';
  int value = 0;
  scan_line_values(line, "%d", &value);
  return value;
}

// Reads one single-value option file into `value`; an absent or empty file
// gives `absent_value`.
void read_single_value_option(const char* name, int absent_value, int& value) {
  value = absent_value;
  LineReader reader(open_input_file(name));
  char line[LINE_BUFFER_SIZE] = {};
  if (read_trimmed_line(reader, line)) value = leading_integer_of_option(line);
}

void read_pxem_option() {
  g_option_pxem = 0;
  g_option_pxem_width = 0.0;
  LineReader reader(open_input_file("PXEM"));
  char line[LINE_BUFFER_SIZE] = {};
  if (!read_trimmed_line(reader, line)) return;
  g_option_pxem = leading_integer_of_option(line);
  // The leading decimal number of the whole line; a line that does not
  // begin with one (a text such as "inf", or a number beyond the magnitude
  // of any design value, 1e6) leaves the width 0.0, so that no infinite
  // width can reach a report.
  if (read_trimmed_line(reader, line)) scan_line_values(line, "%lf", &g_option_pxem_width);
}

}  // namespace

int read_option_files() {
  read_single_value_option("KESON", 1, g_option_keson);
  read_single_value_option("HENSHIN", 0, g_option_henshin);
  read_single_value_option("WQ_TNRB", 0, g_option_wq_tnrb);
  read_pxem_option();
  return 0;
}
