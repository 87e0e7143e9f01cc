/*
 * Reads condition-file lines and turns faulty ones into refusals that name the file and the line.
 * Each read advances the line number that every message uses, and a missing line ends the run only
 * while lines are required. Numeric lines go through scan_line_values_v: a value out of range is
 * always refused, and then the exact layout or only the misread faults are refused. Each refusal
 * builds its message from the value text as it stands in the line and ends in refuse_file_line.
 * The later count and value checks therefore name the line last read, so they must run before the
 * next read.
 */
#include "model/condition_line_reader.h"

#include <cstdarg>
#include <cstring>

#include "model/line_trimming.h"
#include "model/status_word.h"
#include "model/value_faults.h"

ConditionLineReader::ConditionLineReader(std::FILE* file, const char* file_title)
    : lines_(file), file_title_(file_title) {}

bool ConditionLineReader::read_line() {
  has_line_ = lines_.read_line(line_);
  if (has_line_) {
    // The number is raised before the cut check, so a refused over-long line is named by its own
    // number.
    ++line_number_;
    if (lines_.last_line_cut()) refuse_line("が長すぎます。\n1 行は 254 バイトまでです。");
    return true;
  }
  // Clearing the buffer makes line() empty and line_is_blank() true after a missing line.
  line_[0] = '\0';
  if (lines_required_) {
    char message[512];
    std::snprintf(message, sizeof message,
                  "%s が途中で終わっています。\n%d 行目がありません。", file_title_,
                  line_number_ + 1);
    fail_with_error_box(message);
  }
  return false;
}

void refuse_file_line(const char* file_title, int line, const char* what) {
  char message[512];
  std::snprintf(message, sizeof message, "%s の %d 行目%s", file_title, line, what);
  fail_with_error_box(message);
}

void ConditionLineReader::refuse_line(const char* what) const {
  refuse_file_line(file_title_, line_number_, what);
}

namespace {

constexpr int SHOWN_BYTES = 40;  // bytes of a value shown in a message

// 40 shown bytes, three for "..." and one for the terminator give the 44 bytes of
// SHOWN_VALUE_SIZE.
static_assert(SHOWN_VALUE_SIZE == SHOWN_BYTES + 4, "the cut text, \"...\" and its end");

// The text at `value` up to the first of `stops` (or the line end), cut for
// a message.
void show_value(char* shown, int shown_size, const char* value, const char* stops) {
  // A value of 50 bytes before its stop shows as its first 40 bytes plus "...", while one of 12
  // bytes shows whole.
  const int length = static_cast<int>(std::strcspn(value, stops));
  std::snprintf(shown, shown_size, "%.*s%s", length < SHOWN_BYTES ? length : SHOWN_BYTES,
                value, length > SHOWN_BYTES ? "..." : "");
}

// The number of values a format gives (its conversions).
int format_value_count(const char* format) {
  int count = 0;
  // Each '%' counts as one value, so "%lf,%lf,%d" gives 3.
  for (const char* c = format; *c != '\0'; ++c)
    if (*c == '%') ++count;
  return count;
}

// The surplus text at `at` as a message shows it: after its separating
// comma, or the comma itself when nothing but blanks follows it.
const char* surplus_text(const char* at) {
  // For ",5" the message shows "5", while for ", \n" only the comma remains to show, so the comma
  // itself is returned.
  if (*at != ',') return at;
  const char* after = at + 1;
  return after[std::strspn(after, " \t\r\n")] == '\0' ? at : after;
}

// A line of a file being read, for its refusals.
struct FileLine {
  const char* file_title;
  int number;
  const char* text;

