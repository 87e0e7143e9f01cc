#include "calc/main_entry.h"

#include <gtest/gtest.h>

#include "platform/process_exit.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"

namespace {

class MainEntryTest : public ScratchDirectoryTest {};

TEST_F(MainEntryTest, ShowsTheWindowTitleAndEndsWithStatusZero) {
  write_file("mode.flg", "-1\n");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int exit_code = run_program([] { run_main_calculator(); });
  std::string shown = testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(exit_code, 0);
  EXPECT_EQ(shown.substr(0, shown.find('\n')), utf8(u8"重力式"));
  EXPECT_EQ(read_file("mode.flg"), "0\n");
}

}  // namespace
