/*
 * Tests the shared global design model. tide_level_of_pair maps a pair index to a tide-level
 * global by reference. reset_design_model zeroes scalars, arrays, records and text buffers.
 */
#include "model/design_model.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignModelTest, TidePairIndexReachesTheNamedLevels) {
  reset_design_model();
  g_hwl = 1.8;
  g_lwl = 0.2;
  EXPECT_EQ(tide_level_of_pair(HWL_INDEX), 1.8);
  EXPECT_EQ(tide_level_of_pair(LWL_INDEX), 0.2);
  // The write lands in g_lwl, so the function returns a reference, not a copy.
  tide_level_of_pair(LWL_INDEX) = -0.5;
  EXPECT_EQ(g_lwl, -0.5);
  // The globals are shared between tests, so the test resets them to avoid leaving changed levels
  // behind.
  reset_design_model();
}

TEST(DesignModelTest, ResetClearsSettingsRecordsAndTexts) {
  g_hwl = 1.0;
  g_rwl = 2.0;
  g_case_flags[1][1] = 1;
  g_sweep_step = 0.1;
  g_ground_sections[4].work_flag = 7;
  g_other_force_items[9][4].name[0] = 'A';
  g_recession_conditions.tide_name[3][0] = 'B';
  g_backfill_soil.unit_weight[15][2] = 20.0;
  g_embankment_layer_count = 3;
  g_data_name[0] = 'C';
  // One value from each kind of global was set above, so a single reset is checked against all of
  // them.
  reset_design_model();
  EXPECT_EQ(g_hwl, 0.0);
  EXPECT_EQ(g_rwl, 0.0);
  EXPECT_EQ(g_case_flags[1][1], 0);
  EXPECT_EQ(g_sweep_step, 0.0);
  EXPECT_EQ(g_ground_sections[4].work_flag, 0);
  EXPECT_EQ(g_other_force_items[9][4].name[0], '\0');
  EXPECT_EQ(g_recession_conditions.tide_name[3][0], '\0');
  EXPECT_EQ(g_backfill_soil.unit_weight[15][2], 0.0);
  EXPECT_EQ(g_embankment_layer_count, 0);
  EXPECT_EQ(g_data_name[0], '\0');
}

}  // namespace
