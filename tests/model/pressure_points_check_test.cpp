#include "model/pressure_points_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/check_point_file.h"
#include "model/design_model.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// The earth-pressure points of a check point in use run from the top down;
// a point above the one before it is refused when the run computes a case,
// naming the file, the line of the higher point, the check point and both
// levels as written. Points at one level are a layer without thickness and
// are kept.
//
// The files of these cases: every line "0" but those a case gives, two
// check points in use, the polygon block of slot 0 (γ 18, γ' 10, γsat 20)
// standing on both, the earth pressure given as resultants (no soil
// values are checked) and the L.W.L. ordinary case computed.

namespace {

constexpr int RECORD_LINES = 23;
constexpr int FILE_LINES = 375;
constexpr int GIVEN_RESULTANTS = 2;  // g_earth_pressure_source

// Line n of the record of check point `index` (from 0).
int record_line(int index, int n) { return RECORD_LINES * index + n; }

// The lines of check points 1 and 2 that stand the block on them; the
// levels come from each case.
std::map<int, std::string> standing_check_points(std::map<int, std::string> lines) {
  for (int index : {0, 1}) lines.emplace(record_line(index, 6), "1,0,0,0,0,0,0,0,0,0");
  return lines;
}

std::string check_point_file(const std::map<int, std::string>& changed) {
  std::string text;
  for (int line = 1; line <= FILE_LINES; ++line) {
    auto found = changed.find(line);
    text += (found != changed.end() ? found->second : "0") + "\n";
  }
  return text;
}

void set_model(bool case_computed) {
  reset_design_model();
  g_check_point_count = 2;
  g_earth_pressure_source = GIVEN_RESULTANTS;
  g_blocks[0].unit_weight[0] = 18.0;
  g_blocks[0].unit_weight[1] = 10.0;
  g_blocks[0].unit_weight[2] = 20.0;
  g_case_flags[0][0] = case_computed ? 1 : 0;
}

RunOutcome read_file_of(const std::map<int, std::string>& lines, bool case_computed = true) {
  set_model(case_computed);
  write_file("gvrknt.cal", check_point_file(standing_check_points(lines)));
  return run_catching_end([] { read_check_point_file(); });
}

using PressurePointsCheckTest = DesignModelTest;

TEST_F(PressurePointsCheckTest, PointAboveThePointBeforeItIsRefused) {
  const struct {
    const char* label;
    std::map<int, std::string> lines;
    const char8_t* refusal;  // after "の <line> 行目の"
  } cases[] = {
      // The example's damage: check point b's second point at +12.000
      // instead of -12.000, above its first at +3.000.
      {"second point of check point 2 risen",
       {{record_line(1, 8), "2"}, {record_line(1, 11), "3.000,12.000,0.000,0.000,0.000,0.000,0.000,0.000"}},
       u8"34 行目の検討点 2 の土圧作用点 2 の標高 (12.000) が土圧作用点 1 の標高 (3.000) より"
       u8"高くなっています。\n土圧作用点は上から順に入力します。"},
      // A rise after a layer without thickness.
      {"third point above two at one level",
       {{8, "4"}, {11, "3,-2,-2,-1.5"}},
       u8"11 行目の検討点 1 の土圧作用点 4 の標高 (-1.5) が土圧作用点 3 の標高 (-2) より"
       u8"高くなっています。\n土圧作用点は上から順に入力します。"},
      // Point 9 on the second line of levels rises above point 8 on the
      // first: the line of the higher point is named.
      {"ninth point above the eighth",
       {{record_line(1, 8), "10"}, {record_line(1, 11), "10,9,8,7,6,5,4,3"}, {record_line(1, 12), "3.5,1"}},
       u8"35 行目の検討点 2 の土圧作用点 9 の標高 (3.5) が土圧作用点 8 の標高 (3) より"
       u8"高くなっています。\n土圧作用点は上から順に入力します。"},
      // Two tenths of a millimetre: more than the tolerance of one level.
      {"a rise of 0.0002", {{8, "2"}, {11, "3,3.0002"}},
       u8"11 行目の検討点 1 の土圧作用点 2 の標高 (3.0002) が土圧作用点 1 の標高 (3) より"
       u8"高くなっています。\n土圧作用点は上から順に入力します。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    expect_refused(read_file_of(c.lines),
                   {utf8(u8"[error] 検討点設定ファイル (GVRKNT.CAL) の ") + utf8(c.refusal)});
  }
}

TEST_F(PressurePointsCheckTest, PointsThatDoNotRiseOrAreNotComputedAreKept) {
  const struct {
    const char* label;
    std::map<int, std::string> lines;
    bool case_computed;
  } cases[] = {
      {"falling points", {{8, "3"}, {11, "3,-2,-12"}}, true},
      // A ledge of a stepped wall back: a layer without thickness.
      {"two points at one level", {{8, "4"}, {11, "3,-2,-2,-12"}}, true},
      // Within the tolerance of one level (0.0001).
      {"a rise of 0.00005", {{8, "2"}, {11, "3,3.00005"}}, true},
      // Points beyond the count are read and not used.
      {"a rising point beyond the count", {{8, "2"}, {11, "3,-2,5"}}, true},
      // Check point 3 is not in use.
      {"a check point not in use", {{record_line(2, 8), "2"}, {record_line(2, 11), "3,5"}}, true},
      // No case computed: no earth pressure is computed at the points.
      {"no case computed", {{8, "2"}, {11, "3,5"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const RunOutcome outcome = read_file_of(c.lines, c.case_computed);
    EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;  // the read returned
  }
  EXPECT_EQ(g_check_points[0].pressure_point_level[1], 5.0);
}

}  // namespace
