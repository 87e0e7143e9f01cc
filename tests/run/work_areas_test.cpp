/*
 * Checks allocate_work_areas. It requests eight work areas in a fixed order, each sized one record
 * more than the check-point count, and every record starts at zero. A refused area ends the run
 * with status -1 and an error naming that area. The fixture installs record_and_refuse as
 * g_allocation_refusal; it logs each request's count and record size and refuses the call whose
 * 1-based position equals s_refused_call, so the tests see order, sizes and the stop after a
 * refusal.
 */
#include "run/work_areas.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstddef>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "run/record_allocation.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/record_bytes.h"
#include "tests/support/run_outcome.h"

namespace {

struct AllocationCall {
  std::size_t count;
  std::size_t record_size;
};

// Shared with the refusal hook and cleared in SetUp, so each test sees only its own requests.
std::vector<AllocationCall> s_calls;
std::size_t s_refused_call;  // 1-based; 0 refuses none

// A true result refuses the request. After the push, the size is this call's 1-based number, so a
// s_refused_call of 0 can never match.
bool record_and_refuse(std::size_t count, std::size_t record_size) {
  s_calls.push_back({count, record_size});
  return s_calls.size() == s_refused_call;
}

class WorkAreaTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    s_calls.clear();
    s_refused_call = 0;
    g_allocation_refusal = record_and_refuse;
  }
  // The hook is removed before the model is reset, so allocations made outside these tests are
  // never logged or refused.
  void TearDown() override {
    g_allocation_refusal = nullptr;
    DesignModelTest::TearDown();
  }
};

template <class Record>
void expect_zero_records(const std::unique_ptr<Record[]>& area, int records, const char* what) {
  // ASSERT_TRUE ends only this helper when an area is missing; the records are then checked byte
  // by byte from 0 to records - 1.
  ASSERT_TRUE(area) << what;
  for (int k = 0; k < records; ++k) EXPECT_TRUE(all_bytes_zero(area[k])) << what << " record " << k;
}

TEST_F(WorkAreaTest, EightAreasOfOneRecordMoreThanCheckPointsInOrder) {
  // Three check points give four records per area, which is the count each of the eight requests
  // must carry.
  g_check_point_count = 3;
  EXPECT_EQ(allocate_work_areas(), 0);
  const std::size_t sizes[] = {
      sizeof(EarthPressureWork), sizeof(DynamicWaterResult), sizeof(ResidualWaterDetail),
      sizeof(CheckPointForces),  sizeof(StabilityResult),    sizeof(WallSurcharge),
      sizeof(CheckPointOtherForces), sizeof(RecessionProfile),
  };
  // The sizes array lists the record types in request order, so a swapped allocation shows up as a
  // size mismatch at that position.
  ASSERT_EQ(s_calls.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(s_calls[k].count, 4u) << "area " << k + 1;
    EXPECT_EQ(s_calls[k].record_size, sizes[k]) << "area " << k + 1;
  }
}

TEST_F(WorkAreaTest, EveryRecordIncludingTheSpareOneStartsAtZero) {
  g_check_point_count = 2;
  allocate_work_areas();
  // Dirty the areas, then allocate again: the new areas must not show it.
  for (int k = 0; k < 3; ++k) {
    fill_with_pattern(g_earth_pressure_work[k]);
    fill_with_pattern(g_check_point_forces[k]);
    fill_with_pattern(g_stability_results[k]);
    fill_with_pattern(g_check_point_other_forces[k]);
  }
  allocate_work_areas();
  // A second reallocation checks that zeroing holds on every call, not only the first after a
  // dirty area.
  allocate_work_areas();
  expect_zero_records(g_earth_pressure_work, 3, "earth pressure");
  expect_zero_records(g_dynamic_water, 3, "dynamic water");
  expect_zero_records(g_residual_water_detail, 3, "residual water");
  expect_zero_records(g_check_point_forces, 3, "forces");
  expect_zero_records(g_stability_results, 3, "stability");
  expect_zero_records(g_check_point_other_forces, 3, "other forces");
  expect_zero_records(g_recession_profile, 3, "recession");
  // The surcharge records are checked field by field, since v is a container whose emptiness is
  // tested directly.
  for (int k = 0; k < 3; ++k) {
    const WallSurcharge& surcharge = g_wall_surcharge[k];
    EXPECT_EQ(surcharge.segment_count, 0);
    EXPECT_TRUE(surcharge.v.empty());
    EXPECT_EQ(surcharge.sum_v, 0.0);
    EXPECT_EQ(surcharge.sum_mv, 0.0);
    EXPECT_EQ(surcharge.sum_h, 0.0);
    EXPECT_EQ(surcharge.sum_mh, 0.0);
  }
}

TEST_F(WorkAreaTest, NoCheckPointStillGivesOneRecordPerArea) {
  // With no check points each area still gets the single spare record.
  g_check_point_count = 0;
  allocate_work_areas();
  ASSERT_EQ(s_calls.size(), 8u);
  for (const AllocationCall& call : s_calls) EXPECT_EQ(call.count, 1u);
}

struct RefusedArea {
  std::size_t call;
  const char8_t* message;
};

void PrintTo(const RefusedArea& area, std::ostream* out) { *out << "area " << area.call; }

class WorkAreaRefusalTest : public WorkAreaTest,
                            public ::testing::WithParamInterface<RefusedArea> {};

TEST_P(WorkAreaRefusalTest, ARefusedAreaIsNamedAndEndsTheRunWithStatusMinusOne) {
  g_check_point_count = 2;
  // Two check points make every refused request ask for three records; the parameter chooses which
  // of the eight requests fails.
  s_refused_call = GetParam().call;
  // run_catching_end intercepts the end of the run and returns its exit code, the status word
  // written and the text shown.
  const RunOutcome outcome = run_catching_end(allocate_work_areas);
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status_word, "-1\n");
  EXPECT_NE(outcome.shown.find(utf8(u8"[error] ") + utf8(GetParam().message)), std::string::npos)
      << outcome.shown;
  // Nothing is allocated after the refused area.
  EXPECT_EQ(s_calls.size(), GetParam().call);
}

// Calls 1 to 8 each get an instance named Area1 to Area8, whose message names the area requested
// at that position.
INSTANTIATE_TEST_SUITE_P(
    Areas, WorkAreaRefusalTest,
    ::testing::Values(RefusedArea{1, u8"メモリー(d)が確保できません"},
                      RefusedArea{2, u8"メモリー(dsu)が確保できません"},
                      RefusedArea{3, u8"メモリー(zsu)が確保できません"},
                      RefusedArea{4, u8"メモリー(g)が確保できません"},
                      RefusedArea{5, u8"メモリー(f)が確保できません"},
                      RefusedArea{6, u8"メモリー(jk)が確保できません"},
                      RefusedArea{7, u8"メモリー(sg)が確保できません"},
                      RefusedArea{8, u8"メモリー(ha)が確保できません"}),
    [](const auto& info) { return "Area" + std::to_string(info.param.call); });

}  // namespace
