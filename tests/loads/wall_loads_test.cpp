#include "loads/wall_loads.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "loads/base_width.h"
#include "loads/force_totals.h"
#include "loads/surcharge_segments.h"
#include "run/base_width_option.h"
#include "tests/loads/loads_step_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

void set_force(int slot, int index, const char* name, double vertical, double horizontal,
               double x, double y) {
  OtherForceItem& item = g_other_force_items[index][slot];
  std::strcpy(item.name, name);
  item.vertical = vertical;
  item.horizontal = horizontal;
  item.x = x;
  item.y = y;
}

// The check point at x 0, level -10.000, μ 0.6, base width 10.000 through
// "PXEM"; the forces of the earth-pressure and weight steps set by hand:
// PV 112.345 (MPV 1123.450), PH 398.765 (MPH 1634.937), residual water
// 31.250 (109.375), weight 2486.250 (12431.250), buoyancy 1009.800
// (5049.000) as the weight step leaves it, positive. Slot L.W.L. ordinary:
// "車両荷重" V 20 at x 2.0 and "牽引力" H 35 at +3.0; slot L.W.L. seismic:
// "牽引力" alone.
class WallLoadsTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_ordinary_forces(1009.800);
    g_option_pxem = 1;
    g_option_pxem_width = 10.0;
    g_design_standard = 1;
    g_kh_inertia = 0.15;
    g_surcharge_segments = SurchargeSegments{0, {}, {}, {}, {}, {}};
    set_force(OTHER_FORCE_LWL_ORDINARY, 0, "車両荷重", 20.0, 0.0, 2.0, 0.0);
    set_force(OTHER_FORCE_LWL_ORDINARY, 1, "牽引力", 0.0, 35.0, 0.0, 3.0);
    set_force(OTHER_FORCE_LWL_SEISMIC, 0, "牽引力", 0.0, 35.0, 0.0, 3.0);
    g_other_force_counts[OTHER_FORCE_LWL_ORDINARY] = 2;
    g_other_force_counts[OTHER_FORCE_LWL_SEISMIC] = 1;
  }
  void TearDown() override {
    g_option_pxem = 0;
    g_option_pxem_width = 0.0;
    LoadsStepTest::TearDown();
  }
};

struct TotalsCase {
  const char* name;
  std::function<void()> change;
  double v, h, mr, md;            // the variant without the surcharge on the wall
  double v_with, mr_with;         // with it (H and MD unchanged: no inertia)
  double sliding, overturning;    // standard 1, without
  double d, e, allowable;         // standard 3, without
};

