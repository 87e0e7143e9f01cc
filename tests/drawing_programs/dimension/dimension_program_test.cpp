#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "drawing_programs/dimension/dimension_drawing.h"
#include "model/design_model.h"
#include "platform/local_clock.h"
#include "platform/process_exit.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> example_data_sets() {
  std::vector<fs::path> sets;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(examples_folder()))
    if (entry.is_directory() && fs::exists(entry.path() / "gvrjkn.cal")) sets.push_back(entry.path());
  std::sort(sets.begin(), sets.end());
  return sets;
}

class DimensionProgramTest : public ScratchDirectoryTest {
 protected:
  void TearDown() override {
    release_local_date_time();
    reset_design_model();
    ScratchDirectoryTest::TearDown();
  }
};

// The program on every example data set: nothing on the terminal (the window
// is never shown), status 0, the list with the run's own date and one page
// per caisson, cellular and L-shaped slot, in slot order.
TEST_F(DimensionProgramTest, EveryExampleDrawsItsBlocks) {
  const std::vector<fs::path> sets = example_data_sets();
  ASSERT_FALSE(sets.empty());
  for (const fs::path& folder : sets) {
    SCOPED_TRACE(folder.string());
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    copy_data_set(folder);
    reset_design_model();
    fix_local_date_time({2026, 12, 16, 9, 30, 0});
    write_file("mode.flg", "-1\n");

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit_code = run_program(run_dimension_drawing_program);
    const std::string window = testing::internal::GetCapturedStdout();
    const std::string boxes = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exit_code, 0) << boxes;
    EXPECT_EQ(read_file("mode.flg"), "0\n");
    EXPECT_EQ(window, "");
    EXPECT_EQ(boxes, "");

    std::string expected_list = "寸法図\n  26  12  16   9  30   0        " + std::string(g_data_name) + "\n";
    int drawn = 0;
    for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
      const int kind = g_blocks[slot].kind;
      if (kind != BLOCK_CAISSON && kind != BLOCK_CELLULAR && kind != BLOCK_L_SHAPED) continue;
      char name[16];
      std::snprintf(name, sizeof name, "M_KZM%02d.PZK", slot);
      expected_list += "$1                  " + std::string(name) + "\n";
      EXPECT_EQ(read_file(name).substr(0, 19), std::string(name) + "\n46  65\n");
      ++drawn;
    }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(read_file("GVRKESON.PDT"), expected_list);
  }
}

}  // namespace
