#include "calc/option_files.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "model/line_trimming.h"
#include "platform/data_files.h"
#include "platform/line_reader.h"

int g_option_keson = 1;
int g_option_henshin;
int g_option_wq_tnrb;
int g_option_pxem;
double g_option_pxem_width;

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
  return static_cast<int>(std::strtol(line, nullptr, 10));
}

// The leading decimal number of `line` (optional sign, digits, fraction and
// exponent); 0.0 when the line does not begin with one. Only plain decimal
// notation counts: "inf", "nan" and hexadecimal forms are no number here,
// and a number too large for a double gives 0.0, so that no infinite width
// can reach a report.
double leading_decimal_number(const char* line) {
  const char* p = line;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  const char* mantissa = (*p == '+' || *p == '-') ? p + 1 : p;
  bool starts_decimal =
      std::isdigit(static_cast<unsigned char>(mantissa[0])) ||
      (mantissa[0] == '.' && std::isdigit(static_cast<unsigned char>(mantissa[1])));
  if (!starts_decimal) return 0.0;
  // The decimal reading of "0x..." stops after the 0 (strtod would read on).
  if (mantissa[0] == '0' && (mantissa[1] == 'x' || mantissa[1] == 'X')) return 0.0;
  double value = std::strtod(p, nullptr);
  return std::isfinite(value) ? value : 0.0;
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
  if (read_trimmed_line(reader, line)) g_option_pxem_width = leading_decimal_number(line);
}

}  // namespace

int read_option_files() {
  read_single_value_option("KESON", 1, g_option_keson);
  read_single_value_option("HENSHIN", 0, g_option_henshin);
  read_single_value_option("WQ_TNRB", 0, g_option_wq_tnrb);
  read_pxem_option();
  return 0;
}
