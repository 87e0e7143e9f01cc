#include "model/ground_section_values_check.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/condition_file.h"
#include "model/design_model.h"
#include "tests/model/condition_file_variants.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// The values a design section in use computes its bearing capacity with, by
// ground type: what no ground can have is refused when the condition file
// is read, naming the line and the value as it stands in the line.
//
// The variant file (condition_file_variants.h) with all five design sections
// in use: section s (1 to 5) has ground type s, φ formula s (φ from N) and
// the block of lines 34 + 8s (type) to 41 + 8s (SCP values); its values are
// 1000 s + 1, 1000 s + 2, ... in order, all positive. Its SCP lines carry an
// α of 0.5 and a φs of 30 degrees, values a ground can have. Lines of
// section s: γa, γa' 35 + 8s; γb, γb' 36 + 8s; DS 37 + 8s; DN 38 + 8s;
// β, Nγ, Nq, φ, N, formula 39 + 8s; α, φs, γs, Nγ, Nq, ks, cs 41 + 8s.
// γc, γc' of section s on line 161 + s (section 2 of the file).

namespace {

constexpr int EMBANKMENT_LAYERS = 2;
constexpr int COMPLETE_LINES = 329 + EMBANKMENT_LAYERS;
constexpr int SECTION_2_FIRST_LINE = 162;

using LineChanges = std::vector<std::pair<int, std::string>>;

class GroundSectionValuesCheckTest : public DesignModelTest {};

std::vector<std::string> five_sections_in_use() {
  std::vector<std::string> lines = complete_condition_lines(EMBANKMENT_LAYERS);
  lines[18 - 1] = "5";
  lines[73 - 1] = "0.5,30,4018,4019,4020,4021,4022";
  lines[81 - 1] = "0.5,30,5018,5019,5020,5021,5022";
  return lines;
}

// Reads the first `line_count` lines of the file with `changes` applied;
// how the read ended.
RunOutcome read_changed(const LineChanges& changes, int line_count = COMPLETE_LINES) {
  reset_design_model();
  std::vector<std::string> lines = five_sections_in_use();
  for (const auto& [number, content] : changes) lines[number - 1] = content;
  write_file("gvrjkn.cal", join_lines(lines, line_count, true));
  return run_catching_end([] { read_condition_file(); });
}

void expect_read(const RunOutcome& outcome) {
  EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;  // the read returned
  EXPECT_EQ(outcome.shown, "");
}

struct ValueCase {
  const char* label;
  LineChanges changes;
  const char8_t* refusal;  // after the file title
};

const ValueCase REFUSED_CASES[] = {
    // Unit weights: γa of every type, γb of the sand layer over a second
    // layer (types 2, 4), γb' also of the sand formula (type 1).
    {"γa 0 of type 1", {{43, "0,1002"}},
     u8"の 43 行目の検討断面 1 の基礎の単位体積重量 γa (0) が 0 以下です。"},
    {"γa -18 of type 5", {{75, "-18.0,5002"}},
     u8"の 75 行目の検討断面 5 の基礎の単位体積重量 γa (-18.0) が 0 以下です。"},
    {"γa' -1 of type 3", {{59, "3001,-1"}},
     u8"の 59 行目の検討断面 3 の基礎の単位体積重量 γa' (-1) が 0 未満です。"},
    {"γb 0 of type 2", {{52, "0.0,2004"}},
     u8"の 52 行目の検討断面 2 の基礎下の単位体積重量 γb (0.0) が 0 以下です。"},
    {"γb -19 of type 4", {{68, "-19,4004"}},
     u8"の 68 行目の検討断面 4 の基礎下の単位体積重量 γb (-19) が 0 以下です。"},
    {"γb' -0.5 of type 1", {{44, "1003,-0.5"}},
     u8"の 44 行目の検討断面 1 の基礎下の単位体積重量 γb' (-0.5) が 0 未満です。"},
    // Depths: DS of types 1, 2, 4, 5; DN of types 2, 3, 4 (type 3 gives
    // the mound by DN).
    {"DS1 -2.0 of type 1", {{45, "-2.0,1006"}},
     u8"の 45 行目の検討断面 1 の基礎の根入れ深さ DS1 (-2.0) が 0 未満です。"},
    {"DS2 -1 of type 5", {{77, "5005,-1"}},
     u8"の 77 行目の検討断面 5 の基礎の根入れ深さ DS2 (-1) が 0 未満です。"},
    {"DN1 -0.1 of type 3", {{62, "-0.1,3008"}},
     u8"の 62 行目の検討断面 3 の基礎の根入れ深さ DN1 (-0.1) が 0 未満です。"},
    {"DN2 -3 of type 4", {{70, "4007,-3"}},
     u8"の 70 行目の検討断面 4 の基礎下の根入れ深さ DN2 (-3) が 0 未満です。"},
    // A sandy layer: Nγ, Nq; φ where it is given (formula 6 or 0).
    {"Nγ -1 of type 1", {{47, "1009,-1,1011,1012,1013,1"}},
     u8"の 47 行目の検討断面 1 の支持力係数 Ｎr (-1) が 0 未満です。"},
    {"Nq -18.4 of type 4", {{71, "4009,4010,-18.4,4012,4013,4"}},
     u8"の 71 行目の検討断面 4 の支持力係数 Ｎq (-18.4) が 0 未満です。"},
    {"given φ -30 of type 1", {{47, "1009,1010,1011,-30,1013,6"}},
     u8"の 47 行目の検討断面 1 の内部摩擦角 φ (-30) が範囲外です。\n範囲は 0 以上 90 未満です。"},
    {"given φ 90 of type 2", {{55, "2009,2010,2011,90.0,2013,0"}},
     u8"の 55 行目の検討断面 2 の内部摩擦角 φ (90.0) が範囲外です。\n範囲は 0 以上 90 未満です。"},
    // SCP-improved ground: α, φs, γs, Nγ, Nq of the sand piles.
    {"α -0.1 of type 4", {{73, "-0.1,30,4018,4019,4020,4021,4022"}},
     u8"の 73 行目の検討断面 4 の置換率 α (-0.1) が範囲外です。\n範囲は 0～1 です。"},
    {"α 1.01 of type 5", {{81, "1.01,30,5018,5019,5020,5021,5022"}},
     u8"の 81 行目の検討断面 5 の置換率 α (1.01) が範囲外です。\n範囲は 0～1 です。"},
    {"φs 90 of type 5", {{81, "0.5,90,5018,5019,5020,5021,5022"}},
     u8"の 81 行目の検討断面 5 の砂杭の内部摩擦角 φs (90) が範囲外です。\n範囲は 0 以上 90 未満です。"},
    {"φs -1 of type 4", {{73, "0.5,-1,4018,4019,4020,4021,4022"}},
     u8"の 73 行目の検討断面 4 の砂杭の内部摩擦角 φs (-1) が範囲外です。\n範囲は 0 以上 90 未満です。"},
    {"γs 0 of type 4", {{73, "0.5,30,0,4019,4020,4021,4022"}},
     u8"の 73 行目の検討断面 4 の砂杭の単位体積重量 γs (0) が 0 以下です。"},
    {"piles' Nγ -2 of type 5", {{81, "0.5,30,5018,-2,5020,5021,5022"}},
     u8"の 81 行目の検討断面 5 の砂杭の支持力係数 Ｎr (-2) が 0 未満です。"},
    {"piles' Nq -2 of type 4", {{73, "0.5,30,4018,4019,-2,4021,4022"}},
     u8"の 73 行目の検討断面 4 の砂杭の支持力係数 Ｎq (-2) が 0 未満です。"},
    // The overburden of types 1 to 4, given in section 2.
    {"γc 0 of type 1", {{SECTION_2_FIRST_LINE, "0,12"}},
     u8"の 162 行目の検討断面 1 の土かぶり用の単位体積重量 γc (0) が 0 以下です。"},
    {"γc' -9 of type 3", {{SECTION_2_FIRST_LINE + 2, "31,-9"}},
     u8"の 164 行目の検討断面 3 の土かぶり用の単位体積重量 γc' (-9) が 0 未満です。"},
    {"γc -18 of type 4", {{SECTION_2_FIRST_LINE + 3, "-18,42"}},
     u8"の 165 行目の検討断面 4 の土かぶり用の単位体積重量 γc (-18) が 0 以下です。"},
};

TEST_F(GroundSectionValuesCheckTest, ValuesNoGroundCanHaveAreRefusedWhereTheirTypeUsesThem) {
  for (const ValueCase& c : REFUSED_CASES) {
    SCOPED_TRACE(c.label);
    expect_refused(read_changed(c.changes),
                   {utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) ") + utf8(c.refusal)});
  }
}

// Without section 2 (a file of 161 lines) the overburden takes γb, γb':
// a section that weighs its overburden and not its sand layer with them
// (type 1 by γb, type 3 by both) is refused by the line of γb.
TEST_F(GroundSectionValuesCheckTest, OverburdenTakenFromGammaBIsRefusedByTheLineOfGammaB) {
  const struct {
    const char* label;
    LineChanges changes;
    const char8_t* refusal;
  } cases[] = {
      {"γb 0 of type 1", {{44, "0,1004"}},
       u8"の 44 行目の検討断面 1 の土かぶり用の単位体積重量 γc (γb を使用) (0) が 0 以下です。"},
      {"γb' -10.5 of type 3", {{60, "3003,-10.50"}},
       u8"の 60 行目の検討断面 3 の土かぶり用の単位体積重量 γc' (γb' を使用) (-10.5) が 0 未満です。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    expect_refused(read_changed(c.changes, SECTION_2_FIRST_LINE - 1),
                   {utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) ") + utf8(c.refusal)});
  }
  // Type 5 weighs its overburden with γa: its γb is no γc.
  expect_read(read_changed({{76, "0,-1"}}, SECTION_2_FIRST_LINE - 1));
}

// Values the ground type does not compute with, values at the bounds and the
// sections beyond the count are read as they stand.
TEST_F(GroundSectionValuesCheckTest, ValuesOutOfUseAndAtTheBoundsAreKept) {
  const struct {
    const char* label;
    LineChanges changes;
  } cases[] = {
      {"bounds of every type",
       {{44, "1003,0"}, {45, "0,0"}, {47, "1009,0,0,0,1013,6"}, {53, "0,0"}, {54, "0,0"},
        {55, "2009,2010,2011,89.99,2013,0"}, {59, "3001,0"}, {62, "0,0"},
        {73, "0,0,4018,0,0,4021,4022"}, {81, "1,89.9,5018,5019,5020,5021,5022"},
        {SECTION_2_FIRST_LINE, "11,0"}}},
      {"γb of types 1, 3 and 5, γb' of types 3 and 5", {{44, "0,1004"}, {60, "-1,-1"}, {76, "-1,-1"}}},
      {"DS of type 3, DN of types 1 and 5", {{61, "-1,-1"}, {46, "-1,-1"}, {78, "-1,-1"}}},
      {"given φ where φ comes from N", {{47, "1009,1010,1011,-30,1013,1"}, {55, "2009,2010,2011,95,2013,5"}}},
      {"sand values of types 3 and 5", {{63, "-1,-1,-1,-1,3013,6"}, {79, "-1,-1,-1,-1,5013,6"}}},
      {"SCP values of types 1 to 3", {{49, "-1,95,0,-1,-1,1021,1022"}, {57, "2,-1,-1,-1,-1,2021,2022"},
                                     {65, "-1,-1,-1,-1,-1,3021,3022"}}},
      {"γc of type 5", {{SECTION_2_FIRST_LINE + 4, "0,-1"}}},
      {"a ground type outside 1 to 5", {{74, "6"}, {75, "0,-1"}, {77, "-1,-1"}, {81, "2,95,0,-1,-1,0,0"}}},
      {"sections beyond the count", {{18, "2"}, {59, "0,-1"}, {73, "-1,-1,-1,-1,-1,0,0"}, {164, "0,-1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    expect_read(read_changed(c.changes));
  }
  EXPECT_EQ(g_ground_sections[2].gamma_a[1], -1.0);  // read and not used
}

}  // namespace