  [[noreturn]] void refuse(const char* what) const { refuse_file_line(file_title, number, what); }
};

// Refuses a value out of range, naming it as it stands in the line.
void refuse_value_out_of_range(const FileLine& line, const LineScan& scan) {
  // A negative position means no value was out of range.
  if (scan.out_of_range_at < 0) return;
  char value[SHOWN_BYTES + 4];
  show_value(value, sizeof value, line.text + scan.out_of_range_at, ",\n");
  char what[256];
  // Reals and integers have different limits, so the second line of the message names the one that
  // applies.
  if (scan.out_of_range_is_real)
    std::snprintf(what, sizeof what, "の値 %s が範囲外です。\n実数の絶対値は %.0f までです。",
                  value, MAX_DATA_REAL_MAGNITUDE);
  else
    std::snprintf(what, sizeof what,
                  "の値 %s が範囲外です。\n整数の範囲は -2147483648～2147483647 です。", value);
  line.refuse(what);
}

// Refuses the line for `departure` from the layout of `format`, naming the
// value at fault as it stands in the line.
void refuse_departure(const FileLine& line, const LineDeparture& departure, const char* format) {
  if (departure.fault == LineFault::None) return;
  const char* at = line.text + departure.at;
  char value[SHOWN_BYTES + 4];
  char what[256];
  switch (departure.fault) {
    case LineFault::MissingValue:
      std::snprintf(what, sizeof what, "の %d 番目の値がありません。\nこの行の値は %d 個です。",
                    departure.value, format_value_count(format));
      break;
    case LineFault::ValueAfterGap:
      show_value(value, sizeof value, at, ",\n");
      std::snprintf(what, sizeof what, "の %d 番目の値が空欄です。\n後に値 %s が続いています。",
                    departure.value, value);
      break;
    case LineFault::NotANumber:
      show_value(value, sizeof value, at, ",\n");
      std::snprintf(what, sizeof what, "の %d 番目の値 %s が数値ではありません。",
                    departure.value, value);
      break;
    case LineFault::RealForInteger:
      show_value(value, sizeof value, at, ",\n");
      std::snprintf(what, sizeof what, "の %d 番目の値 %s が整数ではありません。",
                    departure.value, value);
      break;
    // For surplus values, departure.value is the number of values the line should hold.
    default:  // LineFault::SurplusValues
      // Only the line end stops this text, so every surplus value, commas included, is shown.
      show_value(value, sizeof value, surplus_text(at), "\n");
      std::snprintf(what, sizeof what, "に余分な値 %s があります。\nこの行の値は %d 個です。",
                    value, departure.value);
      break;
  }
  line.refuse(what);
}

// Converts the values of `line` by `format`, refusing a value out of range
// and, when `exact`, any departure from the layout of the format, else a
// value that would be read as another value (LineScan::misread).
int convert_checked(const FileLine& line, const char* format, std::va_list targets, bool exact) {
  const LineScan scan = scan_line_values_v(line.text, format, targets);
  refuse_value_out_of_range(line, scan);
  // Without exact, only departures that would read one value as another are refused, and missing
  // trailing values and surplus numbers pass.
  refuse_departure(line, exact ? scan.layout : scan.misread, format);
  return scan.converted;
}

}  // namespace

int convert_file_line(const char* file_title, int line_number, const char* line,
                      const char* format, ...) {
  std::va_list targets;
  va_start(targets, format);
  const int converted = convert_checked({file_title, line_number, line}, format, targets, false);
  va_end(targets);
  return converted;
}

// Converts the values of the line last read (nothing after a missing line).
int ConditionLineReader::convert_line(const char* format, std::va_list targets, bool exact) {
  // A missing line converts nothing, so every target keeps its earlier value.
  if (!has_line_) return 0;
  return convert_checked({file_title_, line_number_, line_}, format, targets, exact);
}

int ConditionLineReader::read_values(const char* format, ...) {
  // The result of the read is not checked, because after a missing, non-required line convert_line
  // converts nothing.
  read_line();
  std::va_list targets;
  va_start(targets, format);
  const int converted = convert_line(format, targets, false);
  va_end(targets);
  return converted;
}

int ConditionLineReader::scan_values(const char* format, ...) {
  std::va_list targets;
  va_start(targets, format);
  const int converted = convert_line(format, targets, false);
  va_end(targets);
  return converted;
}

int ConditionLineReader::read_exact_values(const char* format, ...) {
  read_line();
  std::va_list targets;
  va_start(targets, format);
  const int converted = convert_line(format, targets, true);
  va_end(targets);
  return converted;
}

