#include "model/check_point_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/design_model.h"
#include "tests/model/block_file_text.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

// The numbered values of these files are no soil (φ of several hundred
// degrees): the earth pressure is taken as given resultants, which use no
// soil, so that the reading itself is tested. The soil values a computed
// earth pressure uses have tests of their own.
constexpr int GIVEN_RESULTANTS = 2;

class CheckPointFileTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    g_earth_pressure_source = GIVEN_RESULTANTS;
  }
  static void reset_model() {
    reset_design_model();
    g_earth_pressure_source = GIVEN_RESULTANTS;
  }
};

constexpr int RECORD_LINES = 23;
constexpr int SATURATED_FIRST_LINE = 346;  // 15 records of 23 lines, then two a record
constexpr int FILE_LINES = 375;

// Values on line `line_in_record` of a record: 1 on the single-value lines,
// ten on the block-slot lines, eight on the others.
int values_on_record_line(int line_in_record) {
  switch (line_in_record) {
    case 6:
    case 7: return 10;
    case 9: case 10: case 11: case 12:
    case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23:
      return 8;
    default: return 1;
  }
}

// The whole file with every value numbered by its file line (numbered()),
// three earth-pressure points in every record, and `changed` lines
// replaced.
std::string check_point_file(const std::map<int, std::string>& changed = {},
                             int line_count = FILE_LINES) {
  std::string text;
  for (int line = 1; line <= line_count; ++line) {
    std::string content;
    auto found = changed.find(line);
    if (found != changed.end()) {
      content = found->second;
    } else if (line >= SATURATED_FIRST_LINE) {
      content = numbered_line(line, 8);
    } else {
      int line_in_record = (line - 1) % RECORD_LINES + 1;
      content = line_in_record == 8 ? "3" : numbered_line(line, values_on_record_line(line_in_record));
    }
    text += content + "\n";
  }
  return text;
}

int record_line(int index, int line_in_record) { return RECORD_LINES * index + line_in_record; }

TEST_F(CheckPointFileTest, AllFifteenRecordsAndTheirSaturatedUnitWeights) {
  g_check_point_count = 2;
  write_file("gvrknt.cal", check_point_file());
  EXPECT_EQ(read_check_point_file(), 0);
  for (int i : {0, 1, 14}) {
    SCOPED_TRACE("check point " + std::to_string(i));
    const CheckPoint& point = g_check_points[i];
    EXPECT_EQ(point.x, numbered(record_line(i, 2), 0));
    EXPECT_EQ(point.level, numbered(record_line(i, 3), 0));
    EXPECT_EQ(point.friction, numbered(record_line(i, 4), 0));
    EXPECT_EQ(point.row_count, numbered(record_line(i, 5), 0));
    EXPECT_EQ(point.related_blocks[0], numbered(record_line(i, 6), 0));
    EXPECT_EQ(point.related_blocks[19], numbered(record_line(i, 7), 9));
    EXPECT_EQ(point.pressure_point_count, 3);
    EXPECT_EQ(point.pressure_point_x[0], numbered(record_line(i, 9), 0));
    EXPECT_EQ(point.pressure_point_x[15], numbered(record_line(i, 10), 7));
    EXPECT_EQ(point.pressure_point_level[8], numbered(record_line(i, 12), 0));
    const BackfillSoil& soil = point.soil;
    EXPECT_EQ(soil.beta, numbered(record_line(i, 13), 0));
    EXPECT_EQ(soil.phi[7], numbered(record_line(i, 14), 7));
    EXPECT_EQ(soil.phi[8], numbered(record_line(i, 15), 0));
    EXPECT_EQ(soil.delta[3][0], numbered(record_line(i, 16), 3));
    EXPECT_EQ(soil.delta[15][0], numbered(record_line(i, 17), 7));
    EXPECT_EQ(soil.delta[0][1], numbered(record_line(i, 18), 0));
    EXPECT_EQ(soil.delta[9][1], numbered(record_line(i, 19), 1));
    EXPECT_EQ(soil.unit_weight[2][0], numbered(record_line(i, 20), 2));
    EXPECT_EQ(soil.unit_weight[15][0], numbered(record_line(i, 21), 7));
    EXPECT_EQ(soil.unit_weight[0][1], numbered(record_line(i, 22), 0));
    EXPECT_EQ(soil.unit_weight[15][1], numbered(record_line(i, 23), 7));
    // γsat comes from the two lines of the check point at the end of the
    // file: lines 346 + 2i and 347 + 2i.
    EXPECT_EQ(soil.unit_weight[0][2], numbered(SATURATED_FIRST_LINE + 2 * i, 0));
    EXPECT_EQ(soil.unit_weight[7][2], numbered(SATURATED_FIRST_LINE + 2 * i, 7));
    EXPECT_EQ(soil.unit_weight[8][2], numbered(SATURATED_FIRST_LINE + 2 * i + 1, 0));
    EXPECT_EQ(soil.unit_weight[15][2], numbered(SATURATED_FIRST_LINE + 2 * i + 1, 7));
  }
}

