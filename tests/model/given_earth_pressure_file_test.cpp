#include "model/given_earth_pressure_file.h"

#include <gtest/gtest.h>

#include <string>

#include "model/design_model.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

struct RefusalCase {
  int source;
  const char* text;
  const char8_t* item;
};

class GivenEarthPressureFileTest : public DesignModelTest {
 protected:

  void read(int source, const std::string& text) {
    g_earth_pressure_source = source;
    write_file("GVRDAP.CAL", text);
    read_given_earth_pressures();
  }

  // Reads the file of `c`, expecting it refused with the message of `c`.
  static void expect_file_refused(const RefusalCase& c) {
    SCOPED_TRACE(c.text);
    g_earth_pressure_source = c.source;
    write_file("GVRDAP.CAL", c.text);
    expect_refused(run_catching_end([] { read_given_earth_pressures(); }),
                   {utf8(u8"[error] 土圧入力ファイル (GVRDAP.CAL)") + utf8(c.item)});
  }
};

TEST_F(GivenEarthPressureFileTest, IntensitiesPerSegmentOfEachCheckPoint) {
  // Case 0, two check points: a with three levels (two segments), b with
  // two levels (one segment).
  read(1,
       "given intensities\n"
       "0\n2\n"
       "3\n3.0,1.0,0.0,5.5\n1.0,-2.0,5.5,12.25\n"
       "2\n3.0,-2.0,1.5,20.0\n");
  const EarthPressureInput& a = g_dap_store[0][0];
  EXPECT_EQ(a.level[0][0], 3.0);
  EXPECT_EQ(a.level[0][1], 1.0);
  EXPECT_EQ(a.intensity[0][0], 0.0);
  EXPECT_EQ(a.intensity[0][1], 5.5);
  EXPECT_EQ(a.level[1][0], 1.0);
  EXPECT_EQ(a.level[1][1], -2.0);
  EXPECT_EQ(a.intensity[1][0], 5.5);
  EXPECT_EQ(a.intensity[1][1], 12.25);
  EXPECT_EQ(a.intensity[2][0], 0.0);
  const EarthPressureInput& b = g_dap_store[0][1];
  EXPECT_EQ(b.level[0][1], -2.0);
  EXPECT_EQ(b.intensity[0][0], 1.5);
  EXPECT_EQ(b.intensity[0][1], 20.0);
  EXPECT_EQ(b.level[1][0], 0.0);
}

TEST_F(GivenEarthPressureFileTest, ResultantsAreGivenVerticalFirstAndStoredHorizontalFirst) {
  read(2, "given resultants\n1\n1\n10.0,25.0,3.0,40.0\n");
  const double* resultant = g_dap_store[1][0].resultant;
  EXPECT_EQ(resultant[RESULTANT_HORIZONTAL], 25.0);
  EXPECT_EQ(resultant[RESULTANT_VERTICAL], 10.0);
  EXPECT_EQ(resultant[RESULTANT_HORIZONTAL_MOMENT], 40.0);
  EXPECT_EQ(resultant[RESULTANT_VERTICAL_MOMENT], 3.0);
  EXPECT_EQ(resultant[0], 25.0);
  EXPECT_EQ(resultant[1], 10.0);
  EXPECT_EQ(resultant[2], 40.0);
  EXPECT_EQ(resultant[3], 3.0);
}

TEST_F(GivenEarthPressureFileTest, CaseBlocksComeInAnyOrder) {
  read(2,
       "title\n"
       "6\n1\n1,2,3,4\n"
       "3\n2\n5,6,7,8\n9,10,11,12\n"
       "0\n1\n13,14,15,16\n");
  EXPECT_EQ(g_dap_store[6][0].resultant[RESULTANT_VERTICAL], 1.0);
  EXPECT_EQ(g_dap_store[3][0].resultant[RESULTANT_HORIZONTAL], 6.0);
  EXPECT_EQ(g_dap_store[3][1].resultant[RESULTANT_HORIZONTAL_MOMENT], 12.0);
  EXPECT_EQ(g_dap_store[3][1].resultant[RESULTANT_VERTICAL_MOMENT], 11.0);
  EXPECT_EQ(g_dap_store[0][0].resultant[RESULTANT_VERTICAL], 13.0);
  // A case without a block keeps zero resultants.
  EXPECT_EQ(g_dap_store[1][0].resultant[RESULTANT_HORIZONTAL], 0.0);
}

