#include "calc/main_entry.h"

#include <gtest/gtest.h>

#include "model/design_model.h"
#include "platform/process_exit.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"

namespace {

class MainEntryTest : public ScratchDirectoryTest {};

// The window opens before the calculation reads anything; a run that ends
// in an error (here: no condition file) leaves status -1 behind. A normal
// end with status 0 is run on the example data sets.
TEST_F(MainEntryTest, ShowsTheWindowTitleAndLeavesTheStatusOfAFailedRun) {
  reset_design_model();
  write_file("mode.flg", "0\n");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int exit_code = run_program([] { run_main_calculator(); });
  std::string shown = testing::internal::GetCapturedStdout();
  std::string boxes = testing::internal::GetCapturedStderr();
  EXPECT_EQ(exit_code, 1);
  EXPECT_EQ(shown.substr(0, shown.find('\n')), utf8(u8"重力式"));
  EXPECT_NE(boxes.find("GVRJKN.CAL"), std::string::npos) << boxes;
  EXPECT_EQ(read_file("mode.flg"), "-1\n");
}

}  // namespace
