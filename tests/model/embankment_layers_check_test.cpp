#include "model/embankment_layers_check.h"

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

// The unit weights of the embankment layers that weigh on the failure wedge:
// what no soil can have is refused when the condition file is read, naming
// the line of the layer and the value.

namespace {

constexpr int EMBANKMENT_LAYERS = 2;
constexpr int COMPLETE_LINES = 329 + EMBANKMENT_LAYERS;
// Lines 218 (embankment shape mode) and 224 + n (earth-pressure source).
constexpr int EMBANKMENT_MODE_LINE = 218;
constexpr int SOURCE_LINE = 224 + EMBANKMENT_LAYERS;

using LineChanges = std::vector<std::pair<int, std::string>>;

class EmbankmentLayersCheckTest : public DesignModelTest {};

// Reads the variant file (condition_file_variants.h) with `changes` applied;
// how the read ended.
RunOutcome read_changed(const LineChanges& changes) {
  reset_design_model();
  std::vector<std::string> lines = complete_condition_lines(EMBANKMENT_LAYERS);
  for (const auto& [number, content] : changes) lines[number - 1] = content;
  write_file("gvrjkn.cal", join_lines(lines, COMPLETE_LINES, true));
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

// The variant's two embankment layers (lines 220, 221: top 3 - i, γ 18 + i,
// γ' 10 + i) weigh on the failure wedge when the ground is the embankment
// polygon (line 218: 1) and the earth pressure is computed (line 226: 0).
TEST_F(EmbankmentLayersCheckTest, UnitWeightsNoSoilCanHaveAreRefusedWhereTheLayersWeigh) {
  const std::pair<int, std::string> computed = {SOURCE_LINE, "0"};
  const ValueCase cases[] = {
      {"γ 0 of layer 1", {computed, {220, "3,0,10"}},
       u8"の 220 行目の盛土土層 1 の単位体積重量 γ (0) が 0 以下です。"},
      {"γ -19 of layer 2", {computed, {221, "2,-19,11"}},
       u8"の 221 行目の盛土土層 2 の単位体積重量 γ (-19) が 0 以下です。"},
      {"γ' -10.5 of layer 2", {computed, {221, "2,19,-10.50"}},
       u8"の 221 行目の盛土土層 2 の水中単位体積重量 γ' (-10.5) が 0 未満です。"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.label);
    expect_refused(read_changed(c.changes),
                   {utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) ") + utf8(c.refusal)});
  }
  // γ' of 0; no embankment polygon; earth pressures given in GVRDAP.CAL.
  expect_read(read_changed({computed, {221, "2,19,0"}}));
  expect_read(read_changed({computed, {EMBANKMENT_MODE_LINE, "0"}, {220, "3,0,-1"}}));
  for (const char* source : {"1", "2"}) expect_read(read_changed({{SOURCE_LINE, source}, {220, "3,-1,-1"}}));
}

}  // namespace
