#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "model/design_model.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// Design files that every program reading them refuses alike as the files
// are read: the main calculator, the input check list and both drawing
// programs show the same "error" box, leave status -1 and write nothing.
// Each is an example data set with one line of one file replaced; each of
// those values would have been read as a wall that stands, or as another
// value, with status 0.
//
// Header only: it needs the model library, which every test program that
// uses it links, while the support library itself needs only the platform.

struct RefusedDesignFile {
  const char* label;
  const char* data_set;  // folder below examples/
  const char* file;
  int line;
  const char* content;
  const char8_t* refusal;  // the whole box, its line end left out
};

inline const RefusedDesignFile REFUSED_DESIGN_FILES[] = {
    // The rectangle, the third block of the wall of every block kind (kind
    // line 129, after the caisson on lines 3 to 65 and the cellular block
    // on 66 to 128), has its height, the first value of its line 25, on
    // line 129 + 24 = 153, and that reads -1.850 instead of 1.000. The
    // rectangle stands on every check point; refused once the check-point
    // file is read.
    {"rectangle of negative height", "all_block_kinds/given_intensities", "gvrblk.cal", 153,
     "-1.850,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000",
     u8"[error] ブロック設定ファイル (GVRBLK.CAL) の 153 行目、3 番目のブロックの"
     u8"高さ H (-1.85) が 0 以下です。"},
    // Line 22, the required sliding factors, with a letter l for the digit 1
    // in the seismic factor: read as far as it converts it would require 0
    // against sliding in the seismic condition. Refused as the line is read.
    {"sliding factor typed l.0", "caisson_quay_wall", "gvrjkn.cal", 22, "1.2,l.0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 22 行目の 2 番目の値 l.0 が"
     u8"数値ではありません。"},
    // Line 32, φ of the single-material backfill, -30 instead of 30
    // degrees: refused once the check-point file is read (which layers the
    // check points use is known only then).
    {"backfill φ -30", "caisson_quay_wall", "gvrjkn.cal", 32,
     "-30.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 32 行目の背面土の内部摩擦角 φ (-30) が範囲外です。\n"
     u8"範囲は 0 以上 90 未満です。"},
    // Line 45, DS1 of design section 1 (lines 42 to 49, sand), -2.0 instead
    // of 2.0: refused as its line is read.
    {"DS1 -2.0", "caisson_quay_wall", "gvrjkn.cal", 45, "-2.0,1.0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 45 行目の検討断面 1 の基礎の根入れ深さ DS1 (-2.0) "
     u8"が 0 未満です。"},
    // Line 22, the required sliding factors (ordinary, seismic); every case
    // of the example checks both conditions. Refused once the whole
    // condition file is read.
    {"required sliding factors -1.0", "caisson_quay_wall", "gvrjkn.cal", 22, "-1.0,-1.0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 22 行目の常時の滑動の安全率 (-1.0) が 0 以下です。"},
    // Line 6 of check point a: the flags of block slots 0-9, which stand
    // the caisson of slot 1 on it; those of slots 10-19 on line 7 are all 0.
    {"check point a without blocks", "caisson_quay_wall", "gvrknt.cal", 6,
     "0,0,0,0,0,0,0,0,0,0",
     u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 6 行目～7 行目、検討点 1 の関連ブロック "
     u8"(0,0,0,0,0,0,0,0,0,0 / 0,0,0,0,0,0,0,0,0,0) に、この検討点に立つブロックがありません。"},
    // Line 11, the seismic coefficients: kh for earth pressure -0.15
    // instead of 0.15 turned the failing seismic sliding check of
    // "M_ANT1B.PFM", 0.913 < 1.00, into 1.692. The example computes seismic
    // cases with dynamic water, which takes that kh too. Refused once the
    // whole condition file is read.
    {"kh for earth pressure -0.15", "caisson_quay_wall", "gvrjkn.cal", 11,
     "-0.15,0.25,0.15,0.0,0.0,0.0,0.0,0.0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 11 行目の土圧用の設計震度 kh (-0.15) が 0 未満です。"},
    // Line 15, γw 0 instead of 10.1: the same check read 1.870.
    {"γw 0", "caisson_quay_wall", "gvrjkn.cal", 15, "0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 15 行目の水の単位体積重量 γw (0) が 0 以下です。"},
    // Line 142, the wave height of the recession tide H.W.L -2.00 instead of
    // 2.00: the H.W.L. recession case lost its wave force and negative
    // uplift (164.537 and 43.422 in "M_ANT4B.PFM" became 0.000).
    {"wave height -2.00", "caisson_quay_wall", "gvrjkn.cal", 142, "-2.00,2.00,0.0,0.0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 142 行目の引き波時の検討潮位 1 (H.W.L) の設計波高 ＨD "
     u8"(-2.00) が 0 未満です。"},
    // Line 228, the other-force counts of the five slots (no embankment
    // layer): L.W.L. and H.W.L. ordinary -1 instead of 1 dropped the 25 kN
    // traction force (sliding of "M_ANT0A.PFM" 4.853 read 10.337).
    {"other-force counts -1", "caisson_quay_wall", "gvrjkn.cal", 228, "-1,0,0,-1,0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 228 行目のその他の外力数 (常時 L.W.L.) (-1) "
     u8"が範囲外です。\n範囲は 0～10 です。"},
    // Line 34, the levels of the earth-pressure points of check point b:
    // +12.000 instead of -12.000 for its second point, above the first,
    // turned its earth pressure PH of 722.593 into 251.418.
    {"earth-pressure point rising", "caisson_quay_wall", "gvrknt.cal", 34,
     "3.000,12.000,0.000,0.000,0.000,0.000,0.000,0.000",
     u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 34 行目の検討点 2 の土圧作用点 2 の標高 (12.000) が"
     u8"土圧作用点 1 の標高 (3.000) より高くなっています。\n土圧作用点は上から順に入力します。"},
    // Line 94, the unit weight below R.W.L. of the first fill layer 中詰石 of
    // the cellular block (slot line 29 of the block on lines 66 to 128):
    // 9.000 instead of 20.000, below its submerged weight 9.900 on line 96.
    // The fill's buoyancy of "FKVV_201.PFM" turned to -0.900 per m3 (subtotal
    // 752.349 to -67.041), and the failing seismic sliding check of
    // "M_ANT3B.PFM", 0.983 < 1.00, read 1.081.
    {"fill lighter below water than submerged", "all_block_kinds/given_intensities",
     "gvrblk.cal", 94, "9.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000",
     u8"[error] ブロック設定ファイル (GVRBLK.CAL) の 94 行目、2 番目のブロックの中詰め 1 層目の"
     u8"単位体積重量 (9) が 中詰め 1 層目の水中単位体積重量 (9.9) 未満です。"},
    // Line 28, the weight-table row count of check point b: 2147483647 rows
    // and the 9 fixed lines of "M_BKV0B.PFM" stated -2147483640 lines.
    {"row count 2147483647", "caisson_quay_wall", "gvrknt.cal", 28, "2147483647",
     u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 28 行目の検討点 2 の重量表の行数 (2147483647) "
     u8"が範囲外です。\n範囲は 0～99999 です。"},
};

