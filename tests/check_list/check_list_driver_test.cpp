#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "check_list/check_list_driver.h"
#include "check_list/check_list_entry.h"
#include "model/design_model.h"
#include "model/run_date_time.h"
#include "platform/local_clock.h"
#include "tests/check_list/check_list_text.h"
#include "tests/support/design_model_test.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

namespace fs = std::filesystem;

class CheckListDriverTest : public DesignModelTest {
 protected:
  void TearDown() override {
    release_local_date_time();
    DesignModelTest::TearDown();
  }
};

// A scratch text made by hand: three pages of 5, 2 and 3 lines after their
// markers. The counts leave out the markers and drop the count before the
// first one; each page copies its lines after its name and count, so line 3
// is the empty line that follows the marker.
TEST_F(CheckListDriverTest, PaginationOfAHandMadeText) {
  write_file("CHKLIST.TMP", joined({"@-1", "", "", "【Ａ】", "", " ◎ x", "@-1", "", " ◎ y",
                                    "@-2", "", "", "z"}));
  g_run_date_time[0] = 26, g_run_date_time[1] = 12, g_run_date_time[2] = 16;
  g_run_date_time[3] = 9, g_run_date_time[4] = 30, g_run_date_time[5] = 0;
  std::strcpy(g_data_name, "QUAY-B");

  count_check_list_lines();
  EXPECT_EQ(read_file("CHKCNT.TMP"), "5\n2\n3\n");

  write_check_list_pages();
  EXPECT_SAME_TEXT(read_file("CHKLST0.PFM"), joined({"CHKLST0.PFM", "5", "", "", "【Ａ】", "", " ◎ x"}));
  EXPECT_SAME_TEXT(read_file("CHKLST1.PFM"), joined({"CHKLST1.PFM", "2", "", " ◎ y"}));
  EXPECT_SAME_TEXT(read_file("CHKLST2.PFM"), joined({"CHKLST2.PFM", "3", "", "", "z"}));
  EXPECT_FALSE(file_exists("CHKLST3.PFM"));
  // Every page with "$0"; no block stands on a check point: "$E" at once.
  EXPECT_SAME_TEXT(read_file("GVRZINDT.PDT"),
                   joined({"入力データチェックリスト", "  26  12  16   9  30   0         QUAY-B",
                           "$0  CHKLST0.PFM", "$0  CHKLST1.PFM", "$0  CHKLST2.PFM", "$E"}));
  // The scratch files stay.
  EXPECT_TRUE(file_exists("CHKLIST.TMP"));
  EXPECT_TRUE(file_exists("CHKCNT.TMP"));
}

// Six numbers "%4d" from the clock (year in two digits), then the data name
// right-aligned in 15 columns: "QUAY-B" (6) after 9 blanks, "岸壁" (4 bytes)
// after 11, 15 bytes without a blank, a longer name whole.
TEST_F(CheckListDriverTest, DateLine) {
  fix_local_date_time({2026, 12, 16, 9, 30, 0});
  stamp_run_date_time();
  const std::string date = "  26  12  16   9  30   0";
  const struct {
    const char* name;
    std::string expected;
  } cases[] = {
      {"QUAY-B", date + blanks(9) + "QUAY-B\n"},
      {"岸壁", date + blanks(11) + "岸壁\n"},
      {"ABCDEFGHIJKLMNO", date + "ABCDEFGHIJKLMNO\n"},
      {"ABCDEFGHIJKLMNOPQRST", date + "ABCDEFGHIJKLMNOPQRST\n"},
  };
  for (const auto& c : cases) {
    std::strcpy(g_data_name, c.name);
    EXPECT_EQ(written_by(write_check_list_date_line), c.expected);
  }
}

// With the recession check, the embankment shape and given earth pressures
// on, S = 2 design sections make 4 + 2 + 6 = 12 pages: four basic pages, two
// ground pages, check points, other forces, dimension points, waves,
// embankment, given pressures.
TEST_F(CheckListDriverTest, PagesOfEverySection) {
  g_ground_section_count = 2;
  g_ground_sections[0].ground_type = GROUND_SAND;
  g_ground_sections[1].ground_type = GROUND_CLAY;
  g_recession_conditions.enabled = 1;
  g_embankment_shape_mode = 1;
  g_earth_pressure_source = 1;

  write_check_list_text();
  count_check_list_lines();
  write_check_list_pages();

  std::vector<std::string> list = {"入力データチェックリスト",
                                   "   0   0   0   0   0   0               "};
  for (int j = 0; j < 12; ++j) list.push_back("$0  CHKLST" + std::to_string(j) + ".PFM");
  list.push_back("$E");
  EXPECT_SAME_TEXT(read_file("GVRZINDT.PDT"), joined(list));
  EXPECT_FALSE(file_exists("CHKLST12.PFM"));

  const char* headings[12] = {"【基本条件-１】", "【基本条件-２】", "【基本条件-３】",
                              "【基本条件-４】", "【地盤条件】",    nullptr,
                              "【検討点】",      "【その他の外力】", "【寸法線用構成点】",
                              "【波条件】",      "【盛土形状】",    "【土圧強度】"};
  for (int j = 0; j < 12; ++j) {
    SCOPED_TRACE(j);
    const std::string page = read_file("CHKLST" + std::to_string(j) + ".PFM");
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < page.size();) {
      const std::size_t end = page.find('\n', start);
      lines.push_back(page.substr(start, end - start));
      start = end + 1;
    }
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "CHKLST" + std::to_string(j) + ".PFM");
    // Line 2 counts the lines that follow it.
    EXPECT_EQ(lines[1], std::to_string(lines.size() - 2));
    EXPECT_EQ(lines[2], "");
    if (headings[j] != nullptr) {
      EXPECT_EQ(lines[3], "");
      EXPECT_EQ(lines[4], headings[j]);
    } else {
      // The later design section: its title right after the empty line.
      EXPECT_EQ(lines[3], " ◎ 粘性土地盤");
    }
  }
}

TEST_F(CheckListDriverTest, MissingConditionFileEndsBeforeTheList) {
  const RunOutcome outcome = run_catching_end([] { check_list_win_main(); });
  expect_refused(outcome, {utf8(u8"条件設定ファイル (GVRJKN.CAL) が見つかりません。")});
  EXPECT_FALSE(file_exists("CHKLIST.TMP"));
  EXPECT_FALSE(file_exists("GVRZINDT.PDT"));
}

// A scratch file, a page or the page list that cannot be created (a
// directory in its place): an "error" box naming it, status -1; the pages
// written before stay.
TEST_F(CheckListDriverTest, UncreatableFilesAreRefused) {
  const struct {
    const char* blocked;
    int pages_before;
  } cases[] = {{"CHKLIST.TMP", 0}, {"CHKCNT.TMP", 0}, {"CHKLST2.PFM", 2}, {"GVRZINDT.PDT", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocked);
    reset_design_model();
    use_only_data_set(examples_folder() / "caisson_quay_wall");
    fs::create_directory(c.blocked);
    const RunOutcome outcome = run_catching_end([] { check_list_win_main(); });
    expect_refused(outcome,
                   {utf8(u8"ファイル (") + c.blocked + utf8(u8") がオープンできません。")});
    for (int j = 0; j < c.pages_before; ++j)
      EXPECT_TRUE(file_exists("CHKLST" + std::to_string(j) + ".PFM")) << j;
    EXPECT_FALSE(file_exists("CHKLST" + std::to_string(c.pages_before + 1) + ".PFM"));
  }
}

}  // namespace
