#include "diagrams/page_turning.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/support/scratch_directory.h"

namespace {

using PageTurningTest = ScratchDirectoryTest;

const std::string HEAD = "M_TEST.PZK\n46  65\n";

// Turns a page holding `records` about the sheet frame's centre
// (100 + 3900 / 2, 300 + 5900 / 2) = (2050, 3250): a point (x, y) moves to
// (4100 - x, 6500 - y).
std::string turned(const std::string& records) {
  write_file("M_TEST.PZK", HEAD + records);
  EXPECT_EQ(turn_page_180("M_TEST.PZK", TURNED_SHEET_X0, TURNED_SHEET_WIDTH, TURNED_SHEET_Y0,
                          TURNED_SHEET_HEIGHT),
            0);
  EXPECT_FALSE(file_exists("ZUMEN.TMP"));
  const std::string page = read_file("M_TEST.PZK");
  EXPECT_EQ(page.substr(0, HEAD.size()), HEAD);
  return page.substr(HEAD.size());
}

TEST_F(PageTurningTest, EveryRecordKindIsTurnedAboutTheSheetCentre) {
  EXPECT_EQ(turned("L  100  300 4000  300 0 3\n"), "L 4000 6200  100 6200 0 3\n");
  EXPECT_EQ(turned("L 2050 3250 2050 3250 1 2\n"), "L 2050 3250 2050 3250 1 2\n");
  // The arrow keeps its head at the same end.
  EXPECT_EQ(turned("Y  850 4476  850 3501   40   20 2\n"), "Y 3250 2024 3250 2999   40   20 2\n");
  EXPECT_EQ(turned("P 1777 1720 1777 1800 1757 1721 2\n"), "P 2323 4780 2323 4700 2343 4779 2\n");
  EXPECT_EQ(turned("A 2494 4692   17 2\n"), "A 1606 1808   17 2\n");
}

TEST_F(PageTurningTest, TextsTurnTheirAngleAndKeepTheirTextLine) {
  // 0 -> 180, 90 -> 270, 180 -> 0, 270 -> 90, 360 -> 180; the text line is
  // copied as it stands, even when it looks like a record or is empty.
  EXPECT_EQ(turned("K  325 6000  150  150   90 2\n《 ブ ロ ッ ク 分 割 図 》\n"),
            "K 3775  500  150  150  270 2\n《 ブ ロ ッ ク 分 割 図 》\n");
  EXPECT_EQ(turned("K 2375 1288   60   60  180 2\n8.000\n"), "K 1725 5212   60   60    0 2\n8.000\n");
  EXPECT_EQ(turned("K 1000 1000   60   60    0 2\nL 1 2 3 4 0 2\n"),
            "K 3100 5500   60   60  180 2\nL 1 2 3 4 0 2\n");
  EXPECT_EQ(turned("K 1000 1000   60   60  270 2\n\n"), "K 3100 5500   60   60   90 2\n\n");
  EXPECT_EQ(turned("K 1000 1000   60   60  360 2\n#\n"), "K 3100 5500   60   60  180 2\n#\n");
  // A text of 300 bytes stays one line.
  const std::string long_text(300, 'x');
  EXPECT_EQ(turned("K 1000 1000   60   60   90 2\n" + long_text + "\n"),
            "K 3100 5500   60   60  270 2\n" + long_text + "\n");
  // A text record without its text line at the end of the page gets an
  // empty one.
  EXPECT_EQ(turned("K 1000 1000   60   60   90 2\n"), "K 3100 5500   60   60  270 2\n\n");
}

TEST_F(PageTurningTest, CommentsEmptyLinesAndUnknownRecordsAreDropped) {
  EXPECT_EQ(turned("# a comment\n\nZ 1 2 3\nL  100  300 4000  300 0 3\n"),
            "L 4000 6200  100 6200 0 3\n");
  // A page of its two head lines is rewritten unchanged.
  EXPECT_EQ(turned(""), "");
}

TEST_F(PageTurningTest, APageThatDoesNotOpenIsLeftAlone) {
  EXPECT_EQ(turn_page_180("NONE.PZK", 100, 3900, 300, 5900), 0);
  EXPECT_FALSE(file_exists("NONE.PZK"));
  EXPECT_FALSE(file_exists("ZUMEN.TMP"));
}

TEST_F(PageTurningTest, TheOptionIsTheFirstFourCharactersOfTheFirstLine) {
  const struct {
    const char* content;  // nullptr: no file
    int value;
  } cases[] = {
      {"1\n", 1},     {"0001\n", 1},  {"10\n", 10},   {"1   5\n", 1}, {" +1\n", 1},
      {"-1\n", -1},   {"", 0},        {"1\r\n", 1},   {"12345\n", 1234},
      {"\n", 0},      {"    1\n", 0}, {"1,2\n", 1},   {nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(no file)");
    std::remove("ZUMEN.DAT");
    if (c.content) write_file("ZUMEN.DAT", c.content);
    EXPECT_EQ(read_page_turn_option(), c.value);
  }
}

// Four characters that are no whole number would read as another value
// ("x1" as 0, "1.0" and "1e0x" as 1): refused, naming the file, its first
// line and the characters read.
TEST_F(PageTurningTest, AnOptionThatIsNoWholeNumberIsRefused) {
  const struct {
    const char* content;
    const char8_t* message;
  } cases[] = {
      {"x1\n", u8"の 1 行目の 1 番目の値 x1 が数値ではありません。"},
      {"1x\n", u8"の 1 行目の 1 番目の値 1x が数値ではありません。"},
      {"1.0\n", u8"の 1 行目の 1 番目の値 1.0 が整数ではありません。"},
      {"1,,1\n", u8"の 1 行目の 2 番目の値が空欄です。\n後に値 1 が続いています。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    write_file("ZUMEN.DAT", c.content);
    expect_refused(run_catching_end([] { read_page_turn_option(); }),
                   {utf8(u8"[error] 図面オプションファイル (ZUMEN.DAT) ") + utf8(c.message)});
  }
}

}  // namespace
