#include "model/output_file.h"

#include "model/status_word.h"
#include "platform/data_files.h"

std::FILE* create_output_file(const char* name, const char* mode) {
  std::FILE* file = open_output_file(name, mode);
  if (file == nullptr) fail_unopenable_file(name);
  return file;
}

void fail_unopenable_file(const char* name) {
  char message[512];
  std::snprintf(message, sizeof message, "ファイル (%s) がオープンできません。", name);
  fail_with_error_box(message);
}
