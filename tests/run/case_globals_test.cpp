/*
 * Checks how the case globals set by set_case_under_way map to a case number, the tide of the
 * case, a surcharge column and an other-force slot. It also checks that the tide table, case flags
 * and case title are read only when the case has a tide of its own. Each row of CASE_STATES runs
 * as its own parameterised instance, named after the row.
 */
#include "run/case_globals.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>

#include "model/design_model.h"
#include "tests/support/case_step_test.h"

namespace {

// The fields before "Expected" are passed to set_case_under_way in argument order; the rest are
// what the accessors must return for that case.
struct CaseState {
  const char* name;
  int recession_pass;
  int tide_index;
  int seismic_case;
  int recession_case;
  // Expected:
  int case_number;
  int case_tide;
  int surcharge_column;
  int other_force_slot;
};

// gtest uses this to print only the row name in failure messages instead of the raw bytes of the
// struct.
void PrintTo(const CaseState& c, std::ostream* out) { *out << c.name; }

// Case number 2 × tide + seismic, or 4 + design tide; surcharge columns
// 0 L.W.L. ordinary, 1 L.W.L. seismic, 2 H.W.L. ordinary, 3 H.W.L. seismic,
// 4 recession; other-force slots 0, 1, 3 (H.W.L. ordinary), 4, 2 (recession).
const CaseState CASE_STATES[] = {
    {"LwlOrdinary", 0, 0, 0, 0, 0, TIDE_LWL, 0, 0},
    {"LwlSeismic", 0, 0, 1, 0, 1, TIDE_LWL, 1, 1},
    {"HwlOrdinary", 0, 1, 0, 0, 2, TIDE_HWL, 2, 3},
    {"HwlSeismic", 0, 1, 1, 0, 3, TIDE_HWL, 3, 4},
    {"RecessionFirstTide", 1, 2, 0, 0, 4, NO_TIDE, 4, 2},
    {"RecessionThirdTide", 1, 2, 0, 2, 6, NO_TIDE, 4, 2},
};

class CaseGlobalsTest : public CaseStepTest, public ::testing::WithParamInterface<CaseState> {
 protected:
  void SetUp() override {
    CaseStepTest::SetUp();
    const CaseState& state = GetParam();
    set_case_under_way(state.recession_pass, state.tide_index, state.seismic_case,
                       state.recession_case);
  }
};

TEST_P(CaseGlobalsTest, NumbersAndSlotsOfTheCase) {
  const CaseState& state = GetParam();
  EXPECT_EQ(case_number(), state.case_number);
  EXPECT_EQ(case_tide(), state.case_tide);
  EXPECT_EQ(surcharge_case_column(), state.surcharge_column);
  EXPECT_EQ(other_force_slot(), state.other_force_slot);
}

TEST_P(CaseGlobalsTest, TwoTideTablesAreReadOnlyForATideOfTheirOwn) {
  // Guard entries around the table show any read past either end.
  struct {
    double before = -1.0;
    double table[TIDE_COUNT] = {10.0, 20.0};
    double after = -2.0;
  } tides;
  // The flags are set so that L.W.L. has only ordinary and H.W.L. only seismic; a read from the
  // wrong tide row then gives the wrong flag.
  g_case_flags[0][0] = 1;
  g_case_flags[0][1] = 0;
  g_case_flags[1][0] = 0;
  g_case_flags[1][1] = 1;
  // Every title differs, so case_title must pick exactly the slot of the case number.
  std::strcpy(g_case_titles[0], "L0");
  std::strcpy(g_case_titles[1], "L1");
  std::strcpy(g_case_titles[2], "H0");
  std::strcpy(g_case_titles[3], "H1");

  const CaseState& state = GetParam();
  const double* entry = tide_entry(tides.table);
  // The recession rows have no tide, so no table entry, flag or title may come back.
  if (state.case_tide == NO_TIDE) {
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(case_flag(CONDITION_ORDINARY), 0);
    EXPECT_EQ(case_flag(CONDITION_SEISMIC), 0);
    EXPECT_STREQ(case_title(), "");
  } else {
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry, state.case_tide == TIDE_LWL ? 10.0 : 20.0);
    EXPECT_EQ(case_flag(CONDITION_ORDINARY), state.case_tide == TIDE_LWL ? 1 : 0);
    EXPECT_EQ(case_flag(CONDITION_SEISMIC), state.case_tide == TIDE_LWL ? 0 : 1);
    EXPECT_STREQ(case_title(), g_case_titles[state.case_number]);
  }
  // A condition outside the two known ones yields 0 in every case, tide or not.
  EXPECT_EQ(case_flag(-1), 0);
  EXPECT_EQ(case_flag(2), 0);
}

// The name generator turns each row into an instance such as Cases/CaseGlobalsTest.HwlSeismic.
INSTANTIATE_TEST_SUITE_P(Cases, CaseGlobalsTest, ::testing::ValuesIn(CASE_STATES),
                         [](const auto& info) { return std::string(info.param.name); });

class CaseGlobalsBetweenPassesTest : public CaseStepTest {};

TEST_F(CaseGlobalsBetweenPassesTest, TideTwoBeforeTheRecessionPassHasNoTideEntry) {
  // The ordinary/seismic loop leaves the tide at 2 before the recession
  // pass is switched on.
  set_case_under_way(0, 2, 0, 0);
  // With tide index 2 a direct lookup would land beyond the two entries given here, so the null
  // result proves no such read is made.
  double table[TIDE_COUNT] = {1.0, 2.0};
  EXPECT_EQ(case_tide(), NO_TIDE);
  EXPECT_EQ(tide_entry(table), nullptr);
  EXPECT_EQ(case_flag(CONDITION_ORDINARY), 0);
  EXPECT_STREQ(case_title(), "");
}

}  // namespace