// Given earth pressures that no backfill exerts or that contradict
// themselves, which the main calculator
// and the input check list read ("GVRDAP.CAL"; the drawing programs do not).
inline const RefusedDesignFile REFUSED_GIVEN_PRESSURE_FILES[] = {
    // Line 37, the third segment of check point c of the H.W.L. seismic case
    // (case 3), its bottom 8.500 instead of -8.500: the failing sliding
    // check "0.907 ＜1.00" of "M_ANT3C.PFM" read "1.276 ≧1.00".
    {"segment bottom above its top", "all_block_kinds/given_intensities", "GVRDAP.CAL", 37,
     "-2.500,8.500,29.82,51.06",
     u8"[error] 土圧入力ファイル (GVRDAP.CAL) の 37 行目のケース 3 の 3 番目の検討点の 3 番目の区間の"
     u8"下端の標高 (8.500) が上端の標高 (-2.500) より高くなっています。\n"
     u8"区間は上端、下端の順に入力します。"},
    // The same line with every value negated: the check read "2.363 ≧1.00".
    {"intensities below 0", "all_block_kinds/given_intensities", "GVRDAP.CAL", 37,
     "-2.500,-8.500,-29.82,-51.06",
     u8"[error] 土圧入力ファイル (GVRDAP.CAL) の 37 行目のケース 3 の 3 番目の検討点の 3 番目の区間の"
     u8"上端の土圧強度 (-29.82) が 0 未満です。"},
    // Line 15, check point b of case 3: the horizontal force, the second
    // value, -138.055 instead of 138.055; the failing "0.942 ＜1.00" of
    // "M_ANT3B.PFM" read "34.223 ≧1.00".
    {"horizontal force below 0", "all_block_kinds/given_resultants", "GVRDAP.CAL", 15,
     "36.992,-138.055,258.942,277.986",
     u8"[error] 土圧入力ファイル (GVRDAP.CAL) の 15 行目のケース 3 の 2 番目の検討点の"
     u8"土圧水平力 (-138.055) が 0 未満です。"},
    // Segments of case 3 that do not meet. Line 32, the first segment of
    // check point b, typed down to -0.600 instead of 0.600, overlapping the
    // next one, which starts at 0.600: the failing "0.983 ＜1.00" of
    // "M_ANT3B.PFM" read "1.008 ≧1.00".
    {"given segments overlapping", "all_block_kinds/given_intensities", "GVRDAP.CAL", 32,
     "3.000,-0.600,4.07,21.67",
     u8"[error] 土圧入力ファイル (GVRDAP.CAL) の 33 行目のケース 3 の 2 番目の検討点の 2 番目の区間の"
     u8"上端の標高 (0.600) が 32 行目の 1 番目の区間の下端の標高 (-0.600) と一致しません。\n"
     u8"区間は前の区間の下端から続けて入力します。"},
    // Line 36, the second segment of check point c, ending at 0 instead of
    // -2.500, where the third starts: "0.907 ＜1.00" of "M_ANT3C.PFM" read
    // "1.013 ≧1.00".
    {"given segments with a gap", "all_block_kinds/given_intensities", "GVRDAP.CAL", 36,
     "0.600,0,26.77,42.37",
     u8"[error] 土圧入力ファイル (GVRDAP.CAL) の 37 行目のケース 3 の 3 番目の検討点の 3 番目の区間の"
     u8"上端の標高 (-2.500) が 36 行目の 2 番目の区間の下端の標高 (0) と一致しません。\n"
     u8"区間は前の区間の下端から続けて入力します。"},
    // Check point b's column of "gvrknt.cal" runs from 3.000 to -2.500.
    // Line 33, its last segment ending at 0 instead of -2.500: "0.983
    // ＜1.00" of "M_ANT3B.PFM" read "1.393 ≧1.00".
    {"given segments above the column's bottom", "all_block_kinds/given_intensities",
     "GVRDAP.CAL", 33, "0.600,0,26.77,42.37",
     u8"[error] 土圧入力ファイル (GVRDAP.CAL) の 33 行目のケース 3 の 2 番目の検討点の 2 番目の区間の"
     u8"下端の標高 (0) が検討点設定ファイル (GVRKNT.CAL) の検討点 2 の土圧作用点 2 の標高 (-2.5) より"
     u8"高くなっています。\n区間は土圧作用点の最上点から最下点までを覆うように入力します。"},
    // Line 32, its first segment starting at 2 instead of 3.000: the same
    // check read "1.047 ≧1.00".
    {"given segments below the column's top", "all_block_kinds/given_intensities", "GVRDAP.CAL",
     32, "2,0.600,4.07,21.67",
     u8"[error] 土圧入力ファイル (GVRDAP.CAL) の 32 行目のケース 3 の 2 番目の検討点の 1 番目の区間の"
     u8"上端の標高 (2) が検討点設定ファイル (GVRKNT.CAL) の検討点 2 の土圧作用点 1 の標高 (3) より"
     u8"低くなっています。\n区間は土圧作用点の最上点から最下点までを覆うように入力します。"},
    // Line 50, the case line of case 5, typed 3: the block replaced the
    // first block of case 3 (line 26), and "0.983 ＜1.00" read "1.084 ≧1.00".
    {"given intensities of case 3 twice", "all_block_kinds/given_intensities", "GVRDAP.CAL", 50,
     "3",
     u8"[error] 土圧入力ファイル (GVRDAP.CAL) の 50 行目のケース番号 (3) は 26 行目のケース番号と"
     u8"同じです。\nケースごとに 1 つだけ入力します。"},
    // Line 27, the case line of case 4, typed 3: case 4 was left without
    // earth pressure, and the failing "0.942 ＜1.00" of "M_ANT3B.PFM" read
    // "1.054 ≧1.00", "0.885 ＜1.00" of "M_ANT3C.PFM" "1.038 ≧1.00".
    {"given resultants of case 3 twice", "all_block_kinds/given_resultants", "GVRDAP.CAL", 27,
     "3",
     u8"[error] 土圧入力ファイル (GVRDAP.CAL) の 27 行目のケース番号 (3) は 12 行目のケース番号と"
     u8"同じです。\nケースごとに 1 つだけ入力します。"},
    // Line 15, check point b of case 3: the moment of the horizontal force,
    // the fourth value, -277.986 instead of 277.986; the overturning factor
    // of "M_ANT3B.PFM" read 21.587 instead of 3.052.
    {"moment of the horizontal force below 0", "all_block_kinds/given_resultants", "GVRDAP.CAL",
     15, "36.992,138.055,258.942,-277.986",
     u8"[error] 土圧入力ファイル (GVRDAP.CAL) の 15 行目のケース 3 の 2 番目の検討点の"
     u8"土圧水平力のモーメント (-277.986) が 0 未満です。"},
};

// Runs `program_body` (a program's main body) on the damaged data set,
// alone in the current directory, with the design model cleared; what it
// shows in its window is dropped.
inline RunOutcome run_on_refused_design_file(const RefusedDesignFile& data,
                                             void (*program_body)()) {
  use_only_data_set(examples_folder() / data.data_set);
  replace_file_line(data.file, data.line, data.content);
  reset_design_model();
  testing::internal::CaptureStdout();
  const RunOutcome outcome = run_catching_end(program_body);
  testing::internal::GetCapturedStdout();
  return outcome;
}

// Runs `program_body` on every refused design file of `files`: each is
// refused with exactly its box, and the program's page list `page_list` is
// not written.
inline void expect_every_design_file_refused(
    void (*program_body)(), const char* page_list,
    std::span<const RefusedDesignFile> files = REFUSED_DESIGN_FILES) {
  for (const RefusedDesignFile& data : files) {
    SCOPED_TRACE(data.label);
    const RunOutcome outcome = run_on_refused_design_file(data, program_body);
    const std::string refusal = utf8(data.refusal);
    expect_refused(outcome, {refusal});
    EXPECT_EQ(outcome.shown, refusal + "\n");
    EXPECT_FALSE(file_exists(page_list));
  }
}
