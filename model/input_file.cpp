/*
 * Opens a data file the run needs; a missing file ends the run instead of returning null.
 */
#include "model/input_file.h"

#include "model/status_word.h"
#include "platform/data_files.h"

std::FILE* open_required_input_file(const char* name, const char* missing_message) {
  std::FILE* file = open_input_file(name);
  if (file == nullptr) fail_with_error_box(missing_message);
  return file;
}
