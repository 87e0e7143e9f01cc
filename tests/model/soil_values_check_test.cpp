#include "model/soil_values_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/check_point_file.h"
#include "model/design_model.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// The backfill soil that the check points in use compute their earth
// pressure with is checked once the check-point file is read: a value no
// soil can have is refused, naming the file and the line that hold it, the
// layer and the value.

namespace {

constexpr int RECORD_LINES = 23;
constexpr int SATURATED_FIRST_LINE = 346;  // 15 records of 23 lines, then two lines a record
constexpr int SEVERAL_LAYERS = 2;          // g_backfill_type
constexpr int SINGLE_MATERIAL = 1;
constexpr int COMPUTED = 0;                // g_earth_pressure_source

class SoilValuesCheckTest : public DesignModelTest {};

// Line n of the record of check point `index` (from 0).
int record_line(int index, int n) { return RECORD_LINES * index + n; }

// A check-point file whose every record has three earth-pressure points at
// x 10 and levels 3, -2, -12 (soil layers 1 and 2 in use, both with
// thickness), no block, and in all 16 layers φ 30, δ 15, δe 15, γ 18, γ' 10
// and γsat 20; `changed` lines replaced.
std::string check_point_file(const std::map<int, std::string>& changed) {
  const std::map<int, std::string> record = {
      {1, "0"},  {2, "0"},  {3, "-12"}, {4, "0.6"}, {5, "1"}, {6, "0,0,0,0,0,0,0,0,0,0"},
      {7, "0,0,0,0,0,0,0,0,0,0"}, {8, "3"},
      {9, "10,10,10,0,0,0,0,0"},  {10, "0,0,0,0,0,0,0,0"},
      {11, "3,-2,-12,0,0,0,0,0"}, {12, "0,0,0,0,0,0,0,0"},
      {13, "0"},
      {14, "30,30,30,30,30,30,30,30"}, {15, "30,30,30,30,30,30,30,30"},
      {16, "15,15,15,15,15,15,15,15"}, {17, "15,15,15,15,15,15,15,15"},
      {18, "15,15,15,15,15,15,15,15"}, {19, "15,15,15,15,15,15,15,15"},
      {20, "18,18,18,18,18,18,18,18"}, {21, "18,18,18,18,18,18,18,18"},
      {22, "10,10,10,10,10,10,10,10"}, {23, "10,10,10,10,10,10,10,10"},
  };
  std::string text;
  for (int line = 1; line <= SATURATED_FIRST_LINE + 29; ++line) {
    auto found = changed.find(line);
    if (found != changed.end())
      text += found->second;
    else if (line >= SATURATED_FIRST_LINE)
      text += "20,20,20,20,20,20,20,20";
    else
      text += record.at((line - 1) % RECORD_LINES + 1);
    text += "\n";
  }
  return text;
}

// The condition file's backfill as read with a single material: layer 0
// φ 30, δ 15, δe 15, γ 18, γ' 10, γsat 20 (from section 2), the other
// layers 0 as the front end writes them.
void set_single_material_backfill() {
  g_backfill_soil = BackfillSoil{};
  g_backfill_soil.phi[0] = 30.0;
  g_backfill_soil.delta[0][0] = 15.0;
  g_backfill_soil.delta[0][1] = 15.0;
  g_backfill_soil.unit_weight[0][0] = 18.0;
  g_backfill_soil.unit_weight[0][1] = 10.0;
  g_backfill_soil.unit_weight[0][2] = 20.0;
}

struct SoilCase {
  const char* label;
  int backfill_type;
  std::map<int, std::string> changed;  // lines of "gvrknt.cal"
  void (*change_backfill)(BackfillSoil& soil);  // the condition file's backfill, or null
  const char8_t* refusal;  // the whole message after "[error] "; null: the file is read
};

// Reads the check-point file of `c` with check points 1 and 2 in use and the
// earth pressure computed from `source`; how the read ended.
RunOutcome read_case(const SoilCase& c, int source = COMPUTED) {
  reset_design_model();
  g_check_point_count = 2;
  g_backfill_type = c.backfill_type;
  g_earth_pressure_source = source;
  set_single_material_backfill();
  if (c.change_backfill != nullptr) c.change_backfill(g_backfill_soil);
  write_file("gvrknt.cal", check_point_file(c.changed));
  return run_catching_end([] { read_check_point_file(); });
}

void expect_outcome(const RunOutcome& outcome, const char8_t* refusal) {
  if (refusal != nullptr) {
    expect_refused(outcome, {utf8(u8"[error] ") + utf8(refusal)});
  } else {
    EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;  // the read returned
    EXPECT_EQ(outcome.shown, "");
  }
}

// Ten points 10, 9, .. 1 m: nine layers, the ninth (layer index 8) given on
// the second line of each member.
const std::map<int, std::string> TEN_POINTS = {
    {8, "10"}, {11, "10,9,8,7,6,5,4,3"}, {12, "2,1,0,0,0,0,0,0"}};

std::map<int, std::string> with(std::map<int, std::string> lines, int line,
                                const std::string& content) {
  lines[line] = content;
  return lines;
}

// Check point 2's record begins on line 24: φ on 37, γ on 43, γ' on 45; its
// γsat on 348.
const SoilCase REFUSED_CASES[] = {
    // Several layers: each check point's own layers in "gvrknt.cal".
    {"φ -30 of layer 1 of check point 1", SEVERAL_LAYERS, {{14, "-30.0,30,30,30,30,30,30,30"}},
     nullptr,
     u8"検討点設定ファイル (GVRKNT.CAL) の 14 行目の検討点 1 の土層 1 の内部摩擦角 φ (-30) "
     u8"が範囲外です。\n範囲は 0 以上 90 未満です。"},
    {"φ 90 of layer 2 of check point 2", SEVERAL_LAYERS, {{record_line(1, 14), "30,90,30,30,30,30,30,30"}},
     nullptr,
     u8"検討点設定ファイル (GVRKNT.CAL) の 37 行目の検討点 2 の土層 2 の内部摩擦角 φ (90) "
     u8"が範囲外です。\n範囲は 0 以上 90 未満です。"},
    {"γ 0 of layer 2 of check point 1", SEVERAL_LAYERS, {{20, "18,0,18,18,18,18,18,18"}}, nullptr,
     u8"検討点設定ファイル (GVRKNT.CAL) の 20 行目の検討点 1 の土層 2 の単位体積重量 γ (0) "
     u8"が 0 以下です。"},
    {"γ' -10 of layer 1 of check point 2", SEVERAL_LAYERS,
     {{record_line(1, 22), "-10,10,10,10,10,10,10,10"}}, nullptr,
     u8"検討点設定ファイル (GVRKNT.CAL) の 45 行目の検討点 2 の土層 1 の水中単位体積重量 γ' (-10) "
     u8"が 0 以下です。"},
    {"γ' 0 of layer 1 of check point 1", SEVERAL_LAYERS, {{22, "0.0,10,10,10,10,10,10,10"}}, nullptr,
     u8"検討点設定ファイル (GVRKNT.CAL) の 22 行目の検討点 1 の土層 1 の水中単位体積重量 γ' (0) "
     u8"が 0 以下です。"},
    {"γsat -20 of layer 2 of check point 2", SEVERAL_LAYERS,
     {{SATURATED_FIRST_LINE + 2, "20,-20,20,20,20,20,20,20"}}, nullptr,
     u8"検討点設定ファイル (GVRKNT.CAL) の 348 行目の検討点 2 の土層 2 の飽和単位体積重量 γsat (-20) "
     u8"が 0 未満です。"},
    {"φ -1 of layer 9, on the second line", SEVERAL_LAYERS,
     with(TEN_POINTS, 15, "-1,30,30,30,30,30,30,30"), nullptr,
     u8"検討点設定ファイル (GVRKNT.CAL) の 15 行目の検討点 1 の土層 9 の内部摩擦角 φ (-1) "
     u8"が範囲外です。\n範囲は 0 以上 90 未満です。"},
    {"γsat -1 of layer 9, on the second line", SEVERAL_LAYERS,
     with(TEN_POINTS, SATURATED_FIRST_LINE + 1, "-1,20,20,20,20,20,20,20"), nullptr,
     u8"検討点設定ファイル (GVRKNT.CAL) の 347 行目の検討点 1 の土層 9 の飽和単位体積重量 γsat (-1) "
     u8"が 0 未満です。"},
    // A single material: layer 0 of the condition file for every layer.
    {"φ -30 of the single material", SINGLE_MATERIAL, {},
     [](BackfillSoil& s) { s.phi[0] = -30.0; },
     u8"条件設定ファイル (GVRJKN.CAL) の 32 行目の背面土の内部摩擦角 φ (-30) が範囲外です。\n"
     u8"範囲は 0 以上 90 未満です。"},
    {"γ 0 of the single material", SINGLE_MATERIAL, {},
     [](BackfillSoil& s) { s.unit_weight[0][0] = 0.0; },
     u8"条件設定ファイル (GVRJKN.CAL) の 38 行目の背面土の単位体積重量 γ (0) が 0 以下です。"},
    {"γ' -10 of the single material", SINGLE_MATERIAL, {},
     [](BackfillSoil& s) { s.unit_weight[0][1] = -10.0; },
     u8"条件設定ファイル (GVRJKN.CAL) の 40 行目の背面土の水中単位体積重量 γ' (-10) が 0 以下です。"},
    {"γsat -0.5 of the single material", SINGLE_MATERIAL, {},
     [](BackfillSoil& s) { s.unit_weight[0][2] = -0.5; },
     u8"条件設定ファイル (GVRJKN.CAL) の 170 行目の背面土の飽和単位体積重量 γsat (-0.5) "
     u8"が 0 未満です。"},
};

TEST_F(SoilValuesCheckTest, SoilValuesNoSoilCanHaveAreRefusedInTheLayersTheCheckPointsUse) {
  for (const SoilCase& c : REFUSED_CASES) {
    SCOPED_TRACE(c.label);
    expect_outcome(read_case(c), c.refusal);
  }
}

// δ, δe and β of any sign, φ of 0 and just below 90, γsat of 0; values of
// layers and check points no earth pressure is computed with.
const SoilCase KEPT_CASES[] = {
    {"negative δ, δe and β", SEVERAL_LAYERS,
     {{13, "-10"}, {16, "-15,-15,15,15,15,15,15,15"}, {18, "-20,-20,15,15,15,15,15,15"}}, nullptr,
     nullptr},
    {"negative δ, δe and β of the single material", SINGLE_MATERIAL, {},
     [](BackfillSoil& s) {
       s.beta = -10.0;
       s.delta[0][0] = -15.0;
       s.delta[0][1] = -20.0;
     },
     nullptr},
    {"φ 0 and 89.9, γsat 0", SEVERAL_LAYERS,
     {{14, "0,89.9,30,30,30,30,30,30"}, {SATURATED_FIRST_LINE, "0,0,20,20,20,20,20,20"}}, nullptr,
     nullptr},
    {"φ 0 and γsat 0 of the single material (no section 2)", SINGLE_MATERIAL, {},
     [](BackfillSoil& s) {
       s.phi[0] = 0.0;
       s.unit_weight[0][2] = 0.0;
     },
     nullptr},
    {"layers below the last earth-pressure point", SEVERAL_LAYERS,
     {{14, "30,30,-30,-30,-30,-30,-30,-30"}, {15, "-30,-30,-30,-30,-30,-30,-30,-30"},
      {20, "18,18,0,0,0,0,0,0"}, {22, "10,10,-1,-1,-1,-1,-1,-1"},
      {SATURATED_FIRST_LINE, "20,20,-1,-1,-1,-1,-1,-1"}},
     nullptr, nullptr},
    // Layer 1 between two points at level 3 is a ledge: it weighs nothing.
    {"a ledge without thickness", SEVERAL_LAYERS,
     {{11, "3,3,-12,0,0,0,0,0"}, {14, "-30,30,30,30,30,30,30,30"}, {20, "0,18,18,18,18,18,18,18"},
      {22, "0,10,10,10,10,10,10,10"}, {SATURATED_FIRST_LINE, "-1,20,20,20,20,20,20,20"}},
     nullptr, nullptr},
    {"a check point beyond the count", SEVERAL_LAYERS,
     {{record_line(2, 14), "-30,-30,30,30,30,30,30,30"}, {record_line(2, 20), "0,0,18,18,18,18,18,18"}},
     nullptr, nullptr},
    // With a single material the check points' own soil and the condition
    // file's other layers are not used.
    {"own soil with a single material", SINGLE_MATERIAL,
     {{14, "-30,-30,30,30,30,30,30,30"}, {20, "0,0,18,18,18,18,18,18"},
      {22, "-10,-10,10,10,10,10,10,10"}, {SATURATED_FIRST_LINE, "-1,-1,20,20,20,20,20,20"}},
     [](BackfillSoil& s) {
       s.phi[1] = -30.0;
       s.unit_weight[1][0] = -1.0;
     },
     nullptr},
};

TEST_F(SoilValuesCheckTest, SoilValuesAtTheirBoundsAndOutOfUseAreKept) {
  for (const SoilCase& c : KEPT_CASES) {
    SCOPED_TRACE(c.label);
    expect_outcome(read_case(c), nullptr);
  }
  EXPECT_EQ(g_check_points[0].soil.phi[0], -30.0);  // read and not used
}

// Earth pressures given in "GVRDAP.CAL", as intensities (1) or resultants
// (2), use no soil: nothing is refused.
TEST_F(SoilValuesCheckTest, GivenEarthPressuresUseNoSoil) {
  for (int source : {1, 2})
    for (const SoilCase& c : REFUSED_CASES) {
      SCOPED_TRACE(std::string(c.label) + ", source " + std::to_string(source));
      expect_outcome(read_case(c, source), nullptr);
    }
}

}  // namespace
