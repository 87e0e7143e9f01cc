/*
 * Opens working-directory files in binary mode under their on-disk names, converting names that
 * hold Shift-JIS bytes to UTF-8. When the exact name is missing, reading falls back to a
 * case-insensitive search of the directory.
 */
#include "platform/data_files.h"

#include <dirent.h>
#include <strings.h>

#include <cstring>
#include <string>

#include "platform/terminal_text.h"

namespace {

std::string name_on_disk(const char* name) {
  // Pure ASCII names are used unchanged, and only names with other bytes are converted.
  return has_non_ascii(name) ? cp932_to_utf8(name) : std::string(name);
}

// The first name (in byte order, so the choice never depends on the order
// of the directory listing) that matches `wanted` ignoring case.
std::string find_name_ignoring_case(const std::string& wanted) {
  std::string found;
  DIR* directory = opendir(".");
  if (directory == nullptr) return found;
  while (dirent* entry = readdir(directory)) {
    if (strcasecmp(entry->d_name, wanted.c_str()) != 0) continue;
    if (found.empty() || std::strcmp(entry->d_name, found.c_str()) < 0)
      found = entry->d_name;
  }
  closedir(directory);
  return found;
}

}  // namespace

std::FILE* open_input_file(const char* name) {
  std::string disk_name = name_on_disk(name);
  if (std::FILE* file = std::fopen(disk_name.c_str(), "rb")) return file;
  // The search compares the converted name, and strcasecmp folds only ASCII letters, so non-ASCII
  // bytes must match exactly.
  std::string match = find_name_ignoring_case(disk_name);
  if (match.empty()) return nullptr;
  return std::fopen(match.c_str(), "rb");
}

std::FILE* open_output_file(const char* name, const char* mode) {
  // Any mode that does not start with 'a' truncates. The text flag is dropped, so bytes are
  // written exactly as given.
  const char* byte_mode = (mode[0] == 'a') ? "ab" : "wb";
  return std::fopen(name_on_disk(name).c_str(), byte_mode);
}

const char* disk_file_name(const char* name, char* storage, int storage_size) {
  std::string disk_name = name_on_disk(name);
  std::snprintf(storage, storage_size, "%s", disk_name.c_str());
  return storage;
}