TEST_F(CheckPointFileTest, BlockStandsOnACheckPointOnlyWhenItsFlagIsOne) {
  write_file("gvrknt.cal", check_point_file({{6, "1,1,0,0,0,0,0,0,0,0"},
                                             {7, "0,0,0,0,0,0,0,0,2,-1"}}));
  read_check_point_file();
  const CheckPoint& a = g_check_points[0];
  EXPECT_TRUE(block_stands_on(a, 0));
  EXPECT_TRUE(block_stands_on(a, 1));
  EXPECT_FALSE(block_stands_on(a, 2));
  EXPECT_FALSE(block_stands_on(a, 18));  // flag 2
  EXPECT_FALSE(block_stands_on(a, 19));  // flag -1
}

TEST_F(CheckPointFileTest, LineEndingEarlyLeavesItsLaterTargets) {
  // Line 16: δ of layers 0 and 1 only; δe on line 18 is untouched.
  write_file("gvrknt.cal", check_point_file({{16, "15,15"}}));
  read_check_point_file();
  const BackfillSoil& soil = g_check_points[0].soil;
  EXPECT_EQ(soil.delta[1][0], 15.0);
  EXPECT_EQ(soil.delta[2][0], 0.0);
  EXPECT_EQ(soil.delta[7][0], 0.0);
  EXPECT_EQ(soil.delta[2][1], numbered(18, 2));
}

