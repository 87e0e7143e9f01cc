#pragma once

#include <string>
#include <vector>

// Small file helpers for tests: whole files as bytes.

// Writes `bytes` to the file `name` (replacing it).
void write_file(const std::string& name, const std::string& bytes);

// The whole content of `name`; an empty string when it does not exist.
std::string read_file(const std::string& name);

bool file_exists(const std::string& name);

// Replaces the text of line `number` (from 1) of the file `name`, keeping
// its line end (a carriage return before the line feed included).
void replace_file_line(const std::string& name, int number, const std::string& text);

// The names of the files of the current directory whose extension is
// `extension` (".PDT"), sorted by name.
std::vector<std::string> files_with_extension(const std::string& extension);

// A UTF-8 literal (u8"...") as plain bytes, for comparing with what the
// system prints on the terminal. Plain literals are Shift-JIS.
inline std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}