TEST_F(GivenEarthPressureFileTest, OnlyTheIntensitiesAreClearedFirst) {
  g_dap_store[5][15].intensity[15][1] = 9.0;
  g_dap_store[5][15].level[15][1] = 8.0;
  g_dap_store[5][15].resultant[3] = 7.0;
  // Also when no file is read.
  read(0, "");
  EXPECT_EQ(g_dap_store[5][15].intensity[15][1], 0.0);
  EXPECT_EQ(g_dap_store[5][15].level[15][1], 8.0);
  EXPECT_EQ(g_dap_store[5][15].resultant[3], 7.0);

  g_dap_store[2][0].intensity[0][0] = 9.0;
  read(2, "title\n2\n1\n1,2,3,4\n");
  EXPECT_EQ(g_dap_store[2][0].intensity[0][0], 0.0);
  EXPECT_EQ(g_dap_store[5][15].level[15][1], 8.0);
}

TEST_F(GivenEarthPressureFileTest, OneLevelReadsNoSegmentLine) {
  read(1, "title\n4\n2\n1\n2\n2.0,0.0,1.0,9.0\n");
  EXPECT_EQ(g_dap_store[4][0].intensity[0][1], 0.0);
  EXPECT_EQ(g_dap_store[4][1].intensity[0][1], 9.0);
}

TEST_F(GivenEarthPressureFileTest, OnlyTheCaseLineTestsTheEndOfTheFile) {
  // An empty file after the title line leaves everything zero.
  read(1, "title\n");
  EXPECT_EQ(g_dap_store[0][0].level[0][0], 0.0);
  // The last point line without its line end is still read.
  read(2, "title\n1\n1\n1,2,3,4");
  EXPECT_EQ(g_dap_store[1][0].resultant[RESULTANT_VERTICAL_MOMENT], 3.0);
  // A case line without its line end ends the blocks.
  read(2, "title\n2\n1\n1,2,3,4\n5");
  EXPECT_EQ(g_dap_store[2][0].resultant[RESULTANT_VERTICAL], 1.0);
  EXPECT_EQ(g_dap_store[5][0].resultant[RESULTANT_VERTICAL], 0.0);
  // Blank lines at the end are no block.
  read(2, "title\n3\n1\n5,6,7,8\n\n \r\n");
  EXPECT_EQ(g_dap_store[3][0].resultant[RESULTANT_VERTICAL], 5.0);
}

// The given pressures are the earth pressure of the run: a block must be
// complete and its counts (case, check points, levels) must be numbers, or
// the file is refused with the line and the value named. An empty file or one of random bytes
// gives no pressures at all, so it is refused too.
TEST_F(GivenEarthPressureFileTest, IncompleteBlocksAndCountsThatDoNotConvertAreRefused) {
  const RefusalCase cases[] = {
      {1, "", u8" が途中で終わっています。\n1 行目がありません。"},
      // Case 7, two points; a has three levels but only one segment line.
      {1, "title\n7\n2\n3\n1,0,2,4\n", u8" が途中で終わっています。\n6 行目がありません。"},
      {2, "title\n1\n", u8" が途中で終わっています。\n3 行目がありません。"},
      {2, "title\n1\n2\n1,2,3,4\n", u8" が途中で終わっています。\n5 行目がありません。"},
      {2, "title\nabc\n1\n1,2,3,4\n", u8" の 2 行目の 1 番目の値 abc が数値ではありません。"},
      {2, "title\n1\nabc\n", u8" の 3 行目の 1 番目の値 abc が数値ではありません。"},
      {1, "title\n0\n1\nabc\n", u8" の 4 行目の 1 番目の値 abc が数値ではありません。"},
      // A blank line inside the file is a case line without its value.
      {2, "title\n\n1\n1\n1,2,3,4\n",
       u8" の 2 行目の 1 番目の値がありません。\nこの行の値は 1 個です。"},
      {1, "\x01\x02\xff\xfe\n\x13\x37\x80\n", u8" の 2 行目の 1 番目の値 "},
  };
  for (const RefusalCase& c : cases) expect_file_refused(c);
}

