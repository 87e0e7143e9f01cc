#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/main_entry.h"
#include "model/design_model.h"
#include "platform/local_clock.h"
#include "platform/process_exit.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// The example data sets: every folder under examples/ that holds a
// condition file, in path order (never the order of the directory listing).
std::vector<fs::path> example_data_sets() {
  std::vector<fs::path> sets;
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(examples_folder()))
    if (entry.is_directory() && fs::exists(entry.path() / "gvrjkn.cal"))
      sets.push_back(entry.path());
  std::sort(sets.begin(), sets.end());
  return sets;
}

// The page lists (.PDT) in the working directory, by name.
std::vector<std::string> page_lists_written() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator("."))
    if (entry.path().extension() == ".PDT") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ExampleRunTest : public ScratchDirectoryTest {
 protected:
  void TearDown() override {
    release_local_date_time();
    ScratchDirectoryTest::TearDown();
  }
};

// Each example runs end to end: chapter 1 is written, every pass ends with
// its message and the status word is 0.
TEST_F(ExampleRunTest, EveryExampleRunsToStatusZero) {
  const std::vector<fs::path> sets = example_data_sets();
  ASSERT_FALSE(sets.empty());
  for (const fs::path& folder : sets) {
    SCOPED_TRACE(folder.string());
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
      fs::remove_all(entry.path());
    copy_data_set(folder);
    reset_design_model();
    fix_local_date_time({2026, 12, 16, 9, 30, 0});
    write_file("mode.flg", "-1\n");

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit_code = run_program(run_main_calculator);
    const std::string window = testing::internal::GetCapturedStdout();
    const std::string boxes = testing::internal::GetCapturedStderr();

    EXPECT_EQ(exit_code, 0) << boxes;
    EXPECT_EQ(read_file("mode.flg"), "0\n");
    EXPECT_NE(boxes.find(utf8(u8"常時／地震時 正常終了しました。")), std::string::npos)
        << boxes;
    EXPECT_EQ(boxes.find(utf8(u8"error")), std::string::npos) << boxes;
    if (g_recession_conditions.enabled == 1) {
      EXPECT_NE(boxes.find(utf8(u8"引き波時 正常終了しました。")), std::string::npos) << boxes;
    }
    // Chapter 1: its page list names the input page, with the run's date.
    const std::string input_list = read_file("GVR00SKJ.PDT");
    EXPECT_EQ(input_list.substr(0, input_list.find('\n') + 1), "入力条件\n");
    EXPECT_NE(input_list.find("  26  12  16   9  30   0"), std::string::npos) << input_list;
    EXPECT_TRUE(file_exists("GVR_SKJ.PFM"));
    // Chapter 1, and per computed case: the other forces where the case's
    // slot has any, the stability report, and in the ordinary/seismic pass
    // the surcharge on the wall where a flag asks for it (every example has
    // surcharge on its wall top); the steps not built yet write no page list.
    std::vector<std::string> expected_lists{"GVR00SKJ.PDT"};
    auto expect_case_lists = [&](int digit, int other_force_slot, bool surcharge_report) {
      const std::string n = std::to_string(digit);
      if (g_other_force_counts[other_force_slot] > 0) expected_lists.push_back("GVR" + n + "4GAI.PDT");
      if (surcharge_report && (g_wall_surcharge_flags[0] == 1 || g_wall_surcharge_flags[1] == 1))
        expected_lists.push_back("GVR" + n + "4JSK.PDT");
      expected_lists.push_back("GVR" + n + "5ANT.PDT");
    };
    const int slots[2][2] = {{OTHER_FORCE_LWL_ORDINARY, OTHER_FORCE_LWL_SEISMIC},
                             {OTHER_FORCE_HWL_ORDINARY, OTHER_FORCE_HWL_SEISMIC}};
    for (int tide = 0; tide < 2; ++tide)
      for (int seismic = 0; seismic < 2; ++seismic)
        if (g_case_flags[tide][seismic] == 1)
          expect_case_lists(2 * tide + seismic, slots[tide][seismic], true);
    if (g_recession_conditions.enabled == 1)
      for (int r = 0; r < COMPUTED_RECESSION_TIDES; ++r)
        if (g_recession_conditions.tide_enabled[r] == 1)
          expect_case_lists(4 + r, OTHER_FORCE_RECESSION, false);
    std::sort(expected_lists.begin(), expected_lists.end());
    EXPECT_EQ(page_lists_written(), expected_lists);
    // Every step page list names one page of each check point.
    for (const std::string& list : expected_lists) {
      if (list == "GVR00SKJ.PDT") continue;
      const std::string text = read_file(list);
      for (int c = 0; c < g_check_point_count; ++c) {
        const std::string page = "M_" + list.substr(5, 3) + list.substr(3, 1) + char('A' + c) + ".PFM";
        EXPECT_NE(text.find("$0  " + page + "\n"), std::string::npos) << text;
        EXPECT_TRUE(file_exists(page)) << page;
      }
    }
    EXPECT_EQ(window.substr(0, window.find('\n')), utf8(u8"重力式"));
  }
}

}  // namespace
