#include "loads/dynamic_water.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/dynamic_water_pass.h"
#include "model/wall_base_level.h"
#include "report/report_output.h"
#include "tests/loads/loads_step_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

// The Westergaard table: w0 10.1, crest +3.0, base -10.0, L.W.L. 0.0 (the
// swept level), H.W.L. 2.0.
class DynamicWaterTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_case_under_way(0, 0, 1, 0);
    g_water_unit_weight = 10.1;
    g_wall_crest_level = 3.0;
    g_wall_base_level = -10.0;
    g_lwl = 0.0;
    g_hwl = 2.0;
    g_kh_earth_pressure = 0.15;
    g_kh_inertia = 0.25;  // never read here
    g_dynamic_water_level_index = LWL_INDEX;
    g_dynamic_water_ground_mode = 0;
    set_page_list_heading(2, 4);
  }

  void use_levels(const std::vector<double>& levels) {
    for (int i = 0; i < static_cast<int>(levels.size()); ++i)
      set_check_point(i, 0.0, levels[i], 9.0, 3.0, {});
    use_check_points(static_cast<int>(levels.size()));
  }

  // H.W.L. 2.0 above a crest of +1.5, kh 0.2, base -6.0.
  void set_water_above_crest() {
    g_dynamic_water_level_index = HWL_INDEX;
    g_wall_crest_level = 1.5;
    g_wall_base_level = -6.0;
    g_kh_earth_pressure = 0.2;
    set_case_under_way(0, 1, 1, 0);
  }
};

struct Expected {
  int state;
  double pressure, force, arm, moment;
};

void expect_result(int i, const Expected& e) {
  SCOPED_TRACE(i);
  const DynamicWaterResult& r = g_dynamic_water[i];
  EXPECT_EQ(r.state, e.state);
  EXPECT_DOUBLE_EQ(r.pressure, e.pressure);
  EXPECT_DOUBLE_EQ(r.force, e.force);
  EXPECT_DOUBLE_EQ(r.lever_arm, e.arm);
  EXPECT_DOUBLE_EQ(r.moment, e.moment);
}