// Each count tells how many lines follow, so a line of the wrong kind in its
// place (a line left out or doubled, a count written as a real) would read
// every later line out of step: a count line holds one whole number and
// nothing else, a segment or resultant line its four numbers and nothing
// else. Each damaged file below was read to the end without these rules.
TEST_F(GivenEarthPressureFileTest, LinesThatDoNotHoldTheirLayoutAreRefused) {
  const RefusalCase cases[] = {
      // Case 1, two points of two levels each, the segment line of a (line 5,
      // "3.0,1.0,0.0,5.5") left out: b's level count "2" comes where a's
      // segment belongs; "%lf" takes the 2, then the line ends where the
      // comma before the second value belongs. Read on, b's segment
      // "1.0,-2.0,0.0,9.0" would give b one level ("%d" stops at the point).
      {1, "title\n1\n2\n2\n2\n1.0,-2.0,0.0,9.0\n",
       u8" の 5 行目の 2 番目の値がありません。\nこの行の値は 4 個です。"},
      // A segment line doubled (line 5): the second copy comes where b's
      // level count belongs; "%d" takes the 3 of "3.0" and stops at the point.
      {1, "title\n1\n2\n2\n3.0,1.0,0.0,5.5\n3.0,1.0,0.0,5.5\n2\n1.0,-2.0,0.0,9.0\n",
       u8" の 6 行目の 1 番目の値 3.0 が整数ではありません。"},
      // Counts written as reals: "%d" would take 2, 1 and 0.
      {1, "title\n0\n1\n2.0\n3.0,1.0,0.0,5.5\n",
       u8" の 4 行目の 1 番目の値 2.0 が整数ではありません。"},
      {2, "title\n3\n1.5\n1,2,3,4\n", u8" の 3 行目の 1 番目の値 1.5 が整数ではありません。"},
      {2, "title\n0.9\n1\n1,2,3,4\n", u8" の 2 行目の 1 番目の値 0.9 が整数ではありません。"},
      // A segment line and a resultant line with three values.
      {1, "title\n0\n1\n2\n3.0,1.0,0.0\n",
       u8" の 5 行目の 4 番目の値がありません。\nこの行の値は 4 個です。"},
      {2, "title\n6\n2\n1,2,3,4\n5,6,7\n",
       u8" の 5 行目の 4 番目の値がありません。\nこの行の値は 4 個です。"},
      // A value in the middle that is not a number.
      {1, "title\n0\n1\n2\n3.0,abc,0.0,5.5\n",
       u8" の 5 行目の 2 番目の値 abc が数値ではありません。"},
      // A count line and a segment line with a surplus value.
      {1, "title\n0\n1\n2,5\n3.0,1.0,0.0,5.5\n",
       u8" の 4 行目に余分な値 5 があります。\nこの行の値は 1 個です。"},
      {1, "title\n5\n1\n2\n3.0,1.0,0.0,5.5,99\n",
       u8" の 5 行目に余分な値 99 があります。\nこの行の値は 4 個です。"},
  };
  for (const RefusalCase& c : cases) expect_file_refused(c);
}

// Blanks around a count or a row are read as on every data line.
TEST_F(GivenEarthPressureFileTest, BlanksAroundCountsAndRowsAreRead) {
  read(1, "title\n 5\n1 \r\n\t2\t\n3.0,1.0,0.0,5.5 \n");
  EXPECT_EQ(g_dap_store[5][0].level[0][1], 1.0);
  EXPECT_EQ(g_dap_store[5][0].intensity[0][1], 5.5);
  EXPECT_EQ(g_dap_store[5][0].level[1][0], 0.0);
}

