/*
 * Ends the run for every caller: a normal end writes "0" and exits 0, and the message-box failures
 * write "-1" and exit 1, unless the program has turned the status word off.
 */
#include "model/status_word.h"

#include <cstdio>

#include "platform/data_files.h"
#include "platform/message_box.h"
#include "platform/process_exit.h"

namespace {

StatusWordUse g_status_word_use = STATUS_WORD_WRITTEN;

void write_status_word(int status) {
  if (g_status_word_use == STATUS_WORD_NEVER_WRITTEN) return;
  // A status file that cannot be created is passed over silently, and the exit code still follows
  // the status.
  if (std::FILE* file = open_output_file(STATUS_WORD_FILE, "wt")) {
    std::fprintf(file, "%d\n", status);
    std::fclose(file);
  }
}

}  // namespace

void set_status_word_use(StatusWordUse use) { g_status_word_use = use; }

void write_status_and_exit(int status) {
  write_status_word(status);
  end_process(status == 0 ? 0 : 1);
}

void fail_with_error_box(const char* text) {
  fail_with_message_box("error", text);
}

void fail_with_message_box(const char* caption, const char* text) {
  show_message_box(caption, text);
  write_status_and_exit(-1);
}
