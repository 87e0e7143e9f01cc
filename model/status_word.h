#pragma once

// The status word "mode.flg" that tells the front end how a run ended:
// "0" after a normal end, "-1" after an error.

inline constexpr const char* STATUS_WORD_FILE = "mode.flg";

// Whether the program writes the status word at all. Four programs do; the
// trial-wedge program never does (the front end reads its result from its
// own result file) and keeps an existing "mode.flg" untouched, also when it
// ends with exit code 1.
enum StatusWordUse {
  STATUS_WORD_WRITTEN,
  STATUS_WORD_NEVER_WRITTEN,
};

// Set by a program's entry before anything can end the run.
void set_status_word_use(StatusWordUse use);

// Writes `status` (0 or -1) to "mode.flg" and ends the process with exit
// code 0 for status 0, else 1. When "mode.flg" cannot be created, or the
// program never writes it, nothing is written and the exit code is the
// same. Does not return.
[[noreturn]] void write_status_and_exit(int status);

// Shows an "error" box with `text`, then ends with status -1.
[[noreturn]] void fail_with_error_box(const char* text);

// Shows `text` in a box with the caption `caption`, then ends with status
// -1. Every end with exit code 1 goes through the status word, so that a
// failed run never leaves an older "0" behind.
[[noreturn]] void fail_with_message_box(const char* caption, const char* text);