TEST_F(WallLoadsTest, TotalsAndFactorsWorkedByHand) {
  const std::vector<TotalsCase> cases = {
      // V = 112.345 + 2486.250 - 1009.800 + 20 = 1608.795
      // H = 398.765 + 31.250 + 35 = 465.015
      // MR = 1123.450 + 12431.250 - 5049.000 + 20 x 2.000 = 8545.700
      // MD = 1634.937 + 109.375 + 35 x 13.000 = 2199.312
      // F = 1608.795 x 0.6 / 465.015 = 2.07579 -> 2.075 (down)
      // MR/MD = 3.88562 -> 3.885; d = 6346.388 / 1608.795 = 3.94481 -> 3.945,
      // e = 5 - 3.945 = 1.055 (up), B/6 = 1.66667 -> 1.666 (down).
      {"ordinary", [] {}, 1608.795, 465.015, 8545.700, 2199.312, 1608.795, 8545.700, 2.075,
       3.885, 3.945, 1.055, 1.666},
      // A segment (0.5,3)-(999,3) of 10 kN/m2 up to the back face at 10:
      // V 10 x 9.5 = 95.000 at x (10 + 0.5)/2 = 5.250, MV 498.750.
      // With it: V 1703.795, MR 9044.450; F 1022.277 / 465.015 = 2.19837 ->
      // 2.198, MR/MD 4.11240 -> 4.112, d 6845.138 / 1703.795 = 4.01758 ->
      // 4.018, e 0.982 (checked in the test body).
      {"ordinary with surcharge on the wall",
       [] {
         g_surcharge_segments = SurchargeSegments{1, {0.5}, {3.0}, {999.0}, {3.0}, {10.0}};
         g_check_points[0].pressure_point_x[0] = 10.0;
       },
       1608.795, 465.015, 8545.700, 2199.312, 1703.795, 9044.450, 2.075, 3.885, 3.945, 1.055,
       1.666},
      // Seismic, its ordinary case not computed (the buoyancy is negated
      // here): PH 520.400 (2196.088), inertia 372.938 (2424.097), dynamic
      // water 88.375 (353.500); only the horizontal force.
      // V = 112.345 + 2486.250 - 1009.800 = 1588.795
      // H = 520.400 + 31.250 + 372.938 + 88.375 + 35 = 1047.963
      // MR = 1123.450 + 12431.250 - 5049.000 = 8505.700
      // MD = 2196.088 + 109.375 + 2424.097 + 353.500 + 455 = 5538.060
      // F = 953.277 / 1047.963 = 0.90965 -> 0.909; MR/MD = 1.53586 -> 1.535;
      // d = 2967.640 / 1588.795 = 1.86786 -> 1.868, e = 3.132, B/3 -> 3.333.
      {"seismic",
       [] {
         set_case_under_way(0, 0, 1, 0);
         g_case_flags[0][0] = 0;
         g_case_flags[0][1] = 1;
         g_dynamic_water_enabled = 1;
         CheckPointForces& f = g_check_point_forces[0];
         f.sum_ph = 520.400, f.sum_mph = 2196.088;
         f.sum_wh = 372.938, f.sum_mwh = 2424.097;
         f.dynamic_p = 88.375, f.dynamic_m = 353.500;
       },
       1588.795, 1047.963, 8505.700, 5538.060, 1588.795, 8505.700, 0.909, 1.535, 1.868, 3.132,
       3.333},
  };
  for (int standard : {1, 3}) {
    for (const TotalsCase& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(standard);
      TearDown();
      SetUp();
      g_design_standard = standard;
      c.change();
      EXPECT_EQ(compute_wall_loads(), 0);

      const CheckPointForces& f = g_check_point_forces[0];
      EXPECT_NEAR(f.v_without, c.v, 1e-9);
      EXPECT_NEAR(f.h_without, c.h, 1e-9);
      EXPECT_NEAR(f.mr_without, c.mr, 1e-9);
      EXPECT_NEAR(f.md_without, c.md, 1e-9);
      EXPECT_NEAR(f.v_with, c.v_with, 1e-9);
      EXPECT_NEAR(f.h_with, c.h, 1e-9);
      EXPECT_NEAR(f.mr_with, c.mr_with, 1e-9);
      EXPECT_NEAR(f.md_with, c.md, 1e-9);

      const StabilityResult& r = g_stability_results[0];
      EXPECT_EQ(r.base_width[0], 10.0);
      EXPECT_EQ(r.base_width[1], 10.0);
      EXPECT_DOUBLE_EQ(r.sliding_safety[0], c.sliding);
      if (standard == 1) {
        EXPECT_DOUBLE_EQ(r.overturning_safety[0], c.overturning);
        EXPECT_EQ(r.resultant_distance[0], 0.0);  // not computed: keeps its value
      } else {
        EXPECT_EQ(r.overturning_safety[0], 0.0);
        EXPECT_DOUBLE_EQ(r.resultant_distance[0], c.d);
        EXPECT_DOUBLE_EQ(r.eccentricity[0], c.e);
        EXPECT_DOUBLE_EQ(r.allowable_eccentricity[0], c.allowable);
      }
    }
  }
}

TEST_F(WallLoadsTest, SurchargeVariantFactors) {
  g_surcharge_segments = SurchargeSegments{1, {0.5}, {3.0}, {999.0}, {3.0}, {10.0}};
  g_check_points[0].pressure_point_x[0] = 10.0;
  compute_wall_loads();
  const StabilityResult& r = g_stability_results[0];
  // See the table: 2.198, MR/MD 4.112 (standard 1).
  EXPECT_DOUBLE_EQ(r.sliding_safety[1], 2.198);
  EXPECT_DOUBLE_EQ(r.overturning_safety[1], 4.112);
  // Standard 3: d 4.018, e 5 - 4.018 = 0.982, B/6 1.666.
  g_design_standard = 3;
  g_check_point_forces[0].sum_u = 1009.800;  // as the weight step leaves it
  g_check_point_forces[0].sum_mu = 5049.000;
  compute_wall_loads();
  EXPECT_DOUBLE_EQ(r.resultant_distance[1], 4.018);
  EXPECT_DOUBLE_EQ(r.eccentricity[1], 0.982);
  EXPECT_DOUBLE_EQ(r.allowable_eccentricity[1], 1.666);
}

}  // namespace
