#include "model/status_word.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "model/output_file.h"
#include "platform/process_exit.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"

namespace {

class StatusWordTest : public ScratchDirectoryTest {};

int exit_code_of(void (*run)()) {
  try {
    run();
  } catch (const ProcessExit& end) {
    return end.exit_code;
  }
  ADD_FAILURE() << "the process did not end";
  return -100;
}

TEST_F(StatusWordTest, NormalEndWritesZeroAndExitsWithZero) {
  write_file("mode.flg", "-1\n");
  EXPECT_EQ(exit_code_of([] { write_status_and_exit(0); }), 0);
  EXPECT_EQ(read_file("mode.flg"), "0\n");
}

TEST_F(StatusWordTest, ErrorEndReplacesAnOlderZeroAndExitsWithOne) {
  write_file("mode.flg", "0\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(exit_code_of([] { fail_with_error_box("テスト"); }), 1);
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(read_file("mode.flg"), "-1\n");
  EXPECT_NE(shown.find(utf8(u8"[error] テスト")), std::string::npos) << shown;
}

TEST_F(StatusWordTest, BlockDivisionCaptionAlsoWritesMinusOne) {
  write_file("mode.flg", "0\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(exit_code_of([] { fail_with_message_box("error blk_dv", "x"); }), 1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(read_file("mode.flg"), "-1\n");
}

TEST_F(StatusWordTest, UncreatableStatusWordStillEndsWithTheExitCode) {
  // A directory named "mode.flg" cannot be opened as a file.
  ASSERT_EQ(mkdir("mode.flg", 0755), 0);
  EXPECT_EQ(exit_code_of([] { write_status_and_exit(-1); }), 1);
  EXPECT_EQ(exit_code_of([] { write_status_and_exit(0); }), 0);
}

TEST_F(StatusWordTest, UnopenableOutputFileIsAnErrorNamingTheFile) {
  ASSERT_EQ(mkdir("GVR00SKJ.PDT", 0755), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(exit_code_of([] { create_output_file("GVR00SKJ.PDT", "wt"); }), 1);
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_NE(shown.find("GVR00SKJ.PDT"), std::string::npos) << shown;
  EXPECT_EQ(read_file("mode.flg"), "-1\n");
}

// A program that never writes the status word leaves an older one as it
// was, whether it ends normally, after an error box or on an output file it
// cannot create; the exit codes stay 0 and 1.
TEST_F(StatusWordTest, ProgramWithoutStatusWordLeavesModeFlagUntouched) {
  set_status_word_use(STATUS_WORD_NEVER_WRITTEN);
  write_file("mode.flg", "7\n");
  ASSERT_EQ(mkdir("kusabi.ans", 0755), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(exit_code_of([] { write_status_and_exit(0); }), 0);
  EXPECT_EQ(exit_code_of([] { fail_with_error_box("x"); }), 1);
  EXPECT_EQ(exit_code_of([] { create_output_file("kusabi.ans", "wt"); }), 1);
  std::string shown = testing::internal::GetCapturedStderr();
  set_status_word_use(STATUS_WORD_WRITTEN);
  EXPECT_EQ(read_file("mode.flg"), "7\n");
  EXPECT_NE(shown.find("kusabi.ans"), std::string::npos) << shown;
  // Back to the usual programs: the status word is written again.
  EXPECT_EQ(exit_code_of([] { write_status_and_exit(0); }), 0);
  EXPECT_EQ(read_file("mode.flg"), "0\n");
}

}  // namespace