// A value that is no number of its kind is refused in every record, also in
// one beyond the count and in the saturated unit weights at the end; the
// spare line of a record is read by nobody and taken as it is.
TEST_F(CheckPointFileTest, ValueReadAsAnotherValueIsRefused) {
  g_check_point_count = 1;
  const struct {
    int line;
    const char* content;
    const char8_t* message;
  } cases[] = {
      {16, "15,15,x,1,1,1,1,1", u8" の 16 行目の 3 番目の値 x が数値ではありません。"},
      {record_line(0, 4), "0.6O", u8" の 4 行目の 1 番目の値 0.6O が数値ではありません。"},
      {record_line(0, 8), "3.0", u8" の 8 行目の 1 番目の値 3.0 が整数ではありません。"},
      {record_line(0, 6), "1,1,,0,0,0,0,0,0,0", u8" の 6 行目の 3 番目の値が空欄です。\n後に値 0 が続いています。"},
      {record_line(14, 3), "-3..5", u8" の 325 行目の 1 番目の値 -3..5 が数値ではありません。"},
      {FILE_LINES, "1,2,3,4,5,6,7,8,9x", u8" の 375 行目の 9 番目の値 9x が数値ではありません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    write_file("gvrknt.cal", check_point_file({{c.line, c.content}}));
    expect_refused(run_catching_end([] { read_check_point_file(); }),
                   {utf8(u8"[error] 検討点設定ファイル (GVRKNT.CAL)") + utf8(c.message)});
  }
  reset_design_model();
  write_file("gvrknt.cal", check_point_file({{record_line(0, 1), "spare 1.5x"}}));
  read_check_point_file();
  EXPECT_EQ(g_check_points[0].x, numbered(2, 0));
}

TEST_F(CheckPointFileTest, PressurePointCountIsCheckedInTheCheckPointsInUse) {
  // Check point 2 (index 1) is not in use: its count is read and not used.
  g_check_point_count = 1;
  write_file("gvrknt.cal", check_point_file({{record_line(0, 8), "16"}, {record_line(1, 8), "17"}}));
  EXPECT_EQ(read_check_point_file(), 0);
  EXPECT_EQ(g_check_points[0].pressure_point_count, 16);
  EXPECT_EQ(g_check_points[1].pressure_point_count, 17);

  for (const char* count : {"17", "-1"}) {
    SCOPED_TRACE(count);
    reset_model();
    g_check_point_count = 2;
    write_file("gvrknt.cal", check_point_file({{record_line(1, 8), count}}));
    expect_refused(run_catching_end([] { read_check_point_file(); }),
                   {utf8(u8"検討点設定ファイル (GVRKNT.CAL) の検討点 2 の土圧作用点数 (") + count + ")"});
  }
}

// The friction coefficient μ (line 4 of a record) of a check point in use
// may not be below 0: every sliding factor V·μ/H would be below 0. μ = 0
// stays (F = 0, an honest failure). Nor may its row count (line 5), the
// rows its weight and inertia pages state: below 0 they would state fewer
// lines than they have; 0 and more rows than blocks are read (the pages
// state the count whatever they print), up to 99,999: the line count a page
// states is the rows plus 9, which for 2147483647 rows is no whole number.
// A record beyond the count may hold anything the front end leaves.
TEST_F(CheckPointFileTest, FrictionCoefficientBelowZeroAndRowCountOutOfRangeAreRefusedInTheCheckPointsInUse) {
  const struct {
    const char* label;
    int check_point_count;
    int line;
    const char* content;
    const char8_t* refusal;  // null: the file is read
  } cases[] = {
      {"first check point", 2, record_line(0, 4), "-0.6",
       u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 4 行目の検討点 1 の摩擦係数 μ (-0.6) が 0 未満です。"},
      // Line 23 × 14 + 4 = 326.
      {"last of fifteen", 15, record_line(14, 4), "-0.001",
       u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 326 行目の検討点 15 の摩擦係数 μ (-0.001) が 0 未満です。"},
      {"0", 2, record_line(1, 4), "0", nullptr},
      {"-0", 2, record_line(1, 4), "-0.000", nullptr},
      {"record beyond the count", 2, record_line(2, 4), "-0.6", nullptr},
      {"row count -1", 2, record_line(1, 5), "-1",
       u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 28 行目の検討点 2 の重量表の行数 (-1) が範囲外です。\n"
       u8"範囲は 0～99999 です。"},
      {"row count, the lowest integer", 2, record_line(0, 5), "-2147483648",
       u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 5 行目の検討点 1 の重量表の行数 (-2147483648) が範囲外です。"},
      {"row count 0", 2, record_line(1, 5), "0", nullptr},
      {"more rows than blocks", 2, record_line(1, 5), "25", nullptr},
      {"row count 500", 2, record_line(1, 5), "500", nullptr},
      {"row count at the bound", 2, record_line(1, 5), "99999", nullptr},
      {"row count just beyond the bound", 2, record_line(1, 5), "100000",
       u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 28 行目の検討点 2 の重量表の行数 (100000) が範囲外です。\n"
       u8"範囲は 0～99999 です。"},
      // 9 more lines than the rows would be 2147483656, no int.
      {"row count, the largest integer", 2, record_line(1, 5), "2147483647",
       u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 28 行目の検討点 2 の重量表の行数 (2147483647) が範囲外です。\n"
       u8"範囲は 0～99999 です。"},
      {"row count beyond the check-point count", 2, record_line(2, 5), "-3", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    reset_model();
    g_check_point_count = c.check_point_count;
    write_file("gvrknt.cal", check_point_file({{c.line, c.content}}));
    const RunOutcome outcome = run_catching_end([] { read_check_point_file(); });
    if (c.refusal != nullptr) {
      expect_refused(outcome, {utf8(c.refusal)});
    } else {
      EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;  // the read returned
      EXPECT_EQ(outcome.shown, "");
    }
  }
  EXPECT_EQ(g_check_points[2].row_count, -3);  // read and not used
}

TEST_F(CheckPointFileTest, FileEndingEarlyIsRefused) {
  write_file("gvrknt.cal", check_point_file({}, FILE_LINES - 1));
  expect_refused(run_catching_end([] { read_check_point_file(); }),
                 {utf8(u8"検討点設定ファイル (GVRKNT.CAL) が途中で終わっています。\n375 行目がありません。")});
}

// The file always has 375 lines: a line more (a duplicated line shifts every
// later value) or a line longer than 254 characters (read as two lines) is
// refused, naming the line. Blank lines at the end are allowed.
TEST_F(CheckPointFileTest, FilesReadOutOfStepAreRefused) {
  std::string duplicated = check_point_file();
  const std::string line_2 = numbered_line(2, 1) + "\n";
  duplicated.insert(duplicated.find(line_2), line_2);
  const struct {
    const char* label;
    std::string file;
    const char8_t* message;
  } cases[] = {
      {"line 2 twice", duplicated, u8" の 376 行目は余分な行です。"},
      {"a value after the last line", check_point_file() + "\n1.0\n", u8" の 377 行目は余分な行です。"},
      {"line of 255 characters", check_point_file({{9, std::string(255, '1')}}),
       u8" の 9 行目が長すぎます。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    write_file("gvrknt.cal", c.file);
    expect_refused(run_catching_end([] { read_check_point_file(); }),
                   {utf8(u8"[error] 検討点設定ファイル (GVRKNT.CAL)") + utf8(c.message)});
  }
  reset_design_model();
  write_file("gvrknt.cal", check_point_file() + "\n\t\n");
  read_check_point_file();
  EXPECT_EQ(g_check_points[14].soil.unit_weight[15][2], numbered(FILE_LINES, 7));
}

TEST_F(CheckPointFileTest, LastLineWithoutItsLineEndIsRead) {
  std::string text = check_point_file();
  text.pop_back();
  write_file("gvrknt.cal", text);
  read_check_point_file();
  EXPECT_EQ(g_check_points[14].soil.unit_weight[15][2], numbered(FILE_LINES, 7));
}

TEST_F(CheckPointFileTest, MissingFileNamesTheInstalledFile) {
  expect_refused(run_catching_end([] { read_check_point_file(); }),
                 {utf8(u8"[error] 初期条件設定ファイル (GVRKNT.INR) が見つかりません。\n"
                       u8"インストールが正常に行われていない可能性があります。\n")});
}

TEST_F(CheckPointFileTest, ResetClearsTheCheckPoints) {
  write_file("gvrknt.cal", check_point_file());
  read_check_point_file();
  reset_design_model();
  EXPECT_EQ(g_check_points[14].soil.unit_weight[15][2], 0.0);
  EXPECT_EQ(g_check_points[0].x, 0.0);
}

}  // namespace
