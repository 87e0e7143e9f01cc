/*
 * Tests the pass that weighs the wall's blocks for the case under way and appends their load pages
 * to a page list named after the case digit. The fixture sets the run stamp, data name, case
 * titles and one tide name, then stands a single rectangle block on check point 0 with R.W.L. 0.60
 * and kh 0.15. Each test picks cases through g_case_flags or set_case_under_way, runs the pass,
 * and compares the list text byte for byte with the totals left in g_check_point_forces[0]. The
 * seismic tests depend on call order: an ordinary run first leaves the weight that the seismic run
 * reuses.
 */
#include "weight/wall_weight_pass.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/work_areas.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/weight/weight_step_test.h"
#include "weight/block_loads.h"

namespace {

class WallWeightPassTest : public WeightStepTest {
 protected:
  void SetUp() override {
    WeightStepTest::SetUp();
    const int date_time[6] = {26, 12, 16, 9, 30, 0};
    // sizeof date_time covers all six ints, so every field of g_run_date_time is overwritten;
    // HEADER prints these six values in that order.
    std::memcpy(g_run_date_time, date_time, sizeof date_time);
    std::snprintf(g_data_name, sizeof g_data_name, "TEST");
    const char* const titles[4] = {"〈常  時 L.W.L.〉", "〈地震時 L.W.L.〉", "〈常  時 H.W.L.〉",
                                   "〈地震時 H.W.L.〉"};
    for (int n = 0; n < 4; ++n)
      std::snprintf(g_case_titles[n], sizeof g_case_titles[n], "%s", titles[n]);
    // Index 1 is the tide whose name appears in the wave recession title below.
    std::snprintf(g_recession_conditions.tide_name[1], TIDE_NAME_SIZE, "設計潮位２");
    // One rectangle block, slot 0 (letter A), from −2.50 to 1.00, on check
    // point a at −3.0; R.W.L. 0.60.
    set_rectangle_block(0, 0, "方塊", 3.05, 3.50, 0.45, -2.50, 18.0, 10.0, 20.0);
    g_check_points[0].level = -3.0;
    g_check_points[0].row_count = 1;
    // Standing the block on check point 0 is what makes its loads sum into
    // g_check_point_forces[0]; a block standing on no check point in use is skipped.
    stand_on(0, {0});
    g_rwl = 0.60;
    g_kh_inertia = 0.15;
  }
};

// Each of the six stamp values is right-aligned in four columns, followed by the data name.
const std::string HEADER = "  26  12  16   9  30   0        TEST\n";

TEST_F(WallWeightPassTest, OrdinaryCaseWeighsThenSumsThenBuoyancy) {
  g_case_flags[0][0] = 1;
  EXPECT_EQ(run_wall_weight_pass(), 0);
  EXPECT_EQ(read_file("GVR03BLK.PDT"),
            "壁体重量及び浮力 〈常  時 L.W.L.〉\n" + HEADER +
                "$1  GVR_BWT.PFM\n"
                "00  2-3\n"
                "$0  GVR_BLK.PFM\n"
                "$0  BKNI_000.PFM\n"
                "$0  GVR_BXY.PFM\n"
                "$1  GVR_BLV.PFM\n"
                "$0  M_BKV0A.PFM\n"
                "$1  GVR_FRK.PFM\n"
                "00  [3]\n"
                "$0  FKNI_000.PFM\n"
                "$0  GVR_BXY.PFM\n"
                "$1  GVR_FRV.PFM\n"
                "00  [4]\n"
                "$0  M_FKV0A.PFM\n"
                "$E\n");
  // The pass leaves the subsection at the last bracketed number it wrote to the list, here [4].
  EXPECT_EQ(g_report_subsection, 4);
  // 21.960 + 189.100 and the buoyancy 3.05 × 3.1 × 10 = 94.550, positive.
  EXPECT_NEAR(g_check_point_forces[0].sum_wv, 211.060, 1e-9);
  EXPECT_NEAR(g_check_point_forces[0].sum_u, 94.550, 1e-9);
}

TEST_F(WallWeightPassTest, SeismicCaseAfterItsOrdinaryCaseWritesOnlyTheInertia) {
  g_case_flags[0][0] = 1;
  // With both flags set, the second run below finds its ordinary case already done and takes the
  // short sequence.
  g_case_flags[0][1] = 1;
  run_wall_weight_pass();  // the ordinary case of the tide
  // The seismic case: the totals stay as the ordinary case left them (the
  // loads step has already negated the buoyancy); a changed R.W.L. would
  // change the weight if it were computed again.
  set_case_under_way(0, 0, 1, 0);
  // The chapter is printed as the first number of the "3-3" marker in the list.
  g_report_chapter = 3;
  CheckPointForces& forces = g_check_point_forces[0];
  // These sentinel totals, together with the far lower R.W.L., would show any recomputation of the
  // weight or buoyancy.
  forces.sum_wv = 111.0;
  forces.sum_mwv = 222.0;
  forces.sum_u = -333.0;
  forces.sum_mu = -444.0;
  g_rwl = -5.0;
  run_wall_weight_pass();
  EXPECT_EQ(read_file("GVR13BLK.PDT"),
            "壁体重量及び浮力 〈地震時 L.W.L.〉\n" + HEADER +
                "$1  GVR_BWT2.PFM\n"
                "00  3-3\n"
                "$0  GVR_BLH.PFM\n"
                "00  [1]\n"
                "$0  M_BKH1A.PFM\n"
                "$E\n");
  // The seismic run writes no weight page of its own.
  EXPECT_FALSE(file_exists("BKNI_100.PFM"));
  EXPECT_EQ(forces.sum_wv, 111.0);
  EXPECT_EQ(forces.sum_mwv, 222.0);
  EXPECT_EQ(forces.sum_u, -333.0);
  EXPECT_EQ(forces.sum_mu, -444.0);
  // From the ordinary case's W 211.060 at yG −0.768: Wh = 211.06 × 0.15 =
  // 31.659, y = −0.768 + 3 = 2.232, Mwh = 31.659 × 2.232 = 70.662888 -> 70.663.
  EXPECT_NEAR(forces.sum_wh, 31.659, 1e-9);
  EXPECT_NEAR(forces.sum_mwh, 70.663, 1e-9);
}

TEST_F(WallWeightPassTest, SeismicCaseWithoutItsOrdinaryCaseTakesTheFullSequence) {
  // Only the seismic flag is set, so the weight, inertia and buoyancy pages all appear and the
  // buoyancy subsections move on to [4] and [5].
  g_case_flags[0][1] = 1;
  set_case_under_way(0, 0, 1, 0);
  run_wall_weight_pass();
  EXPECT_EQ(read_file("GVR13BLK.PDT"),
            "壁体重量及び浮力 〈地震時 L.W.L.〉\n" + HEADER +
                "$1  GVR_BWT.PFM\n"
                "00  2-3\n"
                "$0  GVR_BLK.PFM\n"
                "$0  BKNI_100.PFM\n"
                "$0  GVR_BXY.PFM\n"
                "$1  GVR_BLV.PFM\n"
                "$0  M_BKV1A.PFM\n"
                "$1  GVR_BLH.PFM\n"
                "00  [3]\n"
                "$0  M_BKH1A.PFM\n"
                "$1  GVR_FRK.PFM\n"
                "00  [4]\n"
                "$0  FKNI_100.PFM\n"
                "$0  GVR_BXY.PFM\n"
                "$1  GVR_FRV.PFM\n"
                "00  [5]\n"
                "$0  M_FKV1A.PFM\n"
                "$E\n");
  EXPECT_NEAR(g_check_point_forces[0].sum_wv, 211.060, 1e-9);
  EXPECT_NEAR(g_check_point_forces[0].sum_wh, 31.659, 1e-9);
  EXPECT_NEAR(g_check_point_forces[0].sum_u, 94.550, 1e-9);
}

TEST_F(WallWeightPassTest, WaveRecessionCaseTakesTheOrdinarySequenceUnderTheTideName) {
  // The second design tide: digit 5; the title after a full-width blank.
  set_case_under_way(1, 2, 0, 1);
  // Chapter 6 and section 2 appear together as the "6-2" marker.
  g_report_chapter = 6;
  g_report_section = 2;
  run_wall_weight_pass();
  EXPECT_EQ(read_file("GVR53BLK.PDT"),
            "壁体重量及び浮力　[引波時 設計潮位２]\n" + HEADER +
                "$1  GVR_BWT.PFM\n"
                "00  6-2\n"
                "$0  GVR_BLK.PFM\n"
                "$0  BKNI_500.PFM\n"
                "$0  GVR_BXY.PFM\n"
                "$1  GVR_BLV.PFM\n"
                "$0  M_BKV5A.PFM\n"
                "$1  GVR_FRK.PFM\n"
                "00  [3]\n"
                "$0  FKNI_500.PFM\n"
                "$0  GVR_BXY.PFM\n"
                "$1  GVR_FRV.PFM\n"
                "00  [4]\n"
                "$0  M_FKV5A.PFM\n"
                "$E\n");
}

TEST_F(WallWeightPassTest, BlocksThatCountForNoCheckPointAreLeftOut) {
  // Slot 5 (kind 6) and slot 3 standing only on a check point out of use get
  // no page and keep their BlockLoad.
  g_blocks[5].kind = static_cast<BlockKind>(6);
  // A report position is given, so the block would be reached if its kind were accepted; the test
  // expects no _005 page.
  g_block_report_order[5] = 1;
  stand_on(5, {0});
  set_rectangle_block(3, 2, "方塊２", 1.0, 1.0, 0.0, 0.0, 20.0, 10.0, 20.0);
  stand_on(3, {1});
  // The preset 5.0 shows whether the pass wrote to this block's weight half.
  g_block_loads[3].half[WEIGHT_HALF].w = 5.0;
  run_wall_weight_pass();
  const std::string list = read_file("GVR03BLK.PDT");
  EXPECT_EQ(list.find("_005.PFM"), std::string::npos) << list;
  EXPECT_EQ(list.find("_003.PFM"), std::string::npos) << list;
  EXPECT_EQ(g_block_loads[3].half[WEIGHT_HALF].w, 5.0);
}

TEST_F(WallWeightPassTest, APageListThatCannotBeCreatedIsAnError) {
  // A directory under the list's name makes creating the list fail, and the run must end refused,
  // naming that file.
  std::filesystem::create_directory("GVR03BLK.PDT");
  expect_refused(run_catching_end([] { run_wall_weight_pass(); }), {"GVR03BLK.PDT"});
}

}  // namespace
