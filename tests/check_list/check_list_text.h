#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/terminal_text.h"

// Helpers for the expected texts of the check-list tests: lines are written
// out as the rules give them, with every run of filling blanks counted by
// hand (see the comments at each use).

// What `writer` writes to a stream, as bytes.
template <class Writer>
std::string written_by(Writer writer) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&buffer, &size);
  writer(stream);
  std::fclose(stream);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

inline std::string blanks(int count) { return std::string(count, ' '); }

// The lines, each ended by "\n".
inline std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The page start: the marker, two empty lines, the heading, one empty line.
inline std::vector<std::string> page_start(const char* marker, const char* heading) {
  return {marker, "", "", heading, ""};
}

// `lines` with `more` appended.
inline void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Two texts byte for byte; a difference is shown as the first line that
// differs, in UTF-8.
inline testing::AssertionResult same_text(const char*, const char*, const std::string& actual,
                                          const std::string& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  std::size_t start = 0;
  int line = 1;
  while (true) {
    const std::size_t actual_end = actual.find('\n', start);
    const std::size_t expected_end = expected.find('\n', start);
    const std::string a = actual.substr(start, actual_end - start);
    const std::string e = expected.substr(start, expected_end - start);
    if (a != e || actual_end == std::string::npos || expected_end == std::string::npos)
      return testing::AssertionFailure()
             << "line " << line << " differs\n  actual:   [" << cp932_to_utf8(a)
             << "]\n  expected: [" << cp932_to_utf8(e) << "]";
    start = actual_end + 1;
    ++line;
  }
}

#define EXPECT_SAME_TEXT(actual, expected) EXPECT_PRED_FORMAT2(same_text, actual, expected)
