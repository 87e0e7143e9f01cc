/*
 * Opens the run's output files and ends the run when one cannot be opened: every entry point comes
 * down to one builder that joins the description, the file name and a fixed phrase and passes the
 * text to fail_with_error_box.
 */
#include "model/output_file.h"

#include <string>

#include "model/status_word.h"
#include "platform/data_files.h"

namespace {

constexpr const char* PLAIN_FILE_DESCRIPTION = "ファイル";

// The message is built whole: a path named by the user may be long.
[[noreturn]] void fail_unopenable_described_file(const char* name, const char* description) {
  const std::string message =
      std::string(description) + " (" + name + ") がオープンできません。";
  fail_with_error_box(message.c_str());
}

}  // namespace

std::FILE* create_output_file(const char* name, const char* mode) {
  return create_described_output_file(name, mode, PLAIN_FILE_DESCRIPTION);
}

std::FILE* create_described_output_file(const char* name, const char* mode,
                                        const char* description) {
  std::FILE* file = open_output_file(name, mode);
  // The failure path does not return, so a caller never sees null.
  if (file == nullptr) fail_unopenable_described_file(name, description);
  return file;
}

void fail_unopenable_file(const char* name) {
  fail_unopenable_described_file(name, PLAIN_FILE_DESCRIPTION);
}
