#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "check_list/check_list_entry.h"
#include "model/design_model.h"
#include "platform/process_exit.h"
#include "tests/support/refused_design_files_run.h"
#include "tests/support/example_data.h"
#include "tests/support/example_run_test.h"
#include "tests/support/file_text.h"

namespace {

namespace fs = std::filesystem;

// The pages the list names, in its order.
std::vector<std::string> listed_pages(const std::string& list) {
  std::vector<std::string> pages;
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = list.find('\n', start);
    const std::string line = list.substr(start, end - start);
    if (line.rfind("$0  CHKLST", 0) == 0) pages.push_back(line.substr(4));
    start = end + 1;
  }
  return pages;
}

// Each example: status 0, nothing in the window or in a box, one page for
// every count of "CHKCNT.TMP", every page listed in order with "$0", the
// first block group with "$1", "$E" at the end.
TEST_F(ExampleRunTest, CheckListOfEveryExample) {
  const std::vector<fs::path> sets = example_data_sets();
  ASSERT_FALSE(sets.empty());
  for (const fs::path& folder : sets) {
    SCOPED_TRACE(folder.string());
    const ExampleRun run = run_on_example(folder, check_list_win_main);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.window, "");
    EXPECT_EQ(run.boxes, "");
    EXPECT_EQ(read_file("mode.flg"), "0\n");

    const std::string list = read_file("GVRZINDT.PDT");
    EXPECT_EQ(list.rfind("入力データチェックリスト\n  26  12  16   9  30   0", 0), 0u) << list;
    const std::string counts = read_file("CHKCNT.TMP");
    const int page_count = static_cast<int>(std::count(counts.begin(), counts.end(), '\n'));
    std::vector<std::string> expected_pages;
    for (int j = 0; j < page_count; ++j) {
      expected_pages.push_back("CHKLST" + std::to_string(j) + ".PFM");
      EXPECT_TRUE(file_exists(expected_pages.back()));
    }
    EXPECT_EQ(listed_pages(list), expected_pages);
    EXPECT_NE(list.find(".PFM\n$1  GVR_BK"), std::string::npos) << list;
    EXPECT_EQ(list.substr(list.size() - 3), "$E\n");
  }
}

// A second run rewrites every page; a page of the former run with a higher
// number stays on disk, unlisted.
TEST_F(ExampleRunTest, SecondCheckListRunRewritesEveryPage) {
  ASSERT_EQ(run_on_example(examples_folder() / "caisson_quay_wall", check_list_win_main).exit_code,
            0);
  const std::string first_page = read_file("CHKLST0.PFM");
  const std::string list = read_file("GVRZINDT.PDT");
  write_file("CHKLST0.PFM", "old\n");
  write_file("CHKLST42.PFM", "old\n");

  reset_design_model();
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program(check_list_win_main), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(read_file("CHKLST0.PFM"), first_page);
  EXPECT_EQ(read_file("GVRZINDT.PDT"), list);
  EXPECT_EQ(read_file("CHKLST42.PFM"), "old\n");
  EXPECT_EQ(list.find("CHKLST42"), std::string::npos);
}

// Design files no wall can have, or with a value typed that would be read
// as another, are refused as every program that reads them refuses them;
// no check list is written.
TEST_F(ExampleRunTest, DesignFilesNoWallCanHaveAreRefused) {
  expect_every_design_file_refused(check_list_win_main, "GVRZINDT.PDT");
}

// Given earth pressures that no backfill exerts are refused as the main
// calculator and the input check list read them.
TEST_F(ExampleRunTest, GivenEarthPressuresNoBackfillExertsAreRefused) {
  expect_every_design_file_refused(check_list_win_main, "GVRZINDT.PDT", REFUSED_GIVEN_PRESSURE_FILES);
}

}  // namespace
