#include "calc/option_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/support/scratch_directory.h"

namespace {

struct OptionValues {
  int keson;
  int henshin;
  int wq_tnrb;
  int pxem;
  double pxem_width;
};

struct OptionFileCase {
  const char* label;
  // File name and contents; a null name writes no file.
  const char* file_name;
  const char* contents;
  OptionValues expected;
};

// Defaults of absent files: KESON 1, the others 0, width 0.0.
const OptionFileCase OPTION_FILE_CASES[] = {
    {"no option file", nullptr, "", {1, 0, 0, 0, 0.0}},
    // Cut to its first 4 characters: "1234".
    {"KESON 12345", "KESON", "12345\n", {1234, 0, 0, 0, 0.0}},
    {"KESON 0", "KESON", "0\n", {0, 0, 0, 0, 0.0}},
    {"HENSHIN blank and sign", "HENSHIN", " -7\n", {1, -7, 0, 0, 0.0}},
    // Blank characters: the integer is 0, not the default.
    {"WQ_TNRB blank", "WQ_TNRB", "    7\n", {1, 0, 0, 0, 0.0}},
    // "2   x": only the first 4 characters count.
    {"KESON text after the fourth character", "KESON", "2   x\n", {2, 0, 0, 0, 0.0}},
    // " 12345": cut to " 123".
    {"KESON cut counts the blank", "KESON", " 12345\n", {123, 0, 0, 0, 0.0}},
    {"KESON CR LF", "KESON", "3\r\n", {3, 0, 0, 0, 0.0}},
    {"KESON without line end", "KESON", "5", {5, 0, 0, 0, 0.0}},
    // Present but empty: the value of an absent file.
    {"empty KESON", "KESON", "", {1, 0, 0, 0, 0.0}},
    {"empty PXEM", "PXEM", "", {1, 0, 0, 0, 0.0}},
    // An empty first line is a line: its leading integer is 0.
    {"KESON with an empty line", "KESON", "\n", {0, 0, 0, 0, 0.0}},
    {"PXEM switch and width", "PXEM", "1\n2.5\n", {1, 0, 0, 1, 2.5}},
    // Without line 2 the width stays as for an absent file (not 1.0).
    {"PXEM without line 2", "PXEM", "1\n", {1, 0, 0, 1, 0.0}},
    // The width line is read whole, never cut to 4 characters.
    {"PXEM long width", "PXEM", "1\n12.3456\n", {1, 0, 0, 1, 12.3456}},
    {"PXEM width with exponent and blanks", "PXEM", "1\n  -1.5e1 \n", {1, 0, 0, 1, -15.0}},
    // A blank second line leaves the width as for an absent line.
    {"PXEM width blank", "PXEM", "1\n  \n", {1, 0, 0, 1, 0.0}},
    {"PXEM switch cut to 4", "PXEM", "123456\n0.5\n", {1, 0, 0, 1234, 0.5}},
    // Opened ignoring case, like every input of the working directory.
    {"lower-case file name", "pxem", "2\n3\n", {1, 0, 0, 2, 3.0}},
};

class OptionFilesTest : public ScratchDirectoryTest {};

TEST_F(OptionFilesTest, ReadsEachFileByTheOptionRules) {
  for (const OptionFileCase& c : OPTION_FILE_CASES) {
    SCOPED_TRACE(c.label);
    for (const char* name : {"KESON", "HENSHIN", "WQ_TNRB", "PXEM", "pxem"})
      std::remove(name);
    if (c.file_name) write_file(c.file_name, c.contents);
    // Values of an earlier read must not survive.
    g_option_keson = g_option_henshin = g_option_wq_tnrb = g_option_pxem = 99;
    g_option_pxem_width = 99.0;

    EXPECT_EQ(read_option_files(), 0);

    EXPECT_EQ(g_option_keson, c.expected.keson);
    EXPECT_EQ(g_option_henshin, c.expected.henshin);
    EXPECT_EQ(g_option_wq_tnrb, c.expected.wq_tnrb);
    EXPECT_EQ(g_option_pxem, c.expected.pxem);
    EXPECT_DOUBLE_EQ(g_option_pxem_width, c.expected.pxem_width);
  }
}

// A value that is no number of its kind would be read as another value
// ("2x" as 2, "abc" as 0, a width "12.5m" as 12.5, "inf" left 0.0): the run
// is refused as for a value of the design files, naming the file, the line
// and the value.
TEST_F(OptionFilesTest, ValueThatIsNoNumberOfItsKindIsRefused) {
  const struct {
    const char* file_name;
    const char* contents;
    const char8_t* message;
  } cases[] = {
      {"KESON", "2x\n", u8"(KESON) の 1 行目の 1 番目の値 2x が数値ではありません。"},
      {"HENSHIN", "1.5\n", u8"(HENSHIN) の 1 行目の 1 番目の値 1.5 が整数ではありません。"},
      {"WQ_TNRB", "abc\n", u8"(WQ_TNRB) の 1 行目の 1 番目の値 abc が数値ではありません。"},
      {"PXEM", "l\n2.5\n", u8"(PXEM) の 1 行目の 1 番目の値 l が数値ではありません。"},
      {"PXEM", "1\n  -1.5e1m\n", u8"(PXEM) の 2 行目の 1 番目の値 -1.5e1m が数値ではありません。"},
      {"PXEM", "1\n12..5\n", u8"(PXEM) の 2 行目の 1 番目の値 12..5 が数値ではありません。"},
      {"PXEM", "1\ninf\n", u8"(PXEM) の 2 行目の 1 番目の値 inf が数値ではありません。"},
      {"PXEM", "1\n1e999\n", u8"(PXEM) の 2 行目の値 1e999 が範囲外です。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    for (const char* name : {"KESON", "HENSHIN", "WQ_TNRB", "PXEM"}) std::remove(name);
    write_file(c.file_name, c.contents);
    expect_refused(run_catching_end([] { read_option_files(); }),
                   {utf8(u8"[error] オプションファイル ") + utf8(c.message)});
  }
}

TEST_F(OptionFilesTest, ReadsAllFourFilesOfOneDirectory) {
  write_file("KESON", "0\n");
  write_file("HENSHIN", "1\n");
  write_file("WQ_TNRB", "2\n");
  write_file("PXEM", "1\n18.250\n");
  testing::internal::CaptureStderr();
  read_option_files();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // no message for numbers
  EXPECT_EQ(g_option_keson, 0);
  EXPECT_EQ(g_option_henshin, 1);
  EXPECT_EQ(g_option_wq_tnrb, 2);
  EXPECT_EQ(g_option_pxem, 1);
  EXPECT_DOUBLE_EQ(g_option_pxem_width, 18.25);
}

}  // namespace