// A = 0.875 x 0.15 x 10.1 = 1.325625, B = 7/12 x 0.15 x 10.1 = 0.88375.
TEST_F(DynamicWaterTest, WholeDepthBelowTheCrest) {
  struct Case {
    const char* name;
    int ground_mode;
    double ground_level;
    double zc;
    Expected e;
  };
  const std::vector<Case> cases = {
      // y = H = 10: p = A x 10 = 13.25625 -> 13.256 (tie to even);
      // P = B x 10^0.5 x 10^1.5 = 88.375; arm 0.4 x 10 = 4.000; M 353.500.
      {"base", 0, 0.0, -10.0, {1, 13.256, 88.375, 4.0, 353.5}},
      // y 5, H 10: p = A x sqrt(50) = 9.37356 -> 9.374; P = B x 3.162278 x
      // 11.180340 = 31.24503 -> 31.245; arm 2.000; M = 62.490.
      {"half", 0, 0.0, -5.0, {1, 9.374, 31.245, 2.0, 62.49}},
      // Ground mode 1 at -12: H 12, y 10: p = A x sqrt(120) = 14.52133 ->
      // 14.521; P = B x 3.464102 x 31.622777 = 96.80996 -> 96.810; M = 96.810
      // x 4 = 387.240.
      {"ground", 1, -12.0, -10.0, {1, 14.521, 96.81, 4.0, 387.24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_dynamic_water_ground_mode = c.ground_mode;
    g_dynamic_water_ground_level = c.ground_level;
    use_levels({c.zc});
    g_check_point_forces[0].dynamic_p = 999.0;  // assigned, not added to
    ASSERT_EQ(compute_dynamic_water(), 0);
    expect_result(0, c.e);
    EXPECT_DOUBLE_EQ(g_check_point_forces[0].dynamic_p, c.e.force);
    EXPECT_DOUBLE_EQ(g_check_point_forces[0].dynamic_m, c.e.moment);
  }
}

TEST_F(DynamicWaterTest, NoPressureAtOrJustBelowTheWater) {
  // y 0 and y 0.000009 (below 0.00001): state 0, pressure and forces 0; the
  // other members keep what they held.
  use_levels({0.0, -0.000009, -0.00001});
  for (int i = 0; i < 3; ++i) {
    g_dynamic_water[i].force = 7.0, g_dynamic_water[i].moment = 8.0;
    g_dynamic_water[i].pressure = 5.0;
    g_check_point_forces[i].dynamic_p = 1.0, g_check_point_forces[i].dynamic_m = 2.0;
  }
  compute_dynamic_water();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(g_dynamic_water[i].state, DYNAMIC_WATER_NONE);
    EXPECT_EQ(g_dynamic_water[i].pressure, 0.0);
    EXPECT_EQ(g_dynamic_water[i].force, 7.0);
    EXPECT_EQ(g_dynamic_water[i].moment, 8.0);
    EXPECT_EQ(g_check_point_forces[i].dynamic_p, 0.0);
    EXPECT_EQ(g_check_point_forces[i].dynamic_m, 0.0);
  }
  // y 0.00001 exactly is below the water: state 1 with a pressure of
  // A x sqrt(10.00001 x 0.00001) = 0.01326 -> 0.013.
  EXPECT_EQ(g_dynamic_water[2].state, DYNAMIC_WATER_BELOW_CREST);
  EXPECT_DOUBLE_EQ(g_dynamic_water[2].pressure, 0.013);
}

TEST_F(DynamicWaterTest, CrestAtTheWaterLevelIsBelowTheCrest) {
  // Crest exactly at L.W.L.: state 1, the whole depth counts.
  g_wall_crest_level = 0.0;
  use_levels({-10.0});
  compute_dynamic_water();
  expect_result(0, {1, 13.256, 88.375, 4.0, 353.5});
}

TEST_F(DynamicWaterTest, TheInertiaCoefficientChangesNothing) {
  use_levels({-5.0});
  g_kh_inertia = 0.9;
  compute_dynamic_water();
  expect_result(0, {1, 9.374, 31.245, 2.0, 62.49});
}

// A = 0.875 x 0.2 x 10.1 = 1.7675, B = 7/12 x 0.2 x 10.1 = 1.178333...;
// H = 2.0 - (-6.0) = 8; above the crest y2 = 0.5: p2 = A x sqrt(4) = 3.535,
// P2 = B x sqrt(8) x 0.5^1.5 = B x 1 = 1.178.
TEST_F(DynamicWaterTest, WaterAboveTheCrest) {
  set_water_above_crest();
  use_levels({-6.0, 0.0});
  compute_dynamic_water();
  // zc -6: y 8: p = 8A = 14.140; P = 64B = 75.41333 -> 75.413; arm 3.200;
  // M = 241.3216 -> 241.322. Above: hc 7.5, arm2 0.2 + 7.5 = 7.700, M2 =
  // 1.178 x 7.7 = 9.0706 -> 9.071. Net 74.235 and 232.251, not rounded again.
  expect_result(0, {2, 14.14, 75.413, 3.2, 241.322});
  const DynamicWaterResult& a = g_dynamic_water[0];
  EXPECT_DOUBLE_EQ(a.above_depth, 0.5);
  EXPECT_DOUBLE_EQ(a.crest_height, 7.5);
  EXPECT_DOUBLE_EQ(a.above_pressure, 3.535);
  EXPECT_DOUBLE_EQ(a.above_force, 1.178);
  EXPECT_DOUBLE_EQ(a.above_lever_arm, 7.7);
  EXPECT_DOUBLE_EQ(a.above_moment, 9.071);
  EXPECT_EQ(g_check_point_forces[0].dynamic_p, 75.413 - 1.178);
  EXPECT_EQ(g_check_point_forces[0].dynamic_m, 241.322 - 9.071);
  EXPECT_NEAR(g_check_point_forces[0].dynamic_p, 74.235, 1e-9);
  EXPECT_NEAR(g_check_point_forces[0].dynamic_m, 232.251, 1e-9);
  // zc 0: y 2: P = B x sqrt(8) x sqrt(8) = 8B = 9.42667 -> 9.427; arm 0.800;
  // M = 7.5416 -> 7.542. hc 1.5: arm2 1.700, M2 = 2.0026 -> 2.003. Net
  // 9.427 - 1.178 = 8.249 and 7.542 - 2.003 = 5.539.
  EXPECT_DOUBLE_EQ(g_dynamic_water[1].force, 9.427);
  EXPECT_DOUBLE_EQ(g_dynamic_water[1].moment, 7.542);
  EXPECT_NEAR(g_check_point_forces[1].dynamic_p, 8.249, 1e-9);
  EXPECT_NEAR(g_check_point_forces[1].dynamic_m, 5.539, 1e-9);
}

TEST_F(DynamicWaterTest, NegativeWaterDepthIsRefused) {
  // Ground mode 1 at +1.0 above L.W.L. 0.0: H = -1.0 with a check point below
  // the water would take square roots of negative numbers.
  g_dynamic_water_ground_mode = 1;
  g_dynamic_water_ground_level = 1.0;
  use_levels({-5.0});
  expect_refused(run_catching_end([] { compute_dynamic_water(); }),
                 {utf8(u8"動水圧の水深 Ｈ＝-1.000 m が負です"), utf8(u8"地盤高 +1.000 m")});
}

TEST_F(DynamicWaterTest, ZeroWaterDepthGivesZeros) {
  // Ground at the water level: H 0, the pressure and force are 0.
  g_dynamic_water_ground_mode = 1;
  g_dynamic_water_ground_level = 0.0;
  use_levels({-5.0});
  compute_dynamic_water();
  expect_result(0, {1, 0.0, 0.0, 2.0, 0.0});
}

const std::string LIST_HEAD = "  26  12  16   9  30   0        DATA\n";

TEST_F(DynamicWaterTest, PageListWithTheWaterAboveTheCrest) {
  // First check point in state 2: "$1  GVR_DS4.PFM"; the third at the water
  // level (state 0) has the heading only.
  set_water_above_crest();
  use_levels({-6.0, 0.0, 2.0});
  ASSERT_EQ(run_dynamic_water_pass(), 0);
  EXPECT_EQ(read_file("GVR32DSA.PDT"),
            "動水圧　　　　　 〈地震時 H.W.L.〉\n" + LIST_HEAD +
                "$1  GVR_DS0.PFM     GVR_DS0.PZK\n"
                "00  2-4\n"
                "03   0.200\n"
                "04  10.100\n"
                "05   8.000\n"
                "$1  GVR_DS4.PFM\n"
                "$0  GVR_DS3.PFM     GVR_DS3.PZK\n"
                "00  a点 <  -6.000m 面 >\n"
                "02   0.200\n03  10.100\n04   8.000\n05   8.000\n"
                "06   14.140\n07   75.413\n08    3.200\n09   241.322\n"
                "10   0.500\n11    3.535\n12    1.178\n13    7.700\n14     9.071\n"
                "15   74.235\n16   232.251\n17   7.500\n"
                "$0  GVR_DS3.PFM     GVR_DS3.PZK\n"
                "00  b点 <  +0.000m 面 >\n"
                "02   0.200\n03  10.100\n04   8.000\n05   2.000\n"
                // p = A x sqrt(16) = 7.070.
                "06    7.070\n07    9.427\n08    0.800\n09     7.542\n"
                "10   0.500\n11    3.535\n12    1.178\n13    1.700\n14     2.003\n"
                "15    8.249\n16     5.539\n17   1.500\n"
                "$0  GVR_DS2.PFM\n"
                "00  c点 <  +2.000m 面 >\n"
                "$E\n");
}

TEST_F(DynamicWaterTest, PageListBelowTheCrestWithNumberedCheckPoints) {
  // First check point in state 0: "$0  GVR_DS4.PFM"; ground mode 1 at -12
  // gives H0 12.000.
  g_dynamic_water_ground_mode = 1;
  g_dynamic_water_ground_level = -12.0;
  g_check_point_naming = 1;
  std::strcpy(g_check_point_prefix, "Sec.");
  use_levels({1.0, -10.0});
  ASSERT_EQ(run_dynamic_water_pass(), 0);
  EXPECT_EQ(read_file("GVR12DSA.PDT"),
            "動水圧　　　　　 〈地震時 L.W.L.〉\n" + LIST_HEAD +
                "$1  GVR_DS0.PFM     GVR_DS0.PZK\n"
                "00  2-4\n"
                "03   0.150\n"
                "04  10.100\n"
                "05  12.000\n"
                "$0  GVR_DS4.PFM\n"
                "$0  GVR_DS2.PFM\n"
                "00  Sec.1 <  +1.000m 面 >\n"
                "$0  GVR_DS1.PFM     GVR_DS1.PZK\n"
                "00  Sec.2 < -10.000m 面 >\n"
                "02   0.150\n03  10.100\n04  12.000\n05  10.000\n"
                "06   14.521\n07   96.810\n08    4.000\n09   387.240\n"
                "$E\n");
}

}  // namespace