TEST_F(GivenEarthPressureFileTest, LargestIndicesAndCountsAreAccepted) {
  std::string text = "title\n7\n16\n17\n";
  for (int k = 0; k < 16; ++k) text += "1," + std::to_string(-k) + ",2," + std::to_string(k) + "\n";
  for (int point = 1; point < 16; ++point) text += "1\n";
  read(1, text);
  EXPECT_EQ(g_dap_store[7][0].intensity[15][1], 15.0);
  EXPECT_EQ(g_dap_store[7][0].level[15][1], -15.0);
}

TEST_F(GivenEarthPressureFileTest, IndicesAndCountsBeyondTheStoreAreRefused) {
  const RefusalCase cases[] = {
      {2, "title\n8\n1\n1,2,3,4\n", u8" のケース番号 (8) が範囲外です。"},
      {1, "title\n-1\n1\n1\n", u8" のケース番号 (-1) が範囲外です。"},
      {2, "title\n3\n17\n", u8" のケース 3 の検討点数 (17) が範囲外です。"},
      {1, "title\n0\n1\n18\n", u8" のケース 0 の 1 番目の検討点の土圧強度の点数 (18) が範囲外です。"},
      {1, "title\n5\n2\n1\n0\n", u8" のケース 5 の 2 番目の検討点の土圧強度の点数 (0) が範囲外です。"},
  };
  for (const RefusalCase& c : cases) expect_file_refused(c);
}

// Earth pressure pushes the wall from the top of the backfill down: a
// segment whose bottom lies above its top (by 0.0001, the tolerance of the
// earth-pressure levels, or more) holds nothing where it was meant to
// press, and an intensity or a horizontal force below 0 pulls the wall.
// Each turned a failing check into a passing one; refused in a case the run
// computes (here H.W.L. seismic, case 3) at a check point in use (a to c).
TEST_F(GivenEarthPressureFileTest, PressuresNoBackfillExertsAreRefusedInComputedCases) {
  const RefusalCase cases[] = {
      {1, "title\n3\n1\n2\n-2.500,8.500,29.82,51.06\n",
       u8" の 5 行目のケース 3 の 1 番目の検討点の 1 番目の区間の下端の標高 (8.500) が"
       u8"上端の標高 (-2.500) より高くなっています。\n区間は上端、下端の順に入力します。"},
      // 0.0001 - 0.0 reaches the tolerance.
      {1, "title\n3\n1\n2\n0.0,0.0001,1.0,2.0\n",
       u8" の 5 行目のケース 3 の 1 番目の検討点の 1 番目の区間の下端の標高 (0.0001) が"
       u8"上端の標高 (0.0) より高くなっています。"},
      // The second segment of check point c (after a and b of one level).
      {1, "title\n3\n3\n1\n1\n3\n3.0,1.0,0.0,5.5\n1.0,2.0,5.5,12.25\n",
       u8" の 8 行目のケース 3 の 3 番目の検討点の 2 番目の区間の下端の標高 (2.0) が"
       u8"上端の標高 (1.0) より高くなっています。"},
      {1, "title\n3\n1\n2\n-2.500,-8.500,-29.82,-51.06\n",
       u8" の 5 行目のケース 3 の 1 番目の検討点の 1 番目の区間の上端の土圧強度 (-29.82) が"
       u8" 0 未満です。"},
      {1, "title\n3\n1\n2\n3.0,1.0,0.0,-0.001\n",
       u8" の 5 行目のケース 3 の 1 番目の検討点の 1 番目の区間の下端の土圧強度 (-0.001) が"
       u8" 0 未満です。"},
      // The file gives the vertical force first, the horizontal force second.
      {2, "title\n3\n2\n9.000,33.590,63.003,31.841\n36.992,-138.055,258.942,277.986\n",
       u8" の 5 行目のケース 3 の 2 番目の検討点の土圧水平力 (-138.055) が 0 未満です。"},
  };
  for (const RefusalCase& c : cases) {
    reset_design_model();
    g_check_point_count = 3;
    g_case_flags[1][1] = 1;
    expect_file_refused(c);
  }
}

