#include "calc/option_files.h"

#include <cstdio>

#include "model/condition_line_reader.h"
#include "model/line_trimming.h"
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

// The title of option file `name` in messages.
struct OptionTitle {
  char text[64];
  explicit OptionTitle(const char* name) {
    std::snprintf(text, sizeof text, "オプションファイル (%s)", name);
  }
};

// The leading decimal integer of the first 4 characters of `line`, line 1
// of option file `name`: leading blanks skipped, an optional sign, the
// digits; 0 when the characters are blank. Characters that are no whole
// number ("2x", "1.5") refuse the file, as in the design files.
int leading_integer_of_option(const char* name, char (&line)[LINE_BUFFER_SIZE]) {
  line[OPTION_VALUE_WIDTH] = '\0';
  int value = 0;
  convert_file_line(OptionTitle(name).text, 1, line, "%d", &value);
  return value;
}

// Reads one single-value option file into `value`; an absent or empty file
// gives `absent_value`.
void read_single_value_option(const char* name, int absent_value, int& value) {
  value = absent_value;
  LineReader reader(open_input_file(name));
  char line[LINE_BUFFER_SIZE] = {};
  if (read_trimmed_line(reader, line)) value = leading_integer_of_option(name, line);
}

void read_pxem_option() {
  g_option_pxem = 0;
  g_option_pxem_width = 0.0;
  LineReader reader(open_input_file("PXEM"));
  char line[LINE_BUFFER_SIZE] = {};
  if (!read_trimmed_line(reader, line)) return;
  g_option_pxem = leading_integer_of_option("PXEM", line);
  // The decimal number of the whole line; a blank line leaves the width
  // 0.0. A text or a number beyond the magnitude of any design value (1e6)
  // refuses the file, so that no infinite width can reach a report.
  if (read_trimmed_line(reader, line))
    convert_file_line(OptionTitle("PXEM").text, 2, line, "%lf", &g_option_pxem_width);
}

}  // namespace

int read_option_files() {
  read_single_value_option("KESON", 1, g_option_keson);
  read_single_value_option("HENSHIN", 0, g_option_henshin);
  read_single_value_option("WQ_TNRB", 0, g_option_wq_tnrb);
  read_pxem_option();
  return 0;
}
