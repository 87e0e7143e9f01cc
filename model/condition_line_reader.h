#pragma once

#include <cstdarg>
#include <cstdio>

#include "model/line_values.h"
#include "platform/line_reader.h"

// Reads a condition file line by line for its reader: numeric lines by a
// format (scan_line_values_v), text lines trimmed and cut in bytes, unused
// lines skipped, counts checked against their tables.
//
// Lines are required (the layout of a file): a missing line ends the run
// with an "error" box that names the file, so that no field is left without
// its line. Where lines are not required (the first line of an optional
// section, the end of a file), a missing line leaves its fields as they are,
// and so does every later read: no line is ever parsed twice.
//
// Every file read this way is refused, with an "error" box naming the file
// and the line, when a line holds more than 254 characters before its line
// end (every later line would be read out of step), a value out of the
// range the design data can hold (scan_line_values_v), or a value that
// would be read as another value: a value that is no number of its kind
// ("l.0", "18.O", "3..550", "2.5" or "1e3" where a whole number stands), an
// empty value with a value after it ("30.000,,0.000"), a surplus value that
// is no number. A line that ends early keeps the targets it does not reach
// (an empty line converts nothing), and surplus numbers are ignored.

// Refuses line `line` of the file named `file_title`: an "error" box that
// reads "<file_title> の <line> 行目<what>", then status -1. Every refusal
// of a line goes through here, also that of a value found wrong only after
// its file was read.
[[noreturn]] void refuse_file_line(const char* file_title, int line, const char* what);

// Converts the values of `line`, line `line_number` of the file named
// `file_title`, and refuses the file as ConditionLineReader::read_values
// does: for a file read by its own rules (the option files). Returns the
// number of values converted.
int convert_file_line(const char* file_title, int line_number, const char* line,
                      const char* format, ...) __attribute__((format(scanf, 4, 5)));

// Bytes of the text of a value as a message shows it (show_line_value).
inline constexpr int SHOWN_VALUE_SIZE = 44;

// Value number `field` (0 the first) of the data line `line` as it stands
// there, for a message: cut after 40 bytes (then "..." follows); `held`
// ("%g") where the line gives no text for it, which is the value its target
// keeps.
void show_line_value(char (&shown)[SHOWN_VALUE_SIZE], const char* line, int field, double held);

class ConditionLineReader {
 public:
  // Takes the open file (and closes it). `file_title` names the file in
  // messages, e.g. "条件設定ファイル (GVRJKN.CAL)".
  ConditionLineReader(std::FILE* file, const char* file_title);

  void require_lines(bool required) { lines_required_ = required; }

  // Reads the next line (piece of at most 255 bytes). False when the file
  // holds no further line.
  bool read_line();
  // True once a read has met the end of the file: no further line, or a last
  // line without its line end. A section is present only when its first
  // line was read with its line end.
  bool at_end() const { return lines_.at_end(); }
  // Lines read so far (the number of the line last read).
  int line_number() const { return line_number_; }
  // The line last read, with its line end; empty after a missing line.
  const char* line() const { return line_; }

  // Reads the next line and converts its values; returns the number of
  // values converted (0 for a missing line). A value that would be read as
  // another value refuses the file (above).
  int read_values(const char* format, ...) __attribute__((format(scanf, 2, 3)));
  // Converts the values of the line last read (nothing after a missing line).
  int scan_values(const char* format, ...) __attribute__((format(scanf, 2, 3)));
  // Reads the next line as read_values does and refuses the file when the
  // line does not hold exactly the values its format gives: every value
  // present, each a number of its kind (an integer where "%d" stands), and
  // nothing but blanks after the last. A line read out of step (one missing
  // or repeated before it) is thus refused where its values first differ.
  int read_exact_values(const char* format, ...) __attribute__((format(scanf, 2, 3)));
  // The same for the line last read (nothing after a missing line): a line
  // read first to see whether a part of the file begins there.
  int scan_exact_values(const char* format, ...) __attribute__((format(scanf, 2, 3)));
  // Reads the next line as a text: the line end removed (cut_line_end), then
  // copied into `field` (of `field_size` bytes) and cut after `max_bytes`
  // bytes, even inside a double-byte character. A missing line leaves the
  // field as it is.
  void read_text(char* field, int field_size, int max_bytes);
  // Reads and ignores `count` lines.
  void skip_lines(int count);

  // Reads the first line of a part of the file that may be left out (an
  // optional section, a block). The part is present only when that line was
  // read with its line end and is not the start of nothing but blank lines
  // to the end of the file; false when it is absent (and so is every later
  // part). Once a part has begun, its further lines are required.
  bool begin_optional_part();
  // True when the line last read holds nothing but blanks.
  bool line_is_blank() const;
  // Refuses the file when a line holding anything but blanks follows the
  // line last read: the file is longer than its layout. Blank lines at the
  // end are allowed.
  void refuse_further_lines();

  // Refuses the file when a count read from it lies outside
  // minimum..maximum: an "error" box naming the file, the item and the
  // value, then status -1. Nothing may read or write past a table.
  void check_count(int count, int minimum, int maximum, const char* item) const;
  // The same for a count that may not exceed `maximum`.
  void check_count_limit(int count, int maximum, const char* item) const;
  // Refuses the file when `count`, converted from value number `field` (0
  // the first) of the line last read, lies outside minimum..maximum: an
  // "error" box "<file> の <n> 行目の<item> (<count as it stands in the
  // line>) が範囲外です。\n範囲は <minimum>～<maximum> です。", then status
  // -1. For a count that tells how many items of a table are in use: below
  // 0 it would read as no item, beyond the table past it.
  void check_line_count(int count, int field, int minimum, int maximum, const char* item) const;
  // Refuses the file when `value`, converted from value number `field` (0 the
  // first) of the line last read, is below 0: an "error" box naming the
  // file, the line, the item and the value as it stands in the line, then
  // status -1. For a value that no ground or wall can have below 0 (a
  // cohesion, an N value, a friction coefficient); 0 itself is kept.
  void check_not_negative(double value, int field, const char* item) const;
  // Refuses the file for `value`, converted from value number `field` of the
  // line last read: an "error" box "<file> の <n> 行目の<item> (<value as it
  // stands in the line>) が<fault>", then status -1. `fault` says what is
  // wrong, e.g. " 0 以下です。" or "範囲外です。\n範囲は 0～1 です。". A value
  // the line does not hold (it kept its earlier contents) is shown by %g.
  [[noreturn]] void refuse_value(double value, int field, const char* item,
                                 const char* fault) const;

  // Refuses the file with an "error" box "<file> の <n> 行目<what>" naming
  // the line last read, then status -1.
  [[noreturn]] void refuse_line(const char* what) const;

 private:
  int convert_line(const char* format, std::va_list targets, bool exact);

  LineReader lines_;
  const char* file_title_;
  bool lines_required_ = true;
  bool has_line_ = false;
  int line_number_ = 0;
  char line_[LINE_BUFFER_SIZE] = {};
};
