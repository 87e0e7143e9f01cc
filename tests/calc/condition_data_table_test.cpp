/*
 * Tests the writer of the condition table "GVRDAT.CSV". Each call writes one block, headed by the
 * case number, the tide level and the tide name, followed by the check-point count and, for each
 * check point, its earth-pressure point count and one row per layer. Argument 0 creates the file
 * anew and 1 appends to it. A table that cannot be opened must end the run.
 */
#include "calc/condition_data_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/work_areas.h"
#include "tests/support/case_step_test.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

class ConditionDataTableTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    // The fixture starts from the L.W.L. ordinary case, with L.W.L. 0.0 and H.W.L. 1.8.
    set_case_under_way(0, TIDE_LWL, CONDITION_ORDINARY, 0);
    g_lwl = 0.0;
    g_hwl = 1.8;
    g_check_point_count = 2;
    allocate_work_areas();
    CheckPoint& first = g_check_points[0];
    // Three pressure points give two layers, 2.5 to 0.5 and 0.5 to -5.5, written as the two rows
    // of the first check point.
    first.pressure_point_count = 3;
    first.pressure_point_level[0] = 2.5;
    first.pressure_point_level[1] = 0.5;
    first.pressure_point_level[2] = -5.5;
    // Each row of pa holds the intensity at the top and at the bottom of one layer; 25.431 ends
    // layer 0 and starts layer 1.
    const double pa[2][2] = {{3.014, 25.431}, {25.431, 48.207}};
    std::memcpy(g_earth_pressure_work[0].intensity, pa, sizeof pa);
    // A check point with a single earth-pressure point has no layer.
    g_check_points[1].pressure_point_count = 1;
    g_check_points[1].pressure_point_level[0] = -8.0;
  }
};

// A created block, an appended seismic H.W.L. block and a wave-recession
// block headed by its design tide; no header.
TEST_F(ConditionDataTableTest, OneBlockPerCallWithTheLayersOfEveryCheckPoint) {
  EXPECT_EQ(write_condition_data_csv(0), 0);
  set_case_under_way(0, TIDE_HWL, CONDITION_SEISMIC, 0);
  write_condition_data_csv(1);
  // The recession block takes its level and name from slot 1 of the recession conditions, set just
  // below.
  set_case_under_way(1, 2, 0, 1);
  g_recession_conditions.tide_level[1] = 1.234;
  std::strcpy(g_recession_conditions.tide_name[1], "任意潮位");
  write_condition_data_csv(1);
  const std::string check_points =
      "2\n"
      "3\n"
      "2.500,0.500,3.014,25.431\n"
      "0.500,-5.500,25.431,48.207\n"
      "1\n";
  EXPECT_EQ(read_file("GVRDAT.CSV"), "0,0.000,L.W.L.\n" + check_points +
                                         "3,1.800,H.W.L.\n" + check_points +
                                         "5,1.234,任意潮位\n" + check_points);
  // Created anew with append 0.
  write_condition_data_csv(0);
  // Only the recession block is left, since the case under way was not changed after the third
  // call.
  EXPECT_EQ(read_file("GVRDAT.CSV"), "5,1.234,任意潮位\n" + check_points);
}

TEST_F(ConditionDataTableTest, TableThatCannotBeOpenedEndsTheRun) {
  // A directory in the table's place makes the open fail, and the refusal has to name the file.
  std::filesystem::create_directory("GVRDAT.CSV");
  expect_refused(run_catching_end([] { write_condition_data_csv(0); }), {"GVRDAT.CSV"});
}

}  // namespace
