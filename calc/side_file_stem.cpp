#include "calc/side_file_stem.h"

#include <cstring>

#include "model/input_file.h"
#include "model/line_trimming.h"
#include "model/output_file.h"

namespace {

// The path line is read into a buffer of this size: at most 511 bytes.
constexpr int PATH_LINE_BUFFER_SIZE = 512;

constexpr const char* PATH_FILE_MISSING = "データパスファイル (DT_PATH) がオープンできません。";

}  // namespace

std::string read_side_file_stem() {
  std::FILE* file = open_required_input_file(SIDE_FILE_PATH_FILE, PATH_FILE_MISSING);
  char line[PATH_LINE_BUFFER_SIZE] = {};
  if (std::fgets(line, sizeof line, file) != nullptr) {
    // The file is read as bytes: CR LF becomes LF as a text-mode read does.
    const std::size_t length = std::strlen(line);
    if (length >= 2 && line[length - 2] == '\r' && line[length - 1] == '\n') {
      line[length - 2] = '\n';
      line[length - 1] = '\0';
    }
  }
  std::fclose(file);
  cut_line_end(line, PATH_LINE_BUFFER_SIZE);
  return line;
}

std::FILE* create_side_file(const char* suffix, const char* description) {
  const std::string name = read_side_file_stem() + suffix;
  return create_described_output_file(name.c_str(), "wt", description);
}

void write_three_values(std::FILE* file, double a, double b, double c) {
  std::fprintf(file, "%1.3f,%1.3f,%1.3f\n", a, b, c);
}
