/*
 * Runs a step that may throw ProcessExit, capturing its standard error and the "mode.flg" it
 * leaves, and checks that a refused run exited 1 with status -1 and every fragment shown.
 */
#include "tests/support/run_outcome.h"

#include <gtest/gtest.h>

#include "platform/process_exit.h"
#include "tests/support/file_text.h"

RunOutcome run_catching_end(const std::function<void()>& step) {
  write_file("mode.flg", "0\n");
  // -100 remains only if the step returns without throwing ProcessExit.
  RunOutcome outcome{-100, "", ""};
  testing::internal::CaptureStderr();
  try {
    step();
  } catch (const ProcessExit& end) {
    outcome.exit_code = end.exit_code;
  }
  outcome.shown = testing::internal::GetCapturedStderr();
  outcome.status_word = read_file("mode.flg");
  return outcome;
}

void expect_refused(const RunOutcome& outcome, std::initializer_list<std::string> fragments) {
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status_word, "-1\n");
  // rfind from position 0 can only match at the start, so the message must begin with "[error] ".
  EXPECT_EQ(outcome.shown.rfind("[error] ", 0), 0u) << outcome.shown;
  for (const std::string& fragment : fragments)
    EXPECT_NE(outcome.shown.find(fragment), std::string::npos)
        << "missing \"" << fragment << "\" in: " << outcome.shown;
}
