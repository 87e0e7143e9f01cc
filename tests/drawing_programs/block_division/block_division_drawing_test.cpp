#include "drawing_programs/block_division/block_division_drawing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/output_file.h"
#include "tests/drawing_programs/block_division/block_division_fixture.h"
#include "tests/support/refused_design_files_run.h"
#include "tests/support/example_run_test.h"

namespace {

namespace fs = std::filesystem;

const std::string BLOCK_DIVISION_HEAD =
    "M_BLKDV.PZK\n46  65\n"
    "L  100  300 4000  300 0 3\nL 4000  300 4000 6200 0 3\n"
    "L 4000 6200  100 6200 0 3\nL  100 6200  100  300 0 3\n"
    "L  400  300  400 6200 0 3\n"
    "K  325 6000  150  150   90 2\n《 ブ ロ ッ ク 分 割 図 》\n";
const std::string BUOYANCY_HEAD =
    "M_FRKDV.PZK\n46  65\n"
    "L  100  300 4000  300 0 3\nL 4000  300 4000 6200 0 3\n"
    "L 4000 6200  100 6200 0 3\nL  100 6200  100  300 0 3\n"
    "L  400  300  400 6200 0 3\n"
    "K  325 6000  150  150   90 2\n《 ブ ロ ッ ク 浮 力 部 分  分 割 図 》\n";

class BlockDivisionPageTest : public BlockDivisionTest {
 protected:
  // Writes both pages as the start routine does, into "GVRBLKDV.PDT" (its
  // title and header left out here).
  void write_both_pages(const char* option_for_page_0 = nullptr) {
    std::FILE* list = create_output_file("GVRBLKDV.PDT", "wt");
    if (option_for_page_0) write_file("ZUMEN.DAT", option_for_page_0);
    write_block_division_page(list, 0);
    std::remove("ZUMEN.DAT");
    write_block_division_page(list, 1);
    std::fclose(list);
  }
};

std::size_t position_of(const std::string& text, const std::string& part) {
  const std::size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << "missing: " << part;
  return at;
}

TEST_F(BlockDivisionPageTest, FixtureFPagesInTheirOrder) {
  write_both_pages();
  EXPECT_EQ(read_file("GVRBLKDV.PDT"),
            "$1                  M_BLKDV.PZK\n$1                  M_FRKDV.PZK\n");
  const std::string page = read_file("M_BLKDV.PZK");
  ASSERT_EQ(page.substr(0, BLOCK_DIVISION_HEAD.size()), BLOCK_DIVISION_HEAD);
  // In order: the level scale (crest first, H.W.L. with its water mark),
  // the outlines and letters (block A's first edge (0,-5)-(0,-2.5), D's
  // letter at (5, -2): 3600 - 975 + 35 = 2660, 4476 - 1625 + 70/4 = 2868),
  // the division (A's number), the R.W.L. line, then the chains.
  const std::size_t crest = position_of(page, "L 1000 4626 1000 5081 0 2\n");
  const std::size_t hwl =
      position_of(page, "L 1488 4626 1488 5441 0 2\nK 1474 5221   70   70   90 2\nH.W.L  +1.500\n"
                        "L 1488 5331 1438 5356 0 2\n");
  const std::size_t outline = position_of(page, "L 3600 4476 2788 4476 0 3\n");
  const std::size_t letter = position_of(page, "K 2660 2868   70   70   90 2\nD\n");
  const std::size_t number = position_of(page, "K 3219 3838   50   50   90 2\n1\n");
  const std::size_t rwl = position_of(page, "L 1813 4476 1813 1714 3 1\n");
  const std::size_t upper = position_of(page, "Y  850 4476  850 3501   40   20 2\n"
                                              "K  826 4063   60   60   90 2\n3.000\n");
  const std::size_t inner = position_of(page, "K 3269 1488   60   60  180 2\n2.500\n");
  const std::size_t outer = position_of(page, "K 2375 1288   60   60  180 2\n8.000\n");
  EXPECT_LT(crest, hwl);
  EXPECT_LT(hwl, outline);
  EXPECT_LT(outline, letter);
  EXPECT_LT(letter, number);
  EXPECT_LT(number, rwl);
  EXPECT_LT(rwl, upper);
  EXPECT_LT(upper, inner);
  EXPECT_LT(inner, outer);
  const std::string last = "K 2375 1288   60   60  180 2\n8.000\n";
  EXPECT_EQ(page.substr(page.size() - last.size()), last);  // the outer chain ends the page
  // The buoyancy page has its own head and the same layout.
  const std::string buoyancy = read_file("M_FRKDV.PZK");
  EXPECT_EQ(buoyancy.substr(0, BUOYANCY_HEAD.size()), BUOYANCY_HEAD);
  position_of(buoyancy, "L 1813 4476 1813 1714 3 1\n");
  EXPECT_EQ(read_file("GVR_DVL0.CSV").rfind("ブロック分割構成点\nブロックNo,No,X,Y\nC,1,", 0), 0u);
}

TEST_F(BlockDivisionPageTest, TheDrawingOptionIsReadForEachPage) {
  // "1" for page 0 only: page 0 is turned about (2050, 3250), its title
  // (325, 6000) at 90 degrees becomes (3775, 500) at 270; page 1, written
  // after the option file was removed, stays upright.
  write_both_pages("1\n");
  const std::string turned = read_file("M_BLKDV.PZK");
  EXPECT_EQ(turned.substr(0, 40), "M_BLKDV.PZK\n46  65\nL 4000 6200  100 6200");
  position_of(turned, "K 3775  500  150  150  270 2\n《 ブ ロ ッ ク 分 割 図 》\n");
  // The R.W.L. line (1813, 4476)-(1813, 1714) turned: (2287, 2024)-(2287, 4786).
  position_of(turned, "L 2287 2024 2287 4786 3 1\n");
  EXPECT_EQ(read_file("M_FRKDV.PZK").substr(0, BUOYANCY_HEAD.size()), BUOYANCY_HEAD);

  // Only the first four characters count: "12345" reads 1234, upright.
  write_both_pages("12345\n");
  EXPECT_EQ(read_file("M_BLKDV.PZK").substr(0, BLOCK_DIVISION_HEAD.size()), BLOCK_DIVISION_HEAD);
}

TEST_F(BlockDivisionPageTest, WithoutABlockInUseEachPageHoldsItsHeadAlone) {
  g_check_point_count = 0;
  write_both_pages();
  EXPECT_EQ(read_file("M_BLKDV.PZK"), BLOCK_DIVISION_HEAD);
  EXPECT_EQ(read_file("M_FRKDV.PZK"), BUOYANCY_HEAD);
  EXPECT_EQ(read_file("GVR_DVL0.CSV"), "ブロック分割構成点\nブロックNo,No,X,Y\n");
  EXPECT_EQ(read_file("GVR_DVL1.CSV"), "ブロック分割構成点(浮力部分)\nブロックNo,No,X,Y\n");
}

TEST_F(ExampleRunTest, EveryExampleGivesTheListBothPagesAndBothTables) {
  const std::vector<fs::path> sets = example_data_sets();
  ASSERT_FALSE(sets.empty());
  for (const fs::path& folder : sets) {
    SCOPED_TRACE(folder.string());
    const ExampleRun run = run_on_example(folder, run_block_division_program);
    EXPECT_EQ(run.exit_code, 0) << run.boxes;
    EXPECT_EQ(run.window, "");  // the window is never shown
    EXPECT_EQ(run.boxes, "");
    EXPECT_EQ(read_file("mode.flg"), "0\n");
    EXPECT_EQ(read_file("GVRBLKDV.PDT"),
              std::string("ブロック分割図、浮力部分分割図\n") +
                  "  26  12  16   9  30   0        " + g_data_name + "\n" +
                  "$1                  M_BLKDV.PZK\n$1                  M_FRKDV.PZK\n");
    EXPECT_EQ(read_file("M_BLKDV.PZK").substr(0, BLOCK_DIVISION_HEAD.size()), BLOCK_DIVISION_HEAD);
    EXPECT_EQ(read_file("M_FRKDV.PZK").substr(0, BUOYANCY_HEAD.size()), BUOYANCY_HEAD);
    EXPECT_EQ(read_file("GVR_DVL0.CSV").rfind("ブロック分割構成点\nブロックNo,No,X,Y\n", 0), 0u);
    EXPECT_EQ(read_file("GVR_DVL1.CSV").rfind("ブロック分割構成点(浮力部分)\nブロックNo,No,X,Y\n", 0),
              0u);
  }
}

// Design files no wall can have, or with a value typed that would be read
// as another, are refused as every program that reads them refuses them;
// nothing is drawn.
TEST_F(ExampleRunTest, DesignFilesNoWallCanHaveAreRefused) {
  expect_every_design_file_refused(run_block_division_program, "GVRBLKDV.PDT");
}

// A drawing option that is no whole number ("l" for the digit 1) would
// leave the pages upright without a word: refused when the first page is
// turned, as the main calculator refuses it.
TEST_F(ExampleRunTest, ADrawingOptionThatIsNoWholeNumberIsRefused) {
  use_only_data_set(examples_folder() / "all_block_kinds/given_intensities");
  write_file("ZUMEN.DAT", "l\n");
  reset_design_model();
  testing::internal::CaptureStdout();
  const RunOutcome outcome = run_catching_end(run_block_division_program);
  testing::internal::GetCapturedStdout();
  expect_refused(outcome, {utf8(u8"[error] 図面オプションファイル (ZUMEN.DAT) の 1 行目の 1 番目の値 l "
                                u8"が数値ではありません。")});
}

}  // namespace
