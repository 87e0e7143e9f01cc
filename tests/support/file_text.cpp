/*
 * Reads and writes whole files in binary mode, so line ends pass through untouched, and rewrites
 * one line of a file in place.
 */
#include "tests/support/file_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

void write_file(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool file_exists(const std::string& name) {
  return std::filesystem::exists(name);
}

void replace_file_line(const std::string& name, int number, const std::string& text) {
  std::string bytes = read_file(name);
  std::size_t start = 0;
  // Skips number - 1 line feeds: for number 3, start ends just after the second '\n'; too few line
  // feeds throw out_of_range, and a number of 1 or less leaves start at 0.
  for (int line = 1; line < number; ++line) {
    start = bytes.find('\n', start);
    if (start == std::string::npos) throw std::out_of_range(name + " is shorter");
    ++start;
  }
  // The last line may lack a line feed, so npos is clamped to the end of the bytes.
  std::size_t end = std::min(bytes.find('\n', start), bytes.size());
  if (end > start && bytes[end - 1] == '\r') --end;
  bytes.replace(start, end - start, text);
  write_file(name, bytes);
}

std::vector<std::string> files_with_extension(const std::string& extension) {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("."))
    if (entry.path().extension() == extension) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