int ConditionLineReader::scan_exact_values(const char* format, ...) {
  std::va_list targets;
  va_start(targets, format);
  const int converted = convert_line(format, targets, true);
  va_end(targets);
  return converted;
}

void ConditionLineReader::read_text(char* field, int field_size, int max_bytes) {
  if (!read_line()) return;
  cut_line_end(line_, LINE_BUFFER_SIZE);
  int length = static_cast<int>(std::strlen(line_));
  // The copy is cut by both limits, so the terminator always fits: with field_size 31, max_bytes
  // 40 and a 50-byte line, 30 bytes are copied.
  if (length > max_bytes) length = max_bytes;
  if (length > field_size - 1) length = field_size - 1;
  // Zero-filling first leaves every byte past the copied text zero.
  std::memset(field, 0, field_size);
  std::memcpy(field, line_, length);
}

void ConditionLineReader::skip_lines(int count) {
  // Skipped lines still count, and while lines are required a missing one is refused.
  for (int i = 0; i < count; ++i) read_line();
}

bool ConditionLineReader::line_is_blank() const {
  for (const char* c = line_; *c != '\0'; ++c)
    if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') return false;
  return true;
}

bool ConditionLineReader::begin_optional_part() {
  // Lines are released before the read so that an absent section ends the file quietly instead of
  // being refused.
  lines_required_ = false;
  // A first line without its line end, or no line at all, counts as an absent section.
  if (!read_line() || at_end()) return false;
  if (line_is_blank() && lines_.rest_is_blank()) return false;
  // From here the section's remaining lines are required.
  lines_required_ = true;
  return true;
}

void ConditionLineReader::refuse_further_lines() {
  // With lines released, the end of the file ends the loop without an error box.
  lines_required_ = false;
  while (read_line())
    if (!line_is_blank()) refuse_line("は余分な行です。\nファイルの形式より行が多くなっています。");
}

void ConditionLineReader::check_count(int count, int minimum, int maximum,
                                      const char* item) const {
  // Both bounds are inclusive: with 0..10, a count of 10 passes and 11 is refused.
  if (count >= minimum && count <= maximum) return;
  char message[512];
  std::snprintf(message, sizeof message, "%s の%s (%d) が範囲外です。\n範囲は %d～%d です。",
                file_title_, item, count, minimum, maximum);
  fail_with_error_box(message);
}

void ConditionLineReader::check_count_limit(int count, int maximum, const char* item) const {
  // There is no lower bound here, so a negative count passes.
  if (count <= maximum) return;
  char message[512];
  std::snprintf(message, sizeof message, "%s の%s (%d) が範囲外です。\n上限は %d です。",
                file_title_, item, count, maximum);
  fail_with_error_box(message);
}

void ConditionLineReader::check_line_count(int count, int field, int minimum, int maximum,
                                           const char* item) const {
  if (count >= minimum && count <= maximum) return;
  char fault[64];
  std::snprintf(fault, sizeof fault, "範囲外です。\n範囲は %d～%d です。", minimum, maximum);
  refuse_value(count, field, item, fault);
}

void show_line_value(char (&shown)[SHOWN_VALUE_SIZE], const char* line, int field, double held) {
  const char* value = find_line_value(line, field);
  // An empty field (as in "30,,0") or an absent one shows the value its target kept, formatted by
  // %g.
  if (value != nullptr && std::strcspn(value, ",\n") > 0)
    show_value(shown, sizeof shown, value, ",\n");
  else
    std::snprintf(shown, sizeof shown, "%g", held);
}

void ConditionLineReader::check_not_negative(double value, int field, const char* item) const {
  // Only values below zero are refused, so 0.0 passes.
  if (value < 0.0) refuse_value(value, field, item, FAULT_BELOW_ZERO);
}

void ConditionLineReader::refuse_value(double value, int field, const char* item,
                                       const char* fault) const {
  char text[SHOWN_VALUE_SIZE];
  // The value is shown as the line spells it, so "-0.50" appears as written and not as -0.5.
  show_line_value(text, line_, field, value);
  char what[384];
  std::snprintf(what, sizeof what, "の%s (%s) が%s", item, text, fault);
  refuse_line(what);
}
