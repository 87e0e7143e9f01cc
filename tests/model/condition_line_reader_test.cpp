#include "model/condition_line_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data_files.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/support/scratch_directory.h"

namespace {

class ConditionLineReaderTest : public ScratchDirectoryTest {};

constexpr const char* TITLE = "テストファイル (TEST.CAL)";

TEST_F(ConditionLineReaderTest, TextIsTrimmedAndCutInBytes) {
  write_file("test.cal", "ABCDEFGHIJ\r\n漢字漢字\nshort\n");
  ConditionLineReader in(open_input_file("test.cal"), TITLE);
  char field[8];
  in.read_text(field, sizeof field, 5);
  EXPECT_EQ(std::string(field), "ABCDE");
  // "漢字" is four Shift-JIS bytes; a cut at 5 bytes splits the third kanji.
  in.read_text(field, sizeof field, 5);
  EXPECT_EQ(std::string(field), std::string("漢字漢字").substr(0, 5));
  in.read_text(field, sizeof field, 5);
  EXPECT_EQ(std::string(field), "short");
  EXPECT_EQ(in.line_number(), 3);
}

TEST_F(ConditionLineReaderTest, MissingRequiredLineIsRefused) {
  write_file("test.cal", "1\n2\n");
  const RunOutcome outcome = run_catching_end([] {
    ConditionLineReader in(open_input_file("test.cal"), TITLE);
    in.skip_lines(3);
  });
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status_word, "-1\n");
  EXPECT_NE(outcome.shown.find(utf8(u8"[error] テストファイル (TEST.CAL) が途中で終わっています。\n"
                                    u8"3 行目がありません。")),
            std::string::npos)
      << outcome.shown;
}

TEST_F(ConditionLineReaderTest, MissingOptionalLineLeavesTargetsAndNeverRereads) {
  write_file("test.cal", "5,6");
  ConditionLineReader in(open_input_file("test.cal"), TITLE);
  in.require_lines(false);
  int a = 0, b = 0;
  EXPECT_EQ(in.read_values("%d,%d", &a, &b), 2);
  EXPECT_TRUE(in.at_end());
  a = b = 0;
  EXPECT_EQ(in.read_values("%d,%d", &a, &b), 0);
  EXPECT_EQ(in.scan_values("%d,%d", &a, &b), 0);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  char field[4] = "xy";
  in.read_text(field, sizeof field, 3);
  EXPECT_EQ(std::string(field), "xy");
}

struct ReadLineCase {
  const char* line;
  const char8_t* refusal;  // what read_values shows; null: read
  double a, b;             // the targets after a line that is read
};

// read_values takes a line that ends early and surplus numbers, and refuses
// a value that would be read as another value: each kind, with its message
// naming the file, the line and the text at fault. convert_file_line, for a
// file read by its own rules, refuses alike.
TEST_F(ConditionLineReaderTest, ReadRefusesValueReadAsAnotherValue) {
  constexpr double UNSET = -7.0;
  const ReadLineCase cases[] = {
      {"1.5,2.5\n", nullptr, 1.5, 2.5},
      {"1.5\n", nullptr, 1.5, UNSET},
      {"1.5,\r\n", nullptr, 1.5, UNSET},
      {"\n", nullptr, UNSET, UNSET},
      {"1.5,2.5,3,-4e1\n", nullptr, 1.5, 2.5},
      {"1.2,l.0\n", u8"テストファイル (TEST.CAL) の 1 行目の 2 番目の値 l.0 が数値ではありません。", 0, 0},
      {"3..550\n", u8"テストファイル (TEST.CAL) の 1 行目の 1 番目の値 3..550 が数値ではありません。", 0, 0},
      {"30.000x,0\n", u8"テストファイル (TEST.CAL) の 1 行目の 1 番目の値 30.000x が数値ではありません。", 0, 0},
      {",0.000\n",
       u8"テストファイル (TEST.CAL) の 1 行目の 1 番目の値が空欄です。\n後に値 0.000 が続いています。", 0, 0},
      {"1,2,3,4O\n", u8"テストファイル (TEST.CAL) の 1 行目の 4 番目の値 4O が数値ではありません。", 0, 0},
  };
  for (const ReadLineCase& c : cases) {
    SCOPED_TRACE(c.line);
    write_file("test.cal", c.line);
    for (const bool own_rules : {false, true}) {
      SCOPED_TRACE(own_rules ? "convert_file_line" : "read_values");
      double a = UNSET, b = UNSET;
      const RunOutcome outcome = run_catching_end([&] {
        if (own_rules) {
          convert_file_line(TITLE, 1, c.line, "%lf,%lf", &a, &b);
          return;
        }
        ConditionLineReader in(open_input_file("test.cal"), TITLE);
        in.read_values("%lf,%lf", &a, &b);
      });
      if (c.refusal == nullptr) {
        EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;  // returned
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        continue;
      }
      EXPECT_EQ(outcome.exit_code, 1);
      EXPECT_EQ(outcome.status_word, "-1\n");
      EXPECT_EQ(outcome.shown, utf8(u8"[error] ") + utf8(c.refusal) + "\n");
    }
  }
  // A real where a whole number stands, on a count line.
  write_file("test.cal", "2.5\n");
  const RunOutcome outcome = run_catching_end([] {
    ConditionLineReader in(open_input_file("test.cal"), TITLE);
    int count = 0;
    in.read_values("%d", &count);
  });
  expect_refused(outcome, {utf8(u8"[error] テストファイル (TEST.CAL) の 1 行目の 1 番目の値 2.5 が整数ではありません。")});
}

