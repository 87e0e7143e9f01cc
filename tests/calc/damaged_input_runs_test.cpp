#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/main_entry.h"
#include "model/design_model.h"
#include "platform/local_clock.h"
#include "platform/process_exit.h"
#include "tests/support/refused_design_files_run.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/support/scratch_directory.h"

// Damaged copies of the example data sets, run through the main
// calculator's entry as the front end starts it: every damage that would
// reach undefined behaviour, take time and memory without bound or be read
// out of step ends with an "error" box that names the file (or the pitch),
// status -1 and exit code 1; harmless variations still run to status 0.

namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

constexpr const char* CAISSON = "caisson_quay_wall";
constexpr const char* GIVEN_INTENSITIES = "all_block_kinds/given_intensities";
constexpr const char* GIVEN_RESULTANTS = "all_block_kinds/given_resultants";
constexpr const char* CLAY_AND_SCP = "clay_and_scp_ground";

// The lines of a data file of the scratch directory (CR LF line ends).
Lines lines_of(const std::string& name) {
  const std::string text = read_file(name);
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

void write_lines(const std::string& name, const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  write_file(name, text);
}

// Damages: each rewrites one file of the data set.
using Damage = std::function<void()>;

Damage replace_line(const char* name, int number, std::string content) {
  return [=] {
    Lines lines = lines_of(name);
    lines.at(number - 1) = content;
    write_lines(name, lines);
  };
}

Damage delete_line(const char* name, int number) {
  return [=] {
    Lines lines = lines_of(name);
    lines.erase(lines.begin() + (number - 1));
    write_lines(name, lines);
  };
}

Damage duplicate_line(const char* name, int number) {
  return [=] {
    Lines lines = lines_of(name);
    lines.insert(lines.begin() + (number - 1), lines.at(number - 1));
    write_lines(name, lines);
  };
}

Damage keep_lines(const char* name, int count) {
  return [=] {
    Lines lines = lines_of(name);
    lines.resize(count);
    write_lines(name, lines);
  };
}

Damage append_text(const char* name, std::string text) {
  return [=] { write_file(name, read_file(name) + text); };
}

Damage replace_file(const char* name, std::string text) {
  return [=] { write_file(name, text); };
}

class DamagedInputRunTest : public ScratchDirectoryTest {
 protected:
  void TearDown() override {
    release_local_date_time();
    ScratchDirectoryTest::TearDown();
  }

  // Copies the data set into a clean scratch directory, damages it and runs
  // the main calculator as its `main` does, with an older "0" in "mode.flg".
  RunOutcome run_damaged(const char* data_set, const Damage& damage) {
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
      fs::remove_all(entry.path());
    copy_data_set(examples_folder() / data_set);
    damage();
    reset_design_model();
    fix_local_date_time({2026, 12, 16, 9, 30, 0});
    write_file("mode.flg", "0\n");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    RunOutcome outcome{run_program(run_main_calculator), "", ""};
    testing::internal::GetCapturedStdout();
    outcome.shown = testing::internal::GetCapturedStderr();
    outcome.status_word = read_file("mode.flg");
    return outcome;
  }
};

struct RefusedRun {
  const char* label;
  const char* data_set;
  Damage damage;
  const char8_t* message;  // the start of the "error" box
};

// The caisson example: "gvrjkn.cal" of 329 lines (no embankment layer:
// section 3 runs from line 180 to 329), H.W.L. 1.80 and L.W.L. 0.00 on
// line 8, the recession tide levels on line 127, the sweep on line 226.
// The given-intensities example: "GVRDAP.CAL" with case 2 on line 2, three
// check points on line 3, three levels of the first on line 4.
TEST_F(DamagedInputRunTest, DamageThatWouldBeReadWrongIsRefused) {
  const std::string numeric_300 = "0.0" + std::string(297, '0');
  const RefusedRun cases[] = {
      // Reals beyond 1e6: an infinite quotient in the rounding otherwise.
      {"backfill beta 1e308", CAISSON, replace_line("gvrjkn.cal", 31, "1e308"),
       u8"条件設定ファイル (GVRJKN.CAL) の 31 行目の値 1e308 が範囲外です。"},
      {"H.W.L. 1e308", CAISSON, replace_line("gvrjkn.cal", 8, "1e308,0.00,0.60,0.0,0.0,0.0,0.0,0.0"),
       u8"条件設定ファイル (GVRJKN.CAL) の 8 行目の値 1e308 が範囲外です。"},
      {"recession tide level 1e308", CAISSON, replace_line("gvrjkn.cal", 127, "1e308,0.00,0.0,0.0"),
       u8"条件設定ファイル (GVRJKN.CAL) の 127 行目の値 1e308 が範囲外です。"},
      // 2^32 + 1: its low 32 bits (1) would pass the range check.
      {"check-point count 4294967297", CAISSON, replace_line("gvrjkn.cal", 20, "4294967297"),
       u8"条件設定ファイル (GVRJKN.CAL) の 20 行目の値 4294967297 が範囲外です。"},
      {"seismic switch -2147483648", CAISSON, replace_line("gvrjkn.cal", 7, "-2147483648"),
       u8"条件設定ファイル (GVRJKN.CAL) の地震時の検討スイッチ (-2147483648) が範囲外です。"},
      {"seismic switch 3", CAISSON, replace_line("gvrjkn.cal", 7, "3"),
       u8"条件設定ファイル (GVRJKN.CAL) の地震時の検討スイッチ (3) が範囲外です。"},
      // 1.8 / 0.00001 = 180000 steps: 180,001 levels.
      {"sweep pitch 0.00001", CAISSON, replace_line("gvrjkn.cal", 226, "1,0.00001"),
       u8"連続計算(L.W.L.～H.W.L.)のピッチ 0.00001 m が小さすぎます。\n"
       u8"検討する潮位が 10000 を超えます。"},
      // Line 7 is the origin x of the first block.
      {"numeric line of 300 bytes", CAISSON, replace_line("gvrblk.cal", 7, numeric_300),
       u8"ブロック設定ファイル (GVRBLK.CAL) の 7 行目が長すぎます。"},
      // Every later line one early: the first x values of the dimension
      // points (line 104, "0.0,4.0,...") come where their two counts belong.
      {"fixed-part line deleted", CAISSON, delete_line("gvrjkn.cal", 100),
       u8"条件設定ファイル (GVRJKN.CAL) の 103 行目の 1 番目の値 0.0 が整数ではありません。"},
      {"cut two lines into section 3", CAISSON, keep_lines("gvrjkn.cal", 181),
       u8"条件設定ファイル (GVRJKN.CAL) が途中で終わっています。\n182 行目がありません。"},
      // A line of the saturated unit weights at the end twice: only the
      // line count shows it.
      {"surplus line in the check-point file", CAISSON, duplicate_line("gvrknt.cal", 360),
       u8"検討点設定ファイル (GVRKNT.CAL) の 376 行目は余分な行です。"},
      // Line 10 twice: the level of check point 2 (line 26, -12.000) comes
      // to line 27, where its friction coefficient belongs.
      {"check-point line 10 twice", CAISSON, duplicate_line("gvrknt.cal", 10),
       u8"検討点設定ファイル (GVRKNT.CAL) の 27 行目の検討点 2 の摩擦係数 μ (-12.000) が 0 未満です。"},
      // Design section B (type 3, clay) of the clay example: k, c on line
      // 50 + 6 = 56.
      {"clay cohesion -1", CLAY_AND_SCP, replace_line("gvrjkn.cal", 56, "1.2,-1"),
       u8"条件設定ファイル (GVRJKN.CAL) の 56 行目の検討断面 2 の粘着力 ｃ (-1) が 0 未満です。"},
      // A sweep switched on that could never step up to H.W.L.
      {"sweep pitch 0", CAISSON, replace_line("gvrjkn.cal", 226, "1,0"),
       u8"連続計算(L.W.L.～H.W.L.)のピッチ 0 m が 0 以下です。\n"
       u8"L.W.L. から H.W.L. へ進めません。"},
      {"sweep pitch -0.5", CAISSON, replace_line("gvrjkn.cal", 226, "1,-0.5"),
       u8"連続計算(L.W.L.～H.W.L.)のピッチ -0.5 m が 0 以下です。"},
      {"given pressures cut inside a block", GIVEN_INTENSITIES, keep_lines("GVRDAP.CAL", 5),
       u8"土圧入力ファイル (GVRDAP.CAL) が途中で終わっています。\n6 行目がありません。"},
      {"given pressures with abc as a count", GIVEN_INTENSITIES,
       replace_line("GVRDAP.CAL", 3, "abc"),
       u8"土圧入力ファイル (GVRDAP.CAL) の 3 行目の 1 番目の値 abc が数値ではありません。"},
      // Line 6 is the second segment of the first check point; line 7, the
      // level count "3" of the second, would be read as that segment.
      {"given pressures with a segment line deleted", GIVEN_INTENSITIES,
       delete_line("GVRDAP.CAL", 6),
       u8"土圧入力ファイル (GVRDAP.CAL) の 6 行目の 2 番目の値がありません。\n"
       u8"この行の値は 4 個です。"},
      // Doubled, the same line comes where the level count of the second
      // check point belongs: "%d" would take the 0 of "0.600".
      {"given pressures with a segment line doubled", GIVEN_INTENSITIES,
       duplicate_line("GVRDAP.CAL", 6),
       u8"土圧入力ファイル (GVRDAP.CAL) の 7 行目の 1 番目の値 0.600 が整数ではありません。"},
      {"given pressures empty", GIVEN_INTENSITIES, replace_file("GVRDAP.CAL", ""),
       u8"土圧入力ファイル (GVRDAP.CAL) が途中で終わっています。\n1 行目がありません。"},
      // Typed values that would be read as other values (the sliding
      // factors on line 22, the check-point count on line 20, the level of
      // the second check point on line 26 of "gvrknt.cal", the height of
      // the caisson, the first dimension on slot line 13 = file line 15).
      {"seismic sliding factor l.0", CAISSON, replace_line("gvrjkn.cal", 22, "1.2,l.0"),
       u8"条件設定ファイル (GVRJKN.CAL) の 22 行目の 2 番目の値 l.0 が数値ではありません。"},
      {"check-point count 2x", CAISSON, replace_line("gvrjkn.cal", 20, "2x"),
       u8"条件設定ファイル (GVRJKN.CAL) の 20 行目の 1 番目の値 2x が数値ではありません。"},
      {"check-point count 1e300", CAISSON, replace_line("gvrjkn.cal", 20, "1e300"),
       u8"条件設定ファイル (GVRJKN.CAL) の 20 行目の 1 番目の値 1e300 が整数ではありません。"},
      {"check-point level -12.O", CAISSON, replace_line("gvrknt.cal", 26, "-12.O"),
       u8"検討点設定ファイル (GVRKNT.CAL) の 26 行目の 1 番目の値 -12.O が数値ではありません。"},
      {"caisson height with a doubled point", CAISSON,
       replace_line("gvrblk.cal", 15, "13..000,0.800,0.800,0.000"),
       u8"ブロック設定ファイル (GVRBLK.CAL) の 15 行目の 1 番目の値 13..000 が数値ではありません。"},
      // The option files: the first four characters of KESON, the width
      // on the second line of PXEM.
      {"KESON 1x", CAISSON, replace_file("KESON", "1x\n"),
       u8"オプションファイル (KESON) の 1 行目の 1 番目の値 1x が数値ではありません。"},
      {"PXEM width 12.5m", CAISSON, replace_file("PXEM", "1\n12.5m\n"),
       u8"オプションファイル (PXEM) の 2 行目の 1 番目の値 12.5m が数値ではありません。"},
  };
  for (const RefusedRun& c : cases) {
    SCOPED_TRACE(c.label);
    const RunOutcome outcome = run_damaged(c.data_set, c.damage);
    expect_refused(outcome, {utf8(u8"[error] ") + utf8(c.message)});
    // Refused before the report: no chapter is written.
    EXPECT_FALSE(file_exists("GVR00SKJ.PDT"));
  }
}

struct AcceptedRun {
  const char* label;
  const char* data_set;
  Damage damage;
};

TEST_F(DamagedInputRunTest, HarmlessVariationsStillRunToStatusZero) {
  const AcceptedRun cases[] = {
      {"blank line after the condition file", CAISSON, append_text("gvrjkn.cal", "\r\n")},
      {"blank lines after the block file", CAISSON, append_text("gvrblk.cal", "\r\n \r\n")},
      {"blank line after the check-point file", CAISSON, append_text("gvrknt.cal", "\r\n")},
      {"blank line after the given pressures", GIVEN_INTENSITIES,
       append_text("GVRDAP.CAL", "\r\n")},
      {"no check point", CAISSON, replace_line("gvrjkn.cal", 20, "0")},
      // The pitch of a sweep that is switched off is never looked at.
      {"sweep switched off with a tiny pitch", CAISSON, replace_line("gvrjkn.cal", 226, "0,0.00001")},
      {"sweep switched off with pitch -0.5", CAISSON, replace_line("gvrjkn.cal", 226, "0,-0.5")},
      // Friction coefficient 0 at the wall base (check point 2, line 27):
      // every sliding factor there is 0, an honest failure.
      {"friction coefficient 0", CAISSON, replace_line("gvrknt.cal", 27, "0")},
      // A seismic case without earthquake load: every seismic coefficient 0.
      {"seismic coefficients 0", CAISSON,
       replace_line("gvrjkn.cal", 11, "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0")},
      // A recession tide without waves (H.W.L, line 142).
      {"wave height 0", CAISSON, replace_line("gvrjkn.cal", 142, "0.00,2.00,0.0,0.0")},
      // Check point b (lines 31 to 34) with a layer without thickness at
      // -2.000 between its two earth-pressure points.
      {"two earth-pressure points at one level", CAISSON,
       [] {
         replace_line("gvrknt.cal", 31, "4")();
         replace_line("gvrknt.cal", 32, "10.000,10.000,10.000,10.000,0.000,0.000,0.000,0.000")();
         replace_line("gvrknt.cal", 34, "3.000,-2.000,-2.000,-12.000,0.000,0.000,0.000,0.000")();
       }},
      // Given pressures any backfill can exert (line 37: the third segment
      // of check point c, H.W.L. seismic; line 15: check point b):
      // intensities of 0, a horizontal force and its moment of 0 with a
      // vertical force and its moment below 0.
      {"given intensities 0", GIVEN_INTENSITIES,
       replace_line("GVRDAP.CAL", 37, "-2.500,-8.500,0.00,0.00")},
      {"given horizontal force 0, vertical force below 0", GIVEN_RESULTANTS,
       replace_line("GVRDAP.CAL", 15, "-36.992,0.000,-258.942,0.000")},
      // Given segments that agree with themselves, at check point b of case
      // 3 (lines 31 to 33; its column of "gvrknt.cal" runs from 3.000 to
      // -2.500) and check point c (lines 34 to 37): segments meeting within
      // 0.0001, a segment without thickness between two that meet, segments
      // reaching beyond the column, a check point given no segment.
      {"given segments meeting within 0.0001", GIVEN_INTENSITIES,
       replace_line("GVRDAP.CAL", 33, "0.60005,-2.500,26.77,42.37")},
      {"given segment without thickness between two", GIVEN_INTENSITIES,
       [] {
         replace_line("GVRDAP.CAL", 34, "5")();
         replace_line("GVRDAP.CAL", 36, "0.600,-2.500,26.77,42.37\r\n-2.500,-2.500,29.82,29.82")();
       }},
      {"given segments beyond the column", GIVEN_INTENSITIES,
       [] {
         replace_line("GVRDAP.CAL", 32, "4.000,0.600,4.07,21.67")();
         replace_line("GVRDAP.CAL", 33, "0.600,-3.000,26.77,42.37")();
       }},
      {"check point given no segment", GIVEN_INTENSITIES,
       [] {
         replace_line("GVRDAP.CAL", 31, "1")();
         delete_line("GVRDAP.CAL", 33)();
         delete_line("GVRDAP.CAL", 32)();
       }},
      // The cellular block's fill 中詰石 (line 94) as heavy below R.W.L. as
      // its submerged weight 9.900: a fill without buoyancy.
      {"fill weight equal to its submerged weight", GIVEN_INTENSITIES,
       replace_line("gvrblk.cal", 94, "9.900,0.000,0.000,0.000,0.000,0.000,0.000,0.000")},
      // 500 rows of the weight table of check point b (line 28).
      {"row count 500", CAISSON, replace_line("gvrknt.cal", 28, "500")},
  };
  for (const AcceptedRun& c : cases) {
    SCOPED_TRACE(c.label);
    const RunOutcome outcome = run_damaged(c.data_set, c.damage);
    // The run goes through every pass (a box the bearing step may show on
    // the way does not end it).
    EXPECT_EQ(outcome.exit_code, 0) << outcome.shown;
    EXPECT_EQ(outcome.status_word, "0\n");
    EXPECT_NE(outcome.shown.find(utf8(u8"常時／地震時 正常終了しました。")), std::string::npos)
        << outcome.shown;
    EXPECT_TRUE(file_exists("GVR00SKJ.PDT"));
  }
}

}  // namespace

