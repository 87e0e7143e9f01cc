#include "model/condition_line_reader.h"

#include <cstdarg>
#include <cstring>

#include "model/line_trimming.h"
#include "model/line_values.h"
#include "model/status_word.h"

ConditionLineReader::ConditionLineReader(std::FILE* file, const char* file_title)
    : lines_(file), file_title_(file_title) {}

bool ConditionLineReader::read_line() {
  has_line_ = lines_.read_line(line_);
  if (has_line_) {
    ++line_number_;
    return true;
  }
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

int ConditionLineReader::read_values(const char* format, ...) {
  if (!read_line()) return 0;
  std::va_list targets;
  va_start(targets, format);
  int converted = scan_line_values_v(line_, format, targets);
  va_end(targets);
  return converted;
}

int ConditionLineReader::scan_values(const char* format, ...) {
  if (!has_line_) return 0;
  std::va_list targets;
  va_start(targets, format);
  int converted = scan_line_values_v(line_, format, targets);
  va_end(targets);
  return converted;
}

void ConditionLineReader::read_text(char* field, int field_size, int max_bytes) {
  if (!read_line()) return;
  cut_line_end(line_, LINE_BUFFER_SIZE);
  int length = static_cast<int>(std::strlen(line_));
  if (length > max_bytes) length = max_bytes;
  if (length > field_size - 1) length = field_size - 1;
  std::memset(field, 0, field_size);
  std::memcpy(field, line_, length);
}

void ConditionLineReader::skip_lines(int count) {
  for (int i = 0; i < count; ++i) read_line();
}

void ConditionLineReader::check_count(int count, int minimum, int maximum,
                                      const char* item) const {
  if (count >= minimum && count <= maximum) return;
  char message[512];
  std::snprintf(message, sizeof message, "%s の%s (%d) が範囲外です。\n範囲は %d～%d です。",
                file_title_, item, count, minimum, maximum);
  fail_with_error_box(message);
}

void ConditionLineReader::check_count_limit(int count, int maximum, const char* item) const {
  if (count <= maximum) return;
  char message[512];
  std::snprintf(message, sizeof message, "%s の%s (%d) が範囲外です。\n上限は %d です。",
                file_title_, item, count, maximum);
  fail_with_error_box(message);
}