// What any backfill can exert stays: a segment without thickness, a rise
// below the tolerance, intensities and a horizontal force of 0 (a check
// point above the backfill), a vertical force and its moment below 0 (a
// wall friction of either sign), a moment of the horizontal force of 0.
TEST_F(GivenEarthPressureFileTest, PressuresAnyBackfillCanExertAreRead) {
  const struct {
    int source;
    const char* line;
  } cases[] = {
      {1, "3.0,3.0,5.0,5.0"},
      {1, "3.0,3.00005,1.0,2.0"},
      {1, "3.0,1.0,0.0,-0.0"},
      {2, "-36.992,0.000,-258.942,0.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    reset_design_model();
    g_check_point_count = 3;
    g_case_flags[1][1] = 1;
    g_earth_pressure_source = c.source;
    const std::string level_count = c.source == 1 ? "2\n" : "";
    write_file("GVRDAP.CAL", "title\n3\n1\n" + level_count + c.line + "\n");
    const RunOutcome outcome = run_catching_end([] { read_given_earth_pressures(); });
    EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;
  }
  EXPECT_EQ(g_dap_store[3][0].resultant[RESULTANT_VERTICAL], -36.992);
}

// Check points a to c in use, each with the earth-pressure column of
// "gvrknt.cal" running from 3.0 down to 0.0, and the H.W.L. seismic case
// (3) computed.
void use_check_points_with_columns() {
  reset_design_model();
  g_check_point_count = 3;
  g_case_flags[1][1] = 1;
  for (int i = 0; i < 3; ++i) {
    CheckPoint& point = g_check_points[i];
    point.pressure_point_count = 2;
    point.pressure_point_level[0] = 3.0;
    point.pressure_point_level[1] = 0.0;
  }
}

// Given pressures that contradict themselves, each of which turned a
// failing check into a passing one: segments of a check point that overlap
// or leave a gap (the placement by level took the first segment over the
// overlap and 0 in the gap), segments that leave the top or the bottom of
// the check point's column uncovered (an end no segment holds pressed with
// 0), a second block of a computed case (it replaced the first and left its
// own case without earth pressure), a moment of the horizontal force below
// 0 about the check point's level (the earth pressure acts above it).
TEST_F(GivenEarthPressureFileTest, PressuresThatContradictThemselvesAreRefused) {
  const RefusalCase cases[] = {
      // An overlap: the first segment typed down to -0.6 instead of 0.6.
      {1, "title\n3\n1\n3\n3.0,-0.6,4.0,20.0\n0.6,0.0,26.0,42.0\n",
       u8" の 6 行目のケース 3 の 1 番目の検討点の 2 番目の区間の上端の標高 (0.6) が 5 行目の "
       u8"1 番目の区間の下端の標高 (-0.6) と一致しません。\n"
       u8"区間は前の区間の下端から続けて入力します。"},
      // A gap of 0.0001 - 0.0, the tolerance, at check point b (a has one level).
      {1, "title\n3\n2\n1\n3\n3.0,0.0001,4.0,20.0\n0.0,0.0,20.0,20.0\n",
       u8" の 7 行目のケース 3 の 2 番目の検討点の 2 番目の区間の上端の標高 (0.0) が 6 行目の "
       u8"1 番目の区間の下端の標高 (0.0001) と一致しません。"},
      // The first top 2.0 below the column's top 3.0; then 3.0 - 2.9999
      // (1.00000000000211e-4 in binary), just above the tolerance.
      {1, "title\n3\n1\n2\n2.0,0.0,1.0,2.0\n",
       u8" の 5 行目のケース 3 の 1 番目の検討点の 1 番目の区間の上端の標高 (2.0) が"
       u8"検討点設定ファイル (GVRKNT.CAL) の検討点 1 の土圧作用点 1 の標高 (3) より"
       u8"低くなっています。\n区間は土圧作用点の最上点から最下点までを覆うように入力します。"},
      {1, "title\n3\n1\n2\n2.9999,0.0,1.0,2.0\n",
       u8" の 5 行目のケース 3 の 1 番目の検討点の 1 番目の区間の上端の標高 (2.9999) が"
       u8"検討点設定ファイル (GVRKNT.CAL) の検討点 1 の土圧作用点 1 の標高 (3) より"
       u8"低くなっています。"},
      // The last bottom above the column's bottom 0.0: by 1.5, and by
      // 0.0001 - 0.0, the tolerance, on the second segment of check point c.
      {1, "title\n3\n3\n1\n1\n2\n3.0,1.5,1.0,2.0\n",
       u8" の 7 行目のケース 3 の 3 番目の検討点の 1 番目の区間の下端の標高 (1.5) が"
       u8"検討点設定ファイル (GVRKNT.CAL) の検討点 3 の土圧作用点 2 の標高 (0) より"
       u8"高くなっています。\n区間は土圧作用点の最上点から最下点までを覆うように入力します。"},
      {1, "title\n3\n3\n1\n1\n3\n3.0,1.0,1.0,2.0\n1.0,0.0001,2.0,3.0\n",
       u8" の 8 行目のケース 3 の 3 番目の検討点の 2 番目の区間の下端の標高 (0.0001) が"
       u8"検討点設定ファイル (GVRKNT.CAL) の検討点 3 の土圧作用点 2 の標高 (0) より"
       u8"高くなっています。"},
      // Case 3 given twice, also with a block of another case between.
      {1, "title\n3\n1\n2\n3.0,0.0,1.0,2.0\n3\n1\n2\n3.0,0.0,1.0,2.0\n",
       u8" の 6 行目のケース番号 (3) は 2 行目のケース番号と同じです。\n"
       u8"ケースごとに 1 つだけ入力します。"},
      {2, "title\n3\n1\n1,2,3,4\n0\n1\n1,2,3,4\n 3\n0\n",
       u8" の 8 行目のケース番号 (3) は 2 行目のケース番号と同じです。"},
      // The file gives the moment of the horizontal force last.
      {2, "title\n3\n2\n9.000,33.590,63.003,31.841\n36.992,138.055,258.942,-277.986\n",
       u8" の 5 行目のケース 3 の 2 番目の検討点の土圧水平力のモーメント (-277.986) が"
       u8" 0 未満です。"},
      {2, "title\n3\n1\n1,2,3,-0.001\n",
       u8" の 4 行目のケース 3 の 1 番目の検討点の土圧水平力のモーメント (-0.001) が 0 未満です。"},
  };
  for (const RefusalCase& c : cases) {
    use_check_points_with_columns();
    expect_file_refused(c);
  }
}

// What agrees with itself stays: segments that meet within the tolerance,
// a segment without thickness between segments that meet, segments that
// reach beyond the column or meet its ends within the tolerance, a check
// point given no segment (it keeps zeros), blocks of computed cases in any
// order and a case the run does not compute given twice (the second block
// is read over the first, as before), a vertical force and its moment
// below 0 with a moment of the horizontal force of 0.
TEST_F(GivenEarthPressureFileTest, PressuresThatAgreeWithThemselvesAreRead) {
  // Each file is read; the value named is what the store then holds.
  const struct {
    const char* label;
    int source;
    const char* text;
    int case_index;
    int point;
    int segment;  // the bottom intensity of this segment; -1: the vertical force
    double held;
  } cases[] = {
      // 1.00005 - 1.0 = 0.00005 and 0.00005 - 0.0: below the tolerance.
      {"segments meeting within 0.0001", 1,
       "title\n3\n1\n3\n3.0,1.0,0.0,5.0\n1.00005,0.00005,5.0,9.0\n", 3, 0, 1, 9.0},
      {"segment without thickness", 1,
       "title\n3\n1\n4\n3.0,1.0,0.0,5.0\n1.0,1.0,5.0,7.0\n1.0,0.0,7.0,9.0\n", 3, 0, 2, 9.0},
      {"segments beyond the column", 1,
       "title\n3\n1\n3\n5.0,1.0,0.0,5.0\n1.0,-4.0,5.0,9.0\n", 3, 0, 1, 9.0},
      {"column ends within 0.0001", 1, "title\n3\n1\n2\n2.99995,0.00005,0.0,9.0\n", 3, 0,
       0, 9.0},
      // a and b given no segment keep zeros; c is read.
      {"no segment at a and b", 1, "title\n3\n3\n1\n1\n2\n3.0,0.0,0.0,9.0\n", 3, 2, 0, 9.0},
      {"computed cases in any order", 1,
       "title\n3\n1\n2\n3.0,0.0,0.0,9.0\n1\n1\n2\n3.0,0.0,2.0,2.0\n0\n0\n", 1, 0, 0,
       2.0},
      // Case 2 is not computed: its second block is read over the first.
      {"case 2, not computed, given twice", 1,
       "title\n2\n1\n2\n3.0,1.0,-1.0,-1.0\n3\n1\n2\n3.0,0.0,0.0,9.0\n"
       "2\n1\n2\n3.0,0.0,1.0,1.0\n",
       2, 0, 0, 1.0},
      {"vertical force and its moment below 0", 2,
       "title\n3\n1\n-36.992,0.000,-258.942,0.000\n", 3, 0, -1, -36.992},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    use_check_points_with_columns();
    g_case_flags[0][1] = 1;  // L.W.L. seismic (case 1) too
    g_earth_pressure_source = c.source;
    write_file("GVRDAP.CAL", c.text);
    const RunOutcome outcome = run_catching_end([] { read_given_earth_pressures(); });
    EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;
    const EarthPressureInput& record = g_dap_store[c.case_index][c.point];
    EXPECT_EQ(c.segment < 0 ? record.resultant[RESULTANT_VERTICAL] : record.intensity[c.segment][1],
              c.held);
  }
  EXPECT_EQ(g_dap_store[3][0].resultant[RESULTANT_HORIZONTAL_MOMENT], 0.0);
}

// Edges the fixture's columns from 3.0 to 0.0 cannot show. A column from 0.0
// down to -3.0: its top minus the first top, 0.0 - (-0.0001), is 0.0001
// exactly in binary (below 3.0 no difference of exactly 0.0001 exists).
// A column of three points 3.0, 1.0, 0.0: the last bottom 0.5 lies below
// the second point but above the lowest.
TEST_F(GivenEarthPressureFileTest, SegmentsLeavingTheColumnByTheToleranceAreRefused) {
  const struct {
    int point_count;
    double column[3];
    RefusalCase refusal;
  } cases[] = {
      {2, {0.0, -3.0},
       {1, "title\n3\n1\n2\n-0.0001,-3.0,1.0,2.0\n",
        u8" の 5 行目のケース 3 の 1 番目の検討点の 1 番目の区間の上端の標高 (-0.0001) が"
        u8"検討点設定ファイル (GVRKNT.CAL) の検討点 1 の土圧作用点 1 の標高 (0) より"
        u8"低くなっています。"}},
      {3, {3.0, 1.0, 0.0},
       {1, "title\n3\n1\n2\n3.0,0.5,1.0,2.0\n",
        u8" の 5 行目のケース 3 の 1 番目の検討点の 1 番目の区間の下端の標高 (0.5) が"
        u8"検討点設定ファイル (GVRKNT.CAL) の検討点 1 の土圧作用点 3 の標高 (0) より"
        u8"高くなっています。"}},
  };
  for (const auto& c : cases) {
    use_check_points_with_columns();
    CheckPoint& a = g_check_points[0];
    a.pressure_point_count = c.point_count;
    for (int p = 0; p < c.point_count; ++p) a.pressure_point_level[p] = c.column[p];
    expect_file_refused(c.refusal);
  }
}

// A check point of one earth-pressure point has no layer to press on: its
// segments are read wherever they lie (here 2.0 to 1.0, below its point 3.0).
TEST_F(GivenEarthPressureFileTest, SegmentsOfAColumnOfOnePointAreRead) {
  use_check_points_with_columns();
  g_check_points[0].pressure_point_count = 1;
  g_earth_pressure_source = 1;
  write_file("GVRDAP.CAL", "title\n3\n1\n2\n2.0,1.0,0.0,9.0\n");
  const RunOutcome outcome = run_catching_end([] { read_given_earth_pressures(); });
  EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;
  EXPECT_EQ(g_dap_store[3][0].intensity[0][1], 9.0);
}

// A sweep from L.W.L. 0.0 to H.W.L. 1.0 by 0.5, with no case flag set.
void start_tide_sweep() {
  g_sweep_enabled = 1;
  g_sweep_step = 0.5;
  g_lwl = 0.0;
  g_hwl = 1.0;
}

// The values of a case the run does not compute, or of a check point not in
// use, are read and never used: they are not checked. The tide sweep
// computes cases 0 and 1 at each of its levels; the wave-recession pass
// computes design tides 0 to 2 (cases 4 to 6), never tide 3 (case 7).
TEST_F(GivenEarthPressureFileTest, PressuresOfCasesAndCheckPointsNotComputedAreNotChecked) {
  const struct {
    const char* label;
    void (*set_cases)();
    int case_index;
    bool refused;
    int check_points_in_use = 2;
  } cases[] = {
      {"check point b not in use", [] { g_case_flags[1][1] = 1; }, 3, false, 1},
      {"H.W.L. seismic only: case 2", [] { g_case_flags[1][1] = 1; }, 2, false},
      {"H.W.L. seismic only: case 3", [] { g_case_flags[1][1] = 1; }, 3, true},
      {"L.W.L. ordinary: case 0", [] { g_case_flags[0][0] = 1; }, 0, true},
      {"flag 2 computes nothing", [] { g_case_flags[0][1] = 2; }, 1, false},
      {"tide sweep: case 1", start_tide_sweep, 1, true},
      {"tide sweep: case 2", start_tide_sweep, 2, false},
      {"recession tide 0: case 4",
       [] {
         g_recession_conditions.enabled = 1;
         g_recession_conditions.tide_enabled[0] = 1;
       },
       4, true},
      {"recession tide 0 with the pass off: case 4",
       [] { g_recession_conditions.tide_enabled[0] = 1; }, 4, false},
      {"recession tide 3: case 7",
       [] {
         g_recession_conditions.enabled = 1;
         g_recession_conditions.tide_enabled[3] = 1;
       },
       7, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    g_check_point_count = c.check_points_in_use;
    c.set_cases();
    // Check point b with a horizontal force below 0.
    const std::string file = "title\n" + std::to_string(c.case_index) +
                             "\n2\n1.0,0.0,3.0,4.0\n1.0,-2.0,3.0,4.0\n";
    g_earth_pressure_source = 2;
    write_file("GVRDAP.CAL", file);
    const RunOutcome outcome = run_catching_end([] { read_given_earth_pressures(); });
    if (c.refused) {
      expect_refused(outcome, {utf8(u8"の 5 行目のケース ") + std::to_string(c.case_index) +
                               utf8(u8" の 2 番目の検討点の土圧水平力 (-2.0) が 0 未満です。")});
    } else {
      EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;
      EXPECT_EQ(g_dap_store[c.case_index][1].resultant[RESULTANT_HORIZONTAL], -2.0);
    }
  }
}

TEST_F(GivenEarthPressureFileTest, MissingFileIsRefusedWhenTheSourceAsksForIt) {
  for (int source : {1, 2}) {
    g_earth_pressure_source = source;
    expect_refused(run_catching_end([] { read_given_earth_pressures(); }),
                   {utf8(u8"[error] 土圧入力ファイル (GVRDAP.CAL) が見つかりません。\n")});
  }
  // Computed earth pressures need no file.
  g_earth_pressure_source = 0;
  RunOutcome computed = run_catching_end([] { read_given_earth_pressures(); });
  EXPECT_EQ(computed.exit_code, -100);
  EXPECT_EQ(computed.shown, "");
}

}  // namespace