namespace {

// Not damage: the caisson example with the tide sweep switched on (pitch
// 0.5 from L.W.L. 0.00 to H.W.L. 1.80: levels 0.0, 0.5, 1.0, 1.5, 1.8) and
// the drawing option asking for turned pages.
TEST_F(DamagedInputRunTest, TheSweepDrawsItsGraphAndOnlyTurnedSheetsAreTurned) {
  const RunOutcome outcome = run_damaged(CAISSON, [] {
    replace_line("gvrjkn.cal", 226, "1,0.5")();
    replace_file("ZUMEN.DAT", "1\n")();
  });
  EXPECT_EQ(outcome.exit_code, 0) << outcome.shown;
  EXPECT_EQ(outcome.status_word, "0\n");
  // Two check points; the caisson example considers the surcharge on the
  // wall in sliding and overturning, so both variants are drawn.
  const std::string list = read_file("GVRTRSG.PDT");
  EXPECT_EQ(list.substr(0, list.find('\n') + 1), "連続計算結果グラフ\n");
  const std::string entries = list.substr(list.find('\n', list.find('\n') + 1) + 1);
  EXPECT_EQ(entries,
            "$1                  M_GRP000.PZK\n"
            "$0                  M_GRP010.PZK\n"
            "$1                  M_GRP001.PZK\n"
            "$0                  M_GRP011.PZK\n"
            "$E\n");
  // The graph is never turned: its frame stands as drawn.
  EXPECT_NE(read_file("M_GRP000.PZK").find("#枠線\nL    0 2850    0    0 0 2\n"), std::string::npos);
  // The dynamic-water page of the sweep's seismic digit is turned: its
  // first frame line (100, 300)-(4000, 300) lands on (4000, 6200)-(100, 6200).
  const std::string turned_head = "M_DSU1A.PZK\n46  65\nL 4000 6200  100 6200 0 3\n";
  EXPECT_EQ(read_file("M_DSU1A.PZK").substr(0, turned_head.size()), turned_head);
}

// Not damage: the tide-sweep example with its ship-traction force raised
// from 25 to 3000 kN ("gvrjkn.cal" lines 230 and 290, "0.0,3000.0,0.0,3.0").
// The ordinary wall then does not stand at any level
// (the negative-reaction message is shown), so "TR_RES.CSV" carries both of
// its variants as not computed: every ordinary row (two check points, both
// surcharge flags 1) ends in the reaction p1, p2, b of variant 0, the two
// factors of each check point with the surcharge, and p1, p2, b of variant
// 1, all reactions 0.000.
TEST_F(DamagedInputRunTest, TheSweepTablesCarryAVariantThatDoesNotStandAsNotComputed) {
  const RunOutcome outcome = run_damaged("caisson_tide_sweep", [] {
    replace_line("gvrjkn.cal", 230, "0.0,3000.0,0.0,3.0")();
    replace_line("gvrjkn.cal", 290, "0.0,3000.0,0.0,3.0")();
  });
  EXPECT_EQ(outcome.exit_code, 0) << outcome.shown;
  EXPECT_NE(outcome.shown.find(utf8(u8"地盤反力値がマイナスになりました。")), std::string::npos);
  const Lines rows = lines_of("TR_RES.CSV");
  ASSERT_GE(rows.size(), 3u + 5u);
  EXPECT_EQ(rows[0], "5");
  EXPECT_EQ(rows[1], "2");
  EXPECT_EQ(rows[2], "1,1");
  for (int step = 0; step < 5; ++step) {
    const std::string& row = rows[3 + step];
    SCOPED_TRACE(row);
    // level, R.W.L., 2 x 2 factors, p1, p2, b, 2 x 2 factors, p1, p2, b.
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t comma = row.find(',', start);
      fields.push_back(row.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    ASSERT_EQ(fields.size(), 16u);
    for (int field : {6, 7, 8, 13, 14, 15}) EXPECT_EQ(fields[field], "0.000") << field;
  }
}

// Design files no wall can have, or with a value typed that would be read
// as another, are refused as every program that reads them refuses them;
// before the report.
TEST_F(DamagedInputRunTest, DesignFilesNoWallCanHaveAreRefused) {
  expect_every_design_file_refused(run_main_calculator, "GVR00SKJ.PDT");
}

// Given earth pressures that no backfill exerts are refused as the main
// calculator and the input check list read them.
TEST_F(DamagedInputRunTest, GivenEarthPressuresNoBackfillExertsAreRefused) {
  expect_every_design_file_refused(run_main_calculator, "GVR00SKJ.PDT", REFUSED_GIVEN_PRESSURE_FILES);
}

// A drawing option that is no whole number would leave the pages upright
// without a word: refused when the first turned-sheet diagram is drawn.
TEST_F(DamagedInputRunTest, ADrawingOptionThatIsNoWholeNumberIsRefused) {
  const RunOutcome outcome = run_damaged(CAISSON, replace_file("ZUMEN.DAT", "1.0\n"));
  expect_refused(outcome, {utf8(u8"[error] 図面オプションファイル (ZUMEN.DAT) の 1 行目の 1 番目の値 1.0 "
                                u8"が整数ではありません。")});
}

}  // namespace
