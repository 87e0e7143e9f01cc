/*
 * Runs a reader with standard error captured, records its exit code, message and status word, and
 * checks that a refused run ended with exit code 1, status -1 and an "[error] " message holding
 * each fragment.
 */
#include "tests/model/reader_outcome.h"

#include <gtest/gtest.h>

#include "platform/process_exit.h"
#include "tests/support/file_text.h"

ReaderOutcome run_reader(const std::function<void()>& reader) {
  // Seeding an older 0 means a refusal must replace it with -1 to pass expect_refused.
  write_file("mode.flg", "0\n");
  ReaderOutcome outcome{-100, "", ""};
  testing::internal::CaptureStderr();
  try {
    reader();
  } catch (const ProcessExit& end) {
    outcome.exit_code = end.exit_code;
  }
  outcome.shown = testing::internal::GetCapturedStderr();
  outcome.status_word = read_file("mode.flg");
  return outcome;
}

void expect_refused(const ReaderOutcome& outcome, std::initializer_list<std::string> fragments) {
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status_word, "-1\n");
  // rfind with position 0 returns 0 only when the message starts with the prefix.
  EXPECT_EQ(outcome.shown.rfind("[error] ", 0), 0u) << outcome.shown;
  for (const std::string& fragment : fragments)
    EXPECT_NE(outcome.shown.find(fragment), std::string::npos)
        << "missing \"" << fragment << "\" in: " << outcome.shown;
}
