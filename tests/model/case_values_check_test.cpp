#include "model/case_values_check.h"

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

// The seismic coefficients (line 11 of "gvrjkn.cal"), the unit weight of
// water (line 15) and the design wave heights (line 142) that a computed
// case works with are refused where no design can have them, once the whole
// file is read; where no case uses them they are kept.
//
// The variant file of the reader's tests: line 10 method 2 (point formula),
// line 11 "0.15,0.12,0.1,…" (kh for earth pressure, k', kh for inertia),
// line 15 γw 10.1, the wave-recession check on (line 124) with tides 1 and 2
// (line 126, named TIDE-A and TIDE-B) and wave heights "2,2.5,3,3.5" (line
// 142), dynamic water on (line 167), with two embankment layers the load
// cases L.W.L. ordinary, H.W.L. ordinary and H.W.L. seismic (line 224),
// earth pressure given as resultants (line 226) and the tide sweep on (line
// 228). Each case edits a few lines of it.

namespace {

constexpr int LAYERS = 2;
constexpr int KH_METHOD_LINE = 10;
constexpr int SEISMIC_LINE = 11;
constexpr int WATER_LINE = 15;
constexpr int CHECK_POINTS_LINE = 20;
constexpr int RECESSION_SWITCH_LINE = 124;
constexpr int RECESSION_TIDES_LINE = 126;
constexpr int WAVE_HEIGHTS_LINE = 142;
constexpr int DYNAMIC_WATER_LINE = 167;
constexpr int CASE_FLAGS_LINE = 222 + LAYERS;
constexpr int EARTH_PRESSURE_SOURCE_LINE = 224 + LAYERS;
constexpr int SWEEP_LINE = 226 + LAYERS;

using Edits = LineEdits;

// Pass settings.
const Edits NO_SWEEP = {{SWEEP_LINE, "0,0.1"}};
const Edits NO_RECESSION = {{RECESSION_SWITCH_LINE, "2"}};
const Edits NO_SEISMIC_CASE = Edits{{CASE_FLAGS_LINE, "1,0,1,0"}} + NO_SWEEP;
const Edits NO_CASE = Edits{{CASE_FLAGS_LINE, "0,0,0,0"}} + NO_SWEEP + NO_RECESSION;
const Edits EARTH_PRESSURE_COMPUTED = {{EARTH_PRESSURE_SOURCE_LINE, "0"}};
const Edits NO_DYNAMIC_WATER = {{DYNAMIC_WATER_LINE, "0"}};
const Edits NO_CHECK_POINT = {{CHECK_POINTS_LINE, "0"}};

using CaseValuesCheckTest = DesignModelTest;

TEST_F(CaseValuesCheckTest, VariantFileHasTheLinesTheCasesEdit) {
  const std::vector<std::string> lines = complete_condition_lines(LAYERS);
  EXPECT_EQ(lines[KH_METHOD_LINE - 1], "2");
  EXPECT_EQ(lines[SEISMIC_LINE - 1], "0.15,0.12,0.1,9,9,9,9,9");
  EXPECT_EQ(lines[WATER_LINE - 1], "10.1");
  EXPECT_EQ(lines[CHECK_POINTS_LINE - 1], "3");
  EXPECT_EQ(lines[RECESSION_SWITCH_LINE - 1], "1");
  EXPECT_EQ(lines[RECESSION_TIDES_LINE - 1], "1,1,0,0");
  EXPECT_EQ(lines[WAVE_HEIGHTS_LINE - 1], "2,2.5,3,3.5");
  EXPECT_EQ(lines[DYNAMIC_WATER_LINE - 1], "1");
  EXPECT_EQ(lines[CASE_FLAGS_LINE - 1], "1,0,1,1");
  EXPECT_EQ(lines[EARTH_PRESSURE_SOURCE_LINE - 1], "2");
  EXPECT_EQ(lines[SWEEP_LINE - 1], "1,0.1");
}

TEST_F(CaseValuesCheckTest, RefusesAValueNoDesignCanHaveThatACaseUses) {
  const struct {
    const char* label;
    Edits edits;
    const char8_t* refusal;  // what follows the file title
  } cases[] = {
      // The dynamic water pressure of the seismic cases takes kh for earth
      // pressure, whatever the source of the earth pressure.
      {"kh for earth pressure -0.15, dynamic water", {{SEISMIC_LINE, "-0.15,0.12,0.1"}},
       u8"の 11 行目の土圧用の設計震度 kh (-0.15) が 0 未満です。"},
      {"kh for earth pressure -0.15, earth pressure computed",
       Edits{{SEISMIC_LINE, "-0.15,0.12,0.1"}} + NO_DYNAMIC_WATER + EARTH_PRESSURE_COMPUTED,
       u8"の 11 行目の土圧用の設計震度 kh (-0.15) が 0 未満です。"},
      // Named as written, not as the number read (-0.25).
      {"k' -0.250 taken by method 1, earth pressure computed",
       Edits{{KH_METHOD_LINE, "1"}, {SEISMIC_LINE, "0.15,-0.250,0.1"}} + EARTH_PRESSURE_COMPUTED,
       u8"の 11 行目の見かけの震度 k' (-0.250) が 0 未満です。"},
      // H.W.L. seismic alone computes the inertia forces.
      {"kh for inertia -0.1, H.W.L. seismic only",
       Edits{{SEISMIC_LINE, "0.15,0.12,-0.1"}, {CASE_FLAGS_LINE, "0,0,0,1"}} + NO_SWEEP + NO_RECESSION,
       u8"の 11 行目の慣性力用の設計震度 kh (-0.1) が 0 未満です。"},
      // The tide sweep computes a seismic case at every level.
      {"kh for inertia -0.1, the tide sweep only",
       Edits{{SEISMIC_LINE, "0.15,0.12,-0.1"}, {CASE_FLAGS_LINE, "0,0,0,0"}} + NO_RECESSION,
       u8"の 11 行目の慣性力用の設計震度 kh (-0.1) が 0 未満です。"},
      {"γw 0", {{WATER_LINE, "0"}}, u8"の 15 行目の水の単位体積重量 γw (0) が 0 以下です。"},
      {"γw -10.1", {{WATER_LINE, "-10.1"}}, u8"の 15 行目の水の単位体積重量 γw (-10.1) が 0 以下です。"},
      // An empty line leaves γw at 0: the value held is named.
      {"γw left out", {{WATER_LINE, ""}}, u8"の 15 行目の水の単位体積重量 γw (0) が 0 以下です。"},
      // The wave-recession pass alone weighs water too.
      {"γw 0, the wave recession only",
       Edits{{WATER_LINE, "0.0"}, {CASE_FLAGS_LINE, "0,0,0,0"}} + NO_SWEEP,
       u8"の 15 行目の水の単位体積重量 γw (0.0) が 0 以下です。"},
      // Without a check point the wave pressures of the recession pass and
      // the page of the dynamic water pressure still take γw.
      {"γw 0 without a check point, the wave recession",
       Edits{{WATER_LINE, "0"}} + NO_CHECK_POINT + NO_SEISMIC_CASE,
       u8"の 15 行目の水の単位体積重量 γw (0) が 0 以下です。"},
      {"γw 0 without a check point, the dynamic water",
       Edits{{WATER_LINE, "0"}} + NO_CHECK_POINT + NO_RECESSION,
       u8"の 15 行目の水の単位体積重量 γw (0) が 0 以下です。"},
      {"wave height -2.00 of tide 1", {{WAVE_HEIGHTS_LINE, "-2.00,2.5,3,3.5"}},
       u8"の 142 行目の引き波時の検討潮位 1 (TIDE-A) の設計波高 ＨD (-2.00) が 0 未満です。"},
      {"wave height -0.5 of tide 2", {{WAVE_HEIGHTS_LINE, "2,-0.5,3,3.5"}},
       u8"の 142 行目の引き波時の検討潮位 2 (TIDE-B) の設計波高 ＨD (-0.5) が 0 未満です。"},
      // A tide without a name is named by its number alone.
      {"wave height -1 of tide 1 without a name", {{WAVE_HEIGHTS_LINE, "-1"}, {128, ""}},
       u8"の 142 行目の引き波時の検討潮位 1 の設計波高 ＨD (-1) が 0 未満です。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    expect_refused(read_condition_variant(LAYERS, c.edits),
                   {utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) ") + utf8(c.refusal)});
  }
}

// A value no case of the run uses is read and kept, whatever it is; 0 is
// kept where a case uses it (a seismic case without earthquake load, a
// tide without waves).
TEST_F(CaseValuesCheckTest, KeepsZeroAndTheValuesNoCaseUses) {
  const struct {
    const char* label;
    Edits edits;
  } cases[] = {
      {"coefficients and wave heights 0",
       Edits{{SEISMIC_LINE, "0,0,0"}, {WAVE_HEIGHTS_LINE, "0,0,0,0"}} + EARTH_PRESSURE_COMPUTED},
      {"k' 0 taken by method 1",
       Edits{{KH_METHOD_LINE, "1"}, {SEISMIC_LINE, "0.15,0,0.1"}} + EARTH_PRESSURE_COMPUTED},
      {"every coefficient below 0 without a seismic case", Edits{{SEISMIC_LINE, "-0.15,-0.12,-0.1"}} + NO_SEISMIC_CASE},
      // Given resultants and no dynamic water: no step takes kh for earth
      // pressure.
      {"kh for earth pressure -0.15 used by no step", Edits{{SEISMIC_LINE, "-0.15,0.12,0.1"}} + NO_DYNAMIC_WATER},
      // Method 2 computes k' by its formula; method 1 with given
      // resultants computes no earth pressure.
      {"k' -0.25 under method 2", Edits{{SEISMIC_LINE, "0.15,-0.25,0.1"}} + EARTH_PRESSURE_COMPUTED},
      {"k' -0.25 under method 1 with given resultants",
       {{KH_METHOD_LINE, "1"}, {SEISMIC_LINE, "0.15,-0.25,0.1"}}},
      {"γw 0 without a case", Edits{{WATER_LINE, "0"}} + NO_CASE},
      // Seismic cases without a check point, without the wave recession and
      // the dynamic water: no earth pressure, no block and no water is
      // computed (the input report only states the values).
      {"every coefficient below 0 and γw 0 without a check point",
       Edits{{KH_METHOD_LINE, "1"}, {SEISMIC_LINE, "-0.15,-0.25,-0.1"}, {WATER_LINE, "0"}} +
           NO_CHECK_POINT + EARTH_PRESSURE_COMPUTED + NO_DYNAMIC_WATER + NO_RECESSION},
      // Tides 3 and 4 are switched off, and the pass never computes tide 4.
      {"wave heights below 0 of tides not computed", {{WAVE_HEIGHTS_LINE, "2,2.5,-3,-3.5"}, {RECESSION_TIDES_LINE, "1,1,0,1"}}},
      {"wave heights below 0 without the wave-recession check",
       Edits{{WAVE_HEIGHTS_LINE, "-2,-2.5,-3,-3.5"}} + NO_RECESSION},
      // A tide is computed only where its switch is 1.
      {"wave height below 0 of a tide switched 2", {{WAVE_HEIGHTS_LINE, "-2,2.5,3,3.5"}, {RECESSION_TIDES_LINE, "2,1,0,0"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    const RunOutcome outcome = read_condition_variant(LAYERS, c.edits);
    EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;  // the read returned
  }
  EXPECT_EQ(g_recession_conditions.wave_height[0], -2.0);
}

}  // namespace
