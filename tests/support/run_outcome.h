#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// How a run that may end the process ended: the exit code when it ended the
// process (-100 when it returned), what it showed on standard error (UTF-8)
// and the status word it left in "mode.flg".
struct RunOutcome {
  int exit_code;
  std::string shown;
  std::string status_word;
};

// Runs `step` in the current directory with an older "0" in "mode.flg".
RunOutcome run_catching_end(const std::function<void()>& step);

// The test lines for a run that must be refused: exit code 1, status -1, and
// the message holding every fragment (UTF-8).
void expect_refused(const RunOutcome& outcome, std::initializer_list<std::string> fragments);
