#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "model/check_point_blocks_check.h"
#include "model/design_model.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// A check point in use on which no block stands is refused when the run
// computes a case: every case would sum a wall weight of 0 there and
// certify a wall that is not there.
//
// The wall of these cases: a polygon block in slot 0 and a rectangle block
// in slot 12 (the second line of flags); every other slot is empty.

namespace {

using SlotFlags = std::initializer_list<std::pair<int, int>>;  // (slot, flag)

// Which cases the run computes.
void lwl_ordinary_case() { g_case_flags[0][0] = 1; }
void no_case() {}
void wave_recession_tide_2() {
  g_recession_conditions.enabled = 1;
  g_recession_conditions.tide_enabled[2] = 1;
}
// Tide 3 is never computed.
void wave_recession_tide_3() {
  g_recession_conditions.enabled = 1;
  g_recession_conditions.tide_enabled[3] = 1;
}
// L.W.L. 0.0 to H.W.L. 1.0 at a pitch of 0.5.
void tide_sweep() {
  g_hwl = 1.0;
  g_lwl = 0.0;
  g_sweep_enabled = 1;
  g_sweep_step = 0.5;
}

struct StandCase {
  const char* label;
  int check_points;  // in use
  SlotFlags flags_1, flags_2;  // of check points 1 and 2
  void (*cases_of_run)();
  const char8_t* refusal = nullptr;  // part of the message; unused when accepted
};

void set_flags(CheckPoint& point, SlotFlags flags) {
  for (const auto& [slot, flag] : flags) point.related_blocks[slot] = flag;
}

class CheckPointBlocksCheckTest : public DesignModelTest {
 protected:
  static RunOutcome check(const StandCase& c) {
    reset_design_model();
    for (WallBlock& block : g_blocks) block.kind = static_cast<BlockKind>(-1);
    g_blocks[0].kind = BLOCK_POLYGON;
    g_blocks[12].kind = BLOCK_RECTANGLE;
    g_check_point_count = c.check_points;
    set_flags(g_check_points[0], c.flags_1);
    set_flags(g_check_points[1], c.flags_2);
    c.cases_of_run();
    return run_catching_end([] { check_blocks_stand_on_check_points(); });
  }
};

constexpr const char8_t* NO_FLAG_SET =
    u8"(0,0,0,0,0,0,0,0,0,0 / 0,0,0,0,0,0,0,0,0,0) に、この検討点に立つブロックがありません。";

TEST_F(CheckPointBlocksCheckTest, RefusesACheckPointInUseWithoutBlocks) {
  // Check point n (from 1) has its flags on lines 23 (n - 1) + 6 and + 7.
  const StandCase cases[] = {
      {"check point 1 without flags", 2, {}, {{0, 1}}, lwl_ordinary_case,
       u8"の 6 行目～7 行目、検討点 1 の関連ブロック "},
      {"check point 2 without flags", 2, {{0, 1}}, {}, lwl_ordinary_case,
       u8"の 29 行目～30 行目、検討点 2 の関連ブロック "},
      {"only the wave-recession pass computes", 1, {}, {}, wave_recession_tide_2,
       u8"の 6 行目～7 行目、検討点 1 の関連ブロック "},
      {"only the tide sweep computes", 1, {}, {}, tide_sweep,
       u8"の 6 行目～7 行目、検討点 1 の関連ブロック "},
  };
  for (const StandCase& c : cases) {
    SCOPED_TRACE(c.label);
    expect_refused(check(c), {utf8(u8"[error] 検討点設定ファイル (GVRKNT.CAL) ") + utf8(c.refusal) +
                                  utf8(NO_FLAG_SET)});
  }
}

// A flag stands a block on the check point only when it is 1 and its slot
// holds a block; the flags are shown as they are.
TEST_F(CheckPointBlocksCheckTest, FlagsThatStandNoBlockAreRefusedAsNone) {
  const StandCase cases[] = {
      {"a flag on an empty slot", 1, {{3, 1}}, {}, lwl_ordinary_case,
       u8"(0,0,0,1,0,0,0,0,0,0 / 0,0,0,0,0,0,0,0,0,0)"},
      {"a flag of 2", 1, {{0, 2}, {12, 2}}, {}, lwl_ordinary_case,
       u8"(2,0,0,0,0,0,0,0,0,0 / 0,0,2,0,0,0,0,0,0,0)"},
  };
  for (const StandCase& c : cases) {
    SCOPED_TRACE(c.label);
    expect_refused(check(c), {utf8(u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 6 行目～7 行目、"
                                   u8"検討点 1 の関連ブロック ") +
                                  utf8(c.refusal)});
  }
}

TEST_F(CheckPointBlocksCheckTest, KeepsCheckPointsThatCarryABlockOrAreNotComputed) {
  const StandCase cases[] = {
      {"a block on the second line of flags", 2, {{12, 1}}, {{0, 1}}, lwl_ordinary_case},
      {"a check point beyond the count", 1, {{0, 1}}, {}, lwl_ordinary_case},
      {"no case computed", 2, {}, {}, no_case},
      {"only the recession tide 3, which is never computed", 1, {}, {}, wave_recession_tide_3},
  };
  for (const StandCase& c : cases) {
    SCOPED_TRACE(c.label);
    const RunOutcome outcome = check(c);
    EXPECT_EQ(outcome.exit_code, -100) << outcome.shown;
  }
}

}  // namespace
