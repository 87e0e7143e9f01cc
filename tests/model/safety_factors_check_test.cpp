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

// A required safety factor (lines 22, 23, 25 and 26 of "gvrjkn.cal") of 0
// or less passes every result it is compared with, so it is refused, in
// each condition that a case of the run checks and nowhere else.
//
// The variant file of the reader's tests computes every pass: design
// standard 1 (line 6), H.W.L. 1.8 and L.W.L. 0.2 (line 8), 3 check points
// (line 20), the wave-recession check with design tides 0 and 1 (lines 124,
// 126), the load cases L.W.L. ordinary, H.W.L. ordinary and H.W.L. seismic
// (line 224 with two embankment layers) and the tide sweep at a pitch of 0.1
// (line 228). Each case below edits a few lines of it.

namespace {

constexpr int LAYERS = 2;
constexpr int DESIGN_STANDARD_LINE = 6;
constexpr int TIDE_LINE = 8;
constexpr int CHECK_POINT_COUNT_LINE = 20;
constexpr int RECESSION_SWITCH_LINE = 124;
constexpr int RECESSION_TIDES_LINE = 126;
constexpr int CASE_FLAGS_LINE = 222 + LAYERS;
constexpr int SWEEP_LINE = 226 + LAYERS;

using Edits = LineEdits;

// Pass settings: only the cases named are computed.
const Edits NO_SWEEP = {{SWEEP_LINE, "0,0.1"}};
const Edits NO_RECESSION = {{RECESSION_SWITCH_LINE, "2"}};

struct RefusedCase {
  const char* label;
  Edits edits;
  const char8_t* refusal;  // what follows the file title
};

struct KeptCase {
  const char* label;
  Edits edits;
};

using SafetyFactorsCheckTest = DesignModelTest;

TEST_F(SafetyFactorsCheckTest, VariantFileHasTheLinesTheCasesEdit) {
  const std::vector<std::string> lines = complete_condition_lines(LAYERS);
  EXPECT_EQ(lines[DESIGN_STANDARD_LINE - 1], "1");
  EXPECT_EQ(lines[TIDE_LINE - 1], "1.8,0.2,0.9,9,9,9,9,9");
  EXPECT_EQ(lines[CHECK_POINT_COUNT_LINE - 1], "3");
  EXPECT_EQ(lines[22 - 1], "1.2,1.0");
  EXPECT_EQ(lines[23 - 1], "1.3,1.1");
  EXPECT_EQ(lines[25 - 1], "500,600");
  EXPECT_EQ(lines[26 - 1], "1.05,1.01");
  EXPECT_EQ(lines[RECESSION_SWITCH_LINE - 1], "1");
  EXPECT_EQ(lines[RECESSION_TIDES_LINE - 1], "1,1,0,0");
  EXPECT_EQ(lines[CASE_FLAGS_LINE - 1], "1,0,1,1");
  EXPECT_EQ(lines[SWEEP_LINE - 1], "1,0.1");
}

TEST_F(SafetyFactorsCheckTest, RefusesARequiredValueOfZeroOrLessThatACaseChecks) {
  const RefusedCase cases[] = {
      // The ordinary value comes first on its line.
      {"sliding -1.0 in both conditions", {{22, "-1.0,-1.0"}},
       u8"の 22 行目の常時の滑動の安全率 (-1.0) が 0 以下です。"},
      // H.W.L. seismic alone checks the seismic condition.
      {"seismic sliding 0, H.W.L. seismic only",
       Edits{{22, "1.2,0"}, {CASE_FLAGS_LINE, "0,0,0,1"}} + NO_SWEEP + NO_RECESSION,
       u8"の 22 行目の地震時の滑動の安全率 (0) が 0 以下です。"},
      // A line without its seismic value leaves it at 0: the value held is
      // named.
      {"seismic sliding left out", {{22, "1.2"}},
       u8"の 22 行目の地震時の滑動の安全率 (0) が 0 以下です。"},
      {"seismic sliding empty after its comma", {{22, "1.2,"}},
       u8"の 22 行目の地震時の滑動の安全率 (0) が 0 以下です。"},
      // The tide sweep checks both conditions whatever the load cases say.
      {"seismic overturning -1.1, the tide sweep only",
       Edits{{23, "1.3,-1.1"}, {CASE_FLAGS_LINE, "0,0,0,0"}} + NO_RECESSION,
       u8"の 23 行目の地震時の転倒の安全率 (-1.1) が 0 以下です。"},
      // The wave-recession cases are ordinary cases.
      {"ordinary toe pressure 0, the wave recession only",
       Edits{{25, "0,600"}, {CASE_FLAGS_LINE, "0,0,0,0"}} + NO_SWEEP,
       u8"の 25 行目の常時の許容端趾圧 (0) が 0 以下です。"},
      {"seismic toe pressure -600, the tide sweep only",
       Edits{{25, "500,-600"}, {CASE_FLAGS_LINE, "0,0,0,0"}} + NO_RECESSION,
       u8"の 25 行目の地震時の許容端趾圧 (-600) が 0 以下です。"},
      {"seismic eccentric inclined load -1, H.W.L. seismic", {{26, "1.05,-1"}},
       u8"の 26 行目の地震時の偏心傾斜荷重の安全率 (-1) が 0 以下です。"},
      {"ordinary eccentric inclined load -0.5, the wave recession only",
       Edits{{26, "-0.5,1.01"}, {CASE_FLAGS_LINE, "0,0,0,0"}} + NO_SWEEP,
       u8"の 26 行目の常時の偏心傾斜荷重の安全率 (-0.5) が 0 以下です。"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    expect_refused(read_condition_variant(LAYERS, c.edits),
                   {utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) ") + utf8(c.refusal)});
  }
}

// The values of a condition that no case of the run checks are read and
// kept, whatever they are.
TEST_F(SafetyFactorsCheckTest, KeepsTheValuesNoCaseChecks) {
  const Edits seismic_values_negative = {
      {22, "1.2,-1"}, {23, "1.3,-1"}, {25, "500,-600"}, {26, "1.05,-1"}};
  const Edits ordinary_values_negative = {
      {22, "-1,1.0"}, {23, "0,1.1"}, {25, "-500,600"}, {26, "0,1.01"}};
  const KeptCase cases[] = {
      {"no seismic case", seismic_values_negative + Edits{{CASE_FLAGS_LINE, "1,0,1,0"}} + NO_SWEEP},
      {"no ordinary case",
       ordinary_values_negative + Edits{{CASE_FLAGS_LINE, "0,1,0,1"}} + NO_SWEEP + NO_RECESSION},
      // The wave-recession pass is on, but its only tide switched on is
      // tide 3, which the pass never computes.
      {"no ordinary case, the recession tide 3 only",
       ordinary_values_negative + Edits{{CASE_FLAGS_LINE, "0,1,0,1"}, {RECESSION_TIDES_LINE, "0,0,0,1"}} +
           NO_SWEEP},
      // A case is computed only where its switch is 1: load-case flags and
      // recession tide switches of 2 compute nothing.
      {"switches of 2 compute no case",
       Edits{{22, "-1,-1"}, {23, "0,-1"}, {25, "-500,-600"}, {26, "0,-1"},
             {CASE_FLAGS_LINE, "2,2,2,2"}, {RECESSION_TIDES_LINE, "2,2,0,0"}} + NO_SWEEP},
      // The tide sweep computes seismic cases, but writes no result tables:
      // nothing hands the seismic eccentric inclined-load factor on.
      {"seismic eccentric inclined load -1, seismic cases of the tide sweep only",
       Edits{{26, "1.05,-1"}, {CASE_FLAGS_LINE, "1,0,1,0"}}},
      // L.W.L. 1.8 lies 16 pitches of 0.1 above H.W.L. 0.2: the sweep
      // needs trunc((0.2 - 1.8) / 0.1) + 2 = -14 trial records, none.
      {"a tide sweep that visits no level",
       seismic_values_negative +
           Edits{{TIDE_LINE, "0.2,1.8,0.9,9,9,9,9,9"}, {CASE_FLAGS_LINE, "1,0,1,0"}}},
      // From design standard 3 on the overturning is checked by the
      // eccentricity of the resultant.
      {"overturning under design standard 3",
       {{DESIGN_STANDARD_LINE, "3"}, {23, "-1.3,-1.1"}}},
      // Without a check point nothing is compared with any value.
      {"no check point in use",
       {{22, "-1,-1"}, {23, "-1,-1"}, {25, "-500,-600"}, {26, "0,0"}, {CHECK_POINT_COUNT_LINE, "0"}}},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    const RunOutcome outcome = read_condition_variant(LAYERS, c.edits);
    EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;
  }
  // The values are kept as read.
  EXPECT_EQ(g_safety_factors.sliding[0], -1.0);
  EXPECT_EQ(g_safety_factors.sliding[1], -1.0);
  EXPECT_EQ(g_safety_factors.allowable_toe_pressure[1], -600.0);
}

}  // namespace
