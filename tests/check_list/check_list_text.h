#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "check_list/check_list_lines.h"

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