struct ExactLineCase {
  const char* line;
  int converted;           // what read_values converts of the line
  const char8_t* refusal;  // what read_exact_values shows; null: read
};

// read_values takes a line as it always has (surplus values ignored, a
// missing value left unset); read_exact_values refuses the same line when it
// does not hold exactly the values of its format, naming the file, the line
// and the value, and so does scan_exact_values on the line already read.
// The format ends in "\n", as some condition files' do.
TEST_F(ConditionLineReaderTest, ExactReadRefusesLineNotHoldingTheValuesOfItsFormat) {
  const ExactLineCase cases[] = {
      {"1.5,2.5\n", 2, nullptr},
      {"1.5,2.5  \n", 2, nullptr},
      {"1.5,\n", 1,
       u8"テストファイル (TEST.CAL) の 1 行目の 2 番目の値がありません。\n"
       u8"この行の値は 2 個です。"},
      {"1.5,2.5,3.5\n", 2,
       u8"テストファイル (TEST.CAL) の 1 行目に余分な値 3.5 があります。\n"
       u8"この行の値は 2 個です。"},
      // An empty field after a trailing comma is shown as the comma.
      {"1.5,2.5,\n", 2,
       u8"テストファイル (TEST.CAL) の 1 行目に余分な値 , があります。\n"
       u8"この行の値は 2 個です。"},
  };
  for (const ExactLineCase& c : cases) {
    SCOPED_TRACE(c.line);
    write_file("test.cal", c.line);
    double a = 0.0, b = 0.0;
    {
      ConditionLineReader in(open_input_file("test.cal"), TITLE);
      EXPECT_EQ(in.read_values("%lf,%lf\n", &a, &b), c.converted);
    }
    // Read by read_exact_values, or read first and scanned by
    // scan_exact_values.
    for (const bool line_read_first : {false, true}) {
      SCOPED_TRACE(line_read_first ? "scan_exact_values" : "read_exact_values");
      b = 0.0;
      const RunOutcome outcome = run_catching_end([&] {
        ConditionLineReader in(open_input_file("test.cal"), TITLE);
        if (!line_read_first) {
          in.read_exact_values("%lf,%lf\n", &a, &b);
          return;
        }
        in.read_line();
        in.scan_exact_values("%lf,%lf\n", &a, &b);
      });
      if (c.refusal == nullptr) {
        EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;  // returned
        EXPECT_EQ(b, 2.5);
        continue;
      }
      EXPECT_EQ(outcome.exit_code, 1);
      EXPECT_EQ(outcome.status_word, "-1\n");
      EXPECT_EQ(outcome.shown, utf8(u8"[error] ") + utf8(c.refusal) + "\n");
    }
  }
}

}  // namespace
