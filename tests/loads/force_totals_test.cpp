#include "loads/force_totals.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/loads/loads_step_test.h"

namespace {

class ForceTotalsTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_check_point(0, 0.0, 0.0, 9.0, 3.0, {});
    use_check_points(1);
  }
};

// The buoyancy sums are negated exactly in the cases whose weight step
// computed them.
TEST_F(ForceTotalsTest, BuoyancySignByCase) {
  struct SignCase {
    const char* name;
    int recession_pass, tide, seismic;
    int ordinary_flag;  // g_case_flags[tide][0]
    bool negated;
  };
  const std::vector<SignCase> cases = {
      {"L.W.L. ordinary", 0, 0, 0, 1, true},
      {"L.W.L. seismic after its ordinary case", 0, 0, 1, 1, false},
      {"L.W.L. seismic alone", 0, 0, 1, 0, true},
      {"H.W.L. seismic after its ordinary case", 0, 1, 1, 1, false},
      {"H.W.L. seismic alone", 0, 1, 1, 0, true},
      // The recession pass keeps the tide 2 of the loop before it: an
      // ordinary case, the flags are not read.
      {"wave recession", 1, 2, 0, 0, true},
  };
  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_case_under_way(c.recession_pass, c.tide, c.seismic, 0);
    for (auto& tide : g_case_flags) tide[0] = 1 - c.ordinary_flag, tide[1] = 1;
    if (c.tide < 2) g_case_flags[c.tide][0] = c.ordinary_flag;
    g_check_point_forces[0].sum_u = 1009.8;
    g_check_point_forces[0].sum_mu = 5049.0;
    apply_buoyancy_sign(0);
    EXPECT_EQ(g_check_point_forces[0].sum_u, c.negated ? -1009.8 : 1009.8);
    EXPECT_EQ(g_check_point_forces[0].sum_mu, c.negated ? -5049.0 : 5049.0);
  }
}

// A horizontal force acts on a check point at level 0.0 only more than
// 0.0001 above it: at 0.0001 it is dropped, at 0.00011 it acts with the arm
// rnd(0.00011) = 0.000 and the moment 0.000. A vertical force acts wherever
// it stands.
TEST_F(ForceTotalsTest, HorizontalForceAboveTheCheckPointOnly) {
  g_other_force_counts[OTHER_FORCE_LWL_ORDINARY] = 2;
  OtherForceItem& low = g_other_force_items[0][OTHER_FORCE_LWL_ORDINARY];
  low.horizontal = 10.0;
  low.vertical = 5.0;
  low.x = -1.5;
  low.y = 0.0001;
  OtherForceItem& high = g_other_force_items[1][OTHER_FORCE_LWL_ORDINARY];
  high.horizontal = 20.0;
  high.y = 0.00011;
  compute_other_forces_and_totals(0);

  const CheckPointOtherForces& o = g_check_point_other_forces[0];
  EXPECT_EQ(o.h[0], 0.0);
  EXPECT_EQ(o.y[0], 0.0);
  EXPECT_EQ(o.v[0], 5.0);
  EXPECT_EQ(o.x[0], -1.5);
  EXPECT_EQ(o.mv[0], -7.5);  // 5 x -1.5
  EXPECT_EQ(o.h[1], 20.0);
  EXPECT_EQ(o.y[1], 0.0);
  EXPECT_EQ(o.v[1], 0.0);
  const CheckPointForces& f = g_check_point_forces[0];
  EXPECT_EQ(f.h_without, 20.0);
  EXPECT_EQ(f.v_without, 5.0);
  EXPECT_EQ(f.mr_without, -7.5);
}

// Outside the recession pass the wave and uplift members are zeroed before
// the totals; dynamic water enters a seismic case only with the switch on
// and never in the recession pass.
TEST_F(ForceTotalsTest, WaveUpliftAndDynamicWaterByPass) {
  struct PassCase {
    const char* name;
    int recession_pass, tide, seismic, dynamic_switch;
    double h;  // H without: 100 + the members that enter
  };
  const std::vector<PassCase> cases = {
      {"ordinary: wave zeroed", 0, 0, 0, 1, 100.0},
      {"seismic with dynamic water", 0, 0, 1, 1, 100.0 + 7.0},
      {"seismic, dynamic water off", 0, 0, 1, 0, 100.0},
      {"recession: wave kept, no dynamic water", 1, 2, 0, 1, 100.0 + 3.0},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    set_case_under_way(c.recession_pass, c.tide, c.seismic, 0);
    g_dynamic_water_enabled = c.dynamic_switch;
    CheckPointForces& f = g_check_point_forces[0];
    f = CheckPointForces{};
    f.sum_ph = 100.0;
    f.wave_p = 3.0;
    f.uplift_p = -2.0;
    f.dynamic_p = 7.0;
    compute_other_forces_and_totals(0);
    EXPECT_EQ(f.h_without, c.h);
    EXPECT_EQ(f.v_without, c.recession_pass ? -2.0 : 0.0);
    EXPECT_EQ(f.wave_p, c.recession_pass ? 3.0 : 0.0);
  }
}

}  // namespace
