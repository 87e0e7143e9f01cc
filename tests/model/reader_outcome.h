#pragma once

#include <functional>
#include <string>

// How a reader run ended: the exit code when it ended the process (-100 when
// it returned), what it showed on standard error (UTF-8) and the status word
// it left in "mode.flg".
struct ReaderOutcome {
  int exit_code;
  std::string shown;
  std::string status_word;
};

// Runs `reader` in the current directory with an older "0" in "mode.flg".
ReaderOutcome run_reader(const std::function<void()>& reader);

// The test lines for a run that must be refused: exit code 1, status -1, and
// the message holding every fragment (UTF-8).
void expect_refused(const ReaderOutcome& outcome, std::initializer_list<std::string> fragments);
