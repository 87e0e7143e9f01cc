#pragma once

// The status word "mode.flg" that tells the front end how a run ended:
// "0" after a normal end, "-1" after an error.

inline constexpr const char* STATUS_WORD_FILE = "mode.flg";

// Writes `status` (0 or -1) to "mode.flg" and ends the process with exit
// code 0 for status 0, else 1. When "mode.flg" cannot be created nothing is
// written and the exit code is the same. Does not return.
[[noreturn]] void write_status_and_exit(int status);

// Shows an "error" box with `text`, then ends with status -1.
[[noreturn]] void fail_with_error_box(const char* text);

// Shows `text` in a box with the caption `caption`, then ends with status
// -1. Every end with exit code 1 goes through the status word, so that a
// failed run never leaves an older "0" behind.
[[noreturn]] void fail_with_message_box(const char* caption, const char* text);
