#include "calc/case_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "model/design_model.h"
#include "report/progress.h"
#include "run/case_globals.h"
#include "run/work_areas.h"
#include "tests/support/case_step_test.h"
#include "tests/support/record_bytes.h"

namespace {

static_assert(sizeof(CheckPointForces) == 26 * sizeof(double));

// The 26 force totals in their order: sum_ph is member 1, md_without 26.
double CheckPointForces::*const FORCE_MEMBERS[26] = {
    &CheckPointForces::sum_ph,    &CheckPointForces::sum_pv,     &CheckPointForces::sum_mph,
    &CheckPointForces::sum_mpv,   &CheckPointForces::sum_pw,     &CheckPointForces::sum_mpw,
    &CheckPointForces::sum_wv,    &CheckPointForces::sum_mwv,    &CheckPointForces::sum_wh,
    &CheckPointForces::sum_mwh,   &CheckPointForces::sum_u,      &CheckPointForces::sum_mu,
    &CheckPointForces::wave_p,    &CheckPointForces::wave_m,     &CheckPointForces::uplift_p,
    &CheckPointForces::uplift_m,  &CheckPointForces::dynamic_p,  &CheckPointForces::dynamic_m,
    &CheckPointForces::v_with,    &CheckPointForces::h_with,     &CheckPointForces::mr_with,
    &CheckPointForces::md_with,   &CheckPointForces::v_without,  &CheckPointForces::h_without,
    &CheckPointForces::mr_without, &CheckPointForces::md_without,
};

// Two check points in use, with hand-filled work areas and bearing pair.
class CaseCaptureTest : public CaseStepTest {
 protected:
  void SetUp() override {
    CaseStepTest::SetUp();
    g_check_point_count = 2;
    allocate_work_areas();
    g_caisson_detail_bearing[0] = CaissonBearingValues{};
    g_caisson_detail_bearing[1] = CaissonBearingValues{};
    reset_case_results();

    g_check_points[0] = {};
    g_check_points[0].x = 1.0;
    g_check_points[0].level = -2.0;
    g_check_points[0].friction = 0.6;
    g_check_points[1].x = 1.5;
    g_check_points[1].level = -10.5;
    g_check_points[1].friction = 0.7;
    g_ground_sections[0].gamma_a[1] = 10.0;
    for (int point = 0; point < 2; ++point) fill_check_point(point);
    fill_bearing(pair[0], 100.0);
    fill_bearing(pair[1], 200.0);
  }

  // Every value of check point p is 1000·(p + 1) + its member number, so a
  // value in the wrong column or row shows.
  static void fill_check_point(int p) {
    const double base = 1000.0 * (p + 1);
    CheckPointForces& f = g_check_point_forces[p];
    for (int k = 0; k < 26; ++k) f.*FORCE_MEMBERS[k] = base + k + 1;
    StabilityResult& s = g_stability_results[p];
    s.sliding_safety[0] = base + 0.1;
    s.sliding_safety[1] = base + 0.2;
    s.overturning_safety[0] = base + 0.3;
    s.overturning_safety[1] = base + 0.4;
    s.page_flags[0] = 1;
    s.page_flags[1] = p;  // only the second check point reported the variant with surcharge
    WallSurcharge& w = g_wall_surcharge[p];
    w.sum_v = base + 0.5;
    w.sum_mv = base + 0.6;
    w.sum_h = base + 0.7;
    w.sum_mh = base + 0.8;
    CheckPointOtherForces& o = g_check_point_other_forces[p];
    // Slots beyond the case's count hold 0 in a real case; the capture adds
    // all ten whatever they hold: 1.25 + 2.5 + 0.125 = 3.875.
    o.v[0] = 1.25;
    o.v[4] = 2.5;
    o.v[9] = 0.125;
    o.h[1] = -3.0;  // −3.0 + 0.5 = −2.5
    o.h[9] = 0.5;
    o.mv[2] = 7.0;  // 7.0 + 0.001 = 7.001
    o.mv[8] = 0.001;
    o.mh[0] = 4.0;  // 4.0 alone
    DynamicWaterResult& d = g_dynamic_water[p];
    d.state = DYNAMIC_WATER_BELOW_CREST;
    d.force = 12.5;
    d.lever_arm = 3.2;
    d.moment = 40.0;
  }

  // Every double member of the result gets `base` + its position.
  static void fill_bearing(BearingResult& result, double base) {
    result = BearingResult{};
    result.p1 = base + 1;
    result.p2 = base + 2;
    result.base_width = base + 3;
    result.reaction_width = base + 4;
    result.resultant_distance = base + 5;
    result.eccentricity = base + 6;
    result.inclination = base + 7;
    result.reversed_distance = base + 8;
    for (int k = 0; k < MAX_GROUND_SECTIONS; ++k) {
      const double section = base + 10 * (k + 1);
      result.spread_width[k] = section + 0.1;
      result.spread_p1[k] = section + 0.2;
      result.spread_p2[k] = section + 0.3;
      result.layer2_width[k] = section + 0.4;
      result.layer2_p1[k] = section + 0.5;
      result.layer2_p2[k] = section + 0.6;
      result.allowable_sand[k] = section + 0.7;
      result.allowable_clay[k] = section + 0.8;
      result.bottom_pressure[k] = section + 0.91;
      result.front_equivalent_width[k] = section + 0.92;
      result.back_equivalent_width[k] = section + 0.93;
      result.equivalent_route[k] = k % 2;
    }
    result.reaction_case = 3;
    result.valid = 1;
  }

  BearingResult pair[2];
};

// The eight quantities of section k in their report order.
double quantity(double base, int q, int k) { return base + 10 * (k + 1) + 0.1 * (q + 1); }

TEST_F(CaseCaptureTest, ResetMarksEveryCaseNotComputedAndClearsTheDeepMixingRecords) {
  g_case_results[5].case_number = 5;
  g_case_results[5].hwl = 1.8;
  g_deep_mixing_records[2].p1 = 3.0;
  reset_case_results();
  for (const CaseResult& result : g_case_results) {
    EXPECT_EQ(result.case_number, -1);
    EXPECT_EQ(result.hwl, 0.0);
  }
  for (const DeepMixingRecord& record : g_deep_mixing_records) EXPECT_TRUE(all_bytes_zero(record));
}

TEST_F(CaseCaptureTest, HwlCaseKeepsTheResidualWaterLevelAsRead) {
  g_tide_index = 1;
  g_seismic_case = 0;
  g_hwl = 1.8;
  g_lwl = 0.1;
  g_saved_rwl = 0.6;  // as read
  g_rwl = 1.8;        // what the H.W.L. case used
  g_check_point_forces[0].wave_p = 5.0;  // never taken outside the recession pass
  capture_ordinary_seismic_case(pair);

  const CaseResult& r = g_case_results[2];
  EXPECT_EQ(r.case_number, 2);
  EXPECT_EQ(r.rwl, 0.6);
  EXPECT_EQ(r.hwl, 1.8);
  EXPECT_EQ(r.lwl, 0.1);
  EXPECT_EQ(r.tide_level, 1.8);
  EXPECT_STREQ(r.recession_tide_name, "");
  EXPECT_EQ(r.wave_p[0], 0.0);
  EXPECT_EQ(r.wave_m[0], 0.0);
  EXPECT_EQ(r.uplift_p[0], 0.0);
  EXPECT_EQ(r.uplift_m[0], 0.0);
  for (int other = 0; other < CASE_RESULT_SLOTS; ++other) {
    if (other != 2) {
      EXPECT_EQ(g_case_results[other].case_number, -1) << other;
    }
  }
}

TEST_F(CaseCaptureTest, CaseResultTakesEveryColumnOfEachCheckPoint) {
  g_tide_index = 0;
  g_seismic_case = 1;
  g_lwl = -0.2;
  capture_ordinary_seismic_case(pair);
  const CaseResult& r = g_case_results[1];
  EXPECT_EQ(r.case_number, 1);
  EXPECT_EQ(r.tide_level, -0.2);
  for (int p = 0; p < 2; ++p) {
    const double base = 1000.0 * (p + 1);
    SCOPED_TRACE(p);
    EXPECT_EQ(r.report_flags[p][0], 1);
    EXPECT_EQ(r.report_flags[p][1], p);
    EXPECT_EQ(r.sliding_factor[p][0], base + 0.1);
    EXPECT_EQ(r.sliding_factor[p][1], base + 0.2);
    EXPECT_EQ(r.overturning_factor[p][0], base + 0.3);
    EXPECT_EQ(r.overturning_factor[p][1], base + 0.4);
    // Member numbers: sum_ph 1, sum_pv 2, sum_mph 3, sum_mpv 4, sum_pw 5,
    // sum_mpw 6, sum_wv 7, sum_mwv 8, sum_wh 9, sum_mwh 10, sum_u 11,
    // sum_mu 12, dynamic_p 17, dynamic_m 18, v_with 19, h_with 20,
    // mr_with 21, md_with 22, v_without 23, h_without 24, mr_without 25,
    // md_without 26.
    EXPECT_EQ(r.sum_ph[p], base + 1);
    EXPECT_EQ(r.sum_pv[p], base + 2);
    EXPECT_EQ(r.sum_pw[p], base + 5);
    EXPECT_EQ(r.sum_wv[p], base + 7);
    EXPECT_EQ(r.sum_wh[p], base + 9);
    EXPECT_EQ(r.sum_u[p], base + 11);
    EXPECT_EQ(r.dynamic_p[p], base + 17);
    EXPECT_EQ(r.sum_mph[p], base + 3);
    EXPECT_EQ(r.sum_mpv[p], base + 4);
    EXPECT_EQ(r.sum_mpw[p], base + 6);
    EXPECT_EQ(r.sum_mwv[p], base + 8);
    EXPECT_EQ(r.sum_mwh[p], base + 10);
    EXPECT_EQ(r.sum_mu[p], base + 12);
    EXPECT_EQ(r.dynamic_m[p], base + 18);
    EXPECT_EQ(r.sum_v[p][0], base + 23);
    EXPECT_EQ(r.sum_v[p][1], base + 19);
    EXPECT_EQ(r.sum_h[p][0], base + 24);
    EXPECT_EQ(r.sum_h[p][1], base + 20);
    EXPECT_EQ(r.sum_mv[p][0], base + 25);
    EXPECT_EQ(r.sum_mv[p][1], base + 21);
    EXPECT_EQ(r.sum_mh[p][0], base + 26);
    EXPECT_EQ(r.sum_mh[p][1], base + 22);
    EXPECT_EQ(r.surcharge_v[p], base + 0.5);
    EXPECT_EQ(r.surcharge_mv[p], base + 0.6);
    EXPECT_EQ(r.surcharge_h[p], base + 0.7);
    EXPECT_EQ(r.surcharge_mh[p], base + 0.8);
    EXPECT_EQ(r.other_v[p], 3.875);
    EXPECT_EQ(r.other_h[p], -2.5);
    EXPECT_EQ(r.other_mv[p], 7.0 + 0.001);  // unrounded sum
    EXPECT_EQ(r.other_mh[p], 4.0);
  }
  EXPECT_EQ(r.friction[0], 0.6);
  EXPECT_EQ(r.friction[1], 0.7);
  EXPECT_EQ(r.sum_ph[2], 0.0);  // check point not in use
}

TEST_F(CaseCaptureTest, CaseResultTakesBothBearingVariants) {
  pair[1].valid = 0;
  capture_ordinary_seismic_case(pair);
  const CaseResult& r = g_case_results[0];
  for (int v = 0; v < 2; ++v) {
    const double base = v == 0 ? 100.0 : 200.0;
    SCOPED_TRACE(v);
    EXPECT_EQ(r.bearing_valid[v], v == 0 ? 1.0 : 0.0);
    EXPECT_EQ(r.p1[v], base + 1);
    EXPECT_EQ(r.p2[v], base + 2);
    EXPECT_EQ(r.b[v], base + 4);  // the reaction width, not the base width
    EXPECT_EQ(r.d[v], base + 5);
    EXPECT_EQ(r.e[v], base + 6);
    EXPECT_EQ(r.theta[v], base + 7);
    for (int k = 0; k < MAX_GROUND_SECTIONS; ++k) {
      for (int q = 0; q < BEARING_QUANTITIES; ++q) {
        EXPECT_EQ(r.layer_values[q][v][k], quantity(base, q, k)) << "quantity " << q << " section " << k;
      }
      // The equivalent-reaction route: qG, a1' (L1), a2' (L2) and its flag.
      EXPECT_EQ(r.q_g[v][k], base + 10 * (k + 1) + 0.91);
      EXPECT_EQ(r.l1[v][k], base + 10 * (k + 1) + 0.92);
      EXPECT_EQ(r.l2[v][k], base + 10 * (k + 1) + 0.93);
      EXPECT_EQ(r.two_layer_route[v][k], k % 2);
    }
  }
}

// ---- deep-mixing record ---------------------------------------------------

struct DynamicPairCase {
  const char* name;
  int seismic;
  int dynamic_water_enabled;
  int state;
  double force, lever_arm, moment, above_force, above_moment;
  double expected_force, expected_arm;
};

void PrintTo(const DynamicPairCase& c, std::ostream* out) { *out << c.name; }

const DynamicPairCase DYNAMIC_PAIR_CASES[] = {
    {"OrdinaryCase", 0, 1, 1, 12.5, 3.2, 40.0, 0.0, 0.0, 0.0, 0.0},
    {"DynamicWaterSwitchedOff", 1, 0, 1, 12.5, 3.2, 40.0, 0.0, 0.0, 0.0, 0.0},
    {"StateNone", 1, 1, 0, 12.5, 3.2, 40.0, 0.0, 0.0, 0.0, 0.0},
    {"WaterAtOrBelowTheCrest", 1, 1, 1, 12.5, 3.2, 40.0, 2.5, 4.0, 12.5, 3.2},
    // P − P2 = 12.5 − 2.5 = 10.0; (M − M2)/(P − P2) = (40.0 − 4.0)/10.0 = 3.6.
    {"WaterAboveTheCrest", 1, 1, 2, 12.5, 3.2, 40.0, 2.5, 4.0, 10.0, 3.6},
    // Nothing below the crest: no lever arm to take (never a division by 0).
    {"AllForceAboveTheCrest", 1, 1, 2, 2.5, 3.2, 4.0, 2.5, 4.0, 0.0, 0.0},
};

class DeepMixingTest : public CaseCaptureTest,
                       public ::testing::WithParamInterface<DynamicPairCase> {};

TEST_P(DeepMixingTest, DynamicWaterPairOfTheLastCheckPoint) {
  const DynamicPairCase& c = GetParam();
  g_tide_index = 1;
  g_seismic_case = c.seismic;
  g_dynamic_water_enabled = c.dynamic_water_enabled;
  DynamicWaterResult& last = g_dynamic_water[1];
  last.state = c.state;
  last.force = c.force;
  last.lever_arm = c.lever_arm;
  last.moment = c.moment;
  last.above_force = c.above_force;
  last.above_moment = c.above_moment;
  g_dynamic_water[0].state = DYNAMIC_WATER_BELOW_CREST;  // the first check point is not read
  capture_ordinary_seismic_case(pair);

  const DeepMixingRecord& record = g_deep_mixing_records[2 + c.seismic];
  EXPECT_TRUE(std::isfinite(record.dynamic_arm));
  EXPECT_DOUBLE_EQ(record.dynamic_force, c.expected_force);
  EXPECT_DOUBLE_EQ(record.dynamic_arm, c.expected_arm);
  // The rest of the record: the last check point and bearing variant 0.
  EXPECT_EQ(record.x, 1.5);
  EXPECT_EQ(record.level, -10.5);
  EXPECT_EQ(record.b, 104.0);
  EXPECT_EQ(record.theta, 107.0);
  EXPECT_EQ(record.p1, 101.0);
  EXPECT_EQ(record.gamma_a_sub, 10.0);
  EXPECT_EQ(record.p1_layer, quantity(100.0, 1, 0));  // P1' of design section A
  EXPECT_TRUE(all_bytes_zero(g_deep_mixing_records[0]));
}

INSTANTIATE_TEST_SUITE_P(States, DeepMixingTest, ::testing::ValuesIn(DYNAMIC_PAIR_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaseCaptureTest, NoCheckPointInUseLeavesTheCheckPointFieldsZero) {
  g_check_point_count = 0;
  g_seismic_case = 1;
  g_dynamic_water_enabled = 1;
  capture_ordinary_seismic_case(pair);
  const DeepMixingRecord& record = g_deep_mixing_records[1];
  EXPECT_EQ(record.x, 0.0);
  EXPECT_EQ(record.level, 0.0);
  EXPECT_EQ(record.dynamic_force, 0.0);
  EXPECT_EQ(record.p1, 101.0);
  EXPECT_EQ(g_case_results[1].case_number, 1);
}

// ---- caisson bearing values -----------------------------------------------

TEST_F(CaseCaptureTest, CaissonBearingValuesOfTheConditionFromTheVariantWithoutSurcharge) {
  g_tide_index = 0;
  g_seismic_case = 1;
  capture_caisson_bearing(pair);
  EXPECT_EQ(g_caisson_detail_bearing[1].p1, 101.0);
  EXPECT_EQ(g_caisson_detail_bearing[1].p2, 102.0);
  EXPECT_EQ(g_caisson_detail_bearing[1].b, 104.0);
  EXPECT_EQ(g_caisson_detail_bearing[1].reaction_case, 3);
  EXPECT_TRUE(all_bytes_zero(g_caisson_detail_bearing[0]));
}

// A variant without the surcharge on the wall whose reaction came out
// negative (validity 0, its bearing check cancelled) hands no reaction on to
// the side files: the deep-mixing record and the caisson values take those
// of a variant not computed (0), while the check point, the foundation and
// the dynamic water of the case stay. The case result keeps the variant
// with its validity 0.
TEST_F(CaseCaptureTest, CancelledReactionIsNotHandedToTheSideFiles) {
  pair[0].valid = 0;
  g_tide_index = 0;
  g_seismic_case = 1;
  g_dynamic_water_enabled = 1;
  capture_ordinary_seismic_case(pair);
  capture_caisson_bearing(pair);
  const DeepMixingRecord& record = g_deep_mixing_records[1];
  EXPECT_EQ(record.x, 1.5);
  EXPECT_EQ(record.level, -10.5);
  EXPECT_EQ(record.b, 0.0);
  EXPECT_EQ(record.theta, 0.0);
  EXPECT_EQ(record.p1, 0.0);
  EXPECT_EQ(record.p1_layer, 0.0);
  EXPECT_EQ(record.gamma_a_sub, 10.0);
  EXPECT_EQ(record.dynamic_force, 12.5);
  EXPECT_TRUE(all_bytes_zero(g_caisson_detail_bearing[1]));
  EXPECT_EQ(g_case_results[1].bearing_valid[0], 0.0);
  EXPECT_EQ(g_case_results[1].bearing_valid[1], 1.0);
}

// ---- wave-recession case --------------------------------------------------

TEST_F(CaseCaptureTest, RecessionCaseCarriesTheDesignTideAndTheWaveColumns) {
  g_recession_pass = 1;
  g_tide_index = 2;
  g_seismic_case = 0;
  g_recession_case = 1;
  g_hwl = 1.8;
  g_lwl = 0.0;
  g_saved_rwl = 0.6;
  g_rwl = 1.2;  // the recession R.W.L. of the case
  g_recession_conditions.tide_level[1] = 0.9;
  std::strcpy(g_recession_conditions.tide_name[1], "任意潮位");
  for (int p = 0; p < 2; ++p) {
    g_check_point_forces[p].wave_p = 21.0 + p;
    g_check_point_forces[p].wave_m = 31.0 + p;
    g_check_point_forces[p].uplift_p = -41.0 - p;
    g_check_point_forces[p].uplift_m = -51.0 - p;
  }
  capture_recession_case(pair);

  const CaseResult& r = g_case_results[5];
  EXPECT_EQ(r.case_number, 5);
  EXPECT_EQ(r.tide_level, 0.9);
  EXPECT_STREQ(r.recession_tide_name, "任意潮位");
  EXPECT_EQ(r.rwl, 0.6);
  EXPECT_EQ(r.hwl, 1.8);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(r.wave_p[p], 21.0 + p);
    EXPECT_EQ(r.wave_m[p], 31.0 + p);
    EXPECT_EQ(r.uplift_p[p], -41.0 - p);
    EXPECT_EQ(r.uplift_m[p], -51.0 - p);
    EXPECT_EQ(r.sum_ph[p], 1000.0 * (p + 1) + 1);
  }
  EXPECT_EQ(r.p1[0], 101.0);
  for (int other = 0; other < CASE_RESULT_SLOTS; ++other) {
    if (other != 5) {
      EXPECT_EQ(g_case_results[other].case_number, -1) << other;
    }
  }
}

TEST_F(CaseCaptureTest, RecessionNameThatFillsItsFieldIsCutToFifteenBytes) {
  g_recession_pass = 1;
  g_tide_index = 2;
  g_recession_case = 2;
  // A name field of 16 bytes without a closing NUL, followed by more text.
  std::memset(g_recession_conditions.tide_name[2], 'N', TIDE_NAME_SIZE);
  std::memset(g_recession_conditions.tide_name[3], 'X', TIDE_NAME_SIZE - 1);
  capture_recession_case(pair);
  EXPECT_EQ(std::string(g_case_results[6].recession_tide_name), std::string(15, 'N'));
}

// ---- tide-sweep trial -----------------------------------------------------

TEST_F(CaseCaptureTest, SweepTrialTakesEachConditionIntoItsRow) {
  g_tide_index = 0;
  g_sweep_level = 0.3;
  g_hwl = 1.0;
  g_lwl = 0.3;
  g_rwl = 0.533;
  SweepTrial trial{};

  g_seismic_case = 0;
  capture_sweep_trial(trial, pair);
  // The seismic condition of the same level, with other values.
  for (int p = 0; p < 2; ++p) g_check_point_forces[p].sum_ph = -7.0 - p;
  g_stability_results[1].sliding_safety[1] = 1.05;
  pair[1].p2 = 55.5;
  g_seismic_case = 1;
  capture_sweep_trial(trial, pair);

  EXPECT_EQ(trial.level, 0.3);
  EXPECT_EQ(trial.rwl, 0.533);
  EXPECT_EQ(trial.hwl, 1.0);
  EXPECT_EQ(trial.lwl, 0.3);
  for (int p = 0; p < 2; ++p) {
    const double base = 1000.0 * (p + 1);
    SCOPED_TRACE(p);
    EXPECT_EQ(trial.sum_ph[0][p], base + 1);
    EXPECT_EQ(trial.sum_ph[1][p], -7.0 - p);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(trial.sum_pv[s][p], base + 2);
      EXPECT_EQ(trial.sum_pw[s][p], base + 5);
      EXPECT_EQ(trial.sum_wv[s][p], base + 7);
      EXPECT_EQ(trial.sum_wh[s][p], base + 9);
      EXPECT_EQ(trial.sum_u[s][p], base + 11);
      EXPECT_EQ(trial.dynamic_p[s][p], base + 17);
      EXPECT_EQ(trial.sum_mph[s][p], base + 3);
      EXPECT_EQ(trial.sum_mpv[s][p], base + 4);
      EXPECT_EQ(trial.sum_mpw[s][p], base + 6);
      EXPECT_EQ(trial.sum_mwv[s][p], base + 8);
      EXPECT_EQ(trial.sum_mwh[s][p], base + 10);
      EXPECT_EQ(trial.sum_mu[s][p], base + 12);
      EXPECT_EQ(trial.dynamic_m[s][p], base + 18);
      EXPECT_EQ(trial.sum_h[s][p][0], base + 24);
      EXPECT_EQ(trial.sum_h[s][p][1], base + 20);
      EXPECT_EQ(trial.sum_v[s][p][0], base + 23);
      EXPECT_EQ(trial.sum_v[s][p][1], base + 19);
      EXPECT_EQ(trial.sum_mh[s][p][0], base + 26);
      EXPECT_EQ(trial.sum_mh[s][p][1], base + 22);
      EXPECT_EQ(trial.sum_mv[s][p][0], base + 25);
      EXPECT_EQ(trial.sum_mv[s][p][1], base + 21);
      EXPECT_EQ(trial.overturning_factor[s][p][0], base + 0.3);
      EXPECT_EQ(trial.overturning_factor[s][p][1], base + 0.4);
    }
  }
  EXPECT_EQ(trial.sliding_factor[0][1][1], 2000.2);
  EXPECT_EQ(trial.sliding_factor[1][1][1], 1.05);
  EXPECT_EQ(trial.p2[0][1], 202.0);
  EXPECT_EQ(trial.p2[1][1], 55.5);
  for (int s = 0; s < 2; ++s) {
    for (int v = 0; v < 2; ++v) {
      const double base = v == 0 ? 100.0 : 200.0;
      EXPECT_EQ(trial.p1[s][v], base + 1);
      EXPECT_EQ(trial.b[s][v], base + 4);
      EXPECT_EQ(trial.d[s][v], base + 5);
      EXPECT_EQ(trial.e[s][v], base + 6);
      for (int q = 0; q < BEARING_QUANTITIES; ++q) {
        for (int k = 0; k < MAX_GROUND_SECTIONS; ++k) {
          EXPECT_EQ(trial.layer_values[q][s][v][k], quantity(base, q, k));
        }
      }
    }
  }
  EXPECT_EQ(trial.sum_ph[0][2], 0.0);  // check point not in use
}

// A variant whose bearing check was cancelled (the wall does not stand on
// its reaction: validity 0) goes into the trial as one not computed: its
// reaction, eccentricity and bearing quantities are all 0, as the side files
// take it, though the bearing step left values in the record (the reaction
// of a large horizontal force: p1 -82.649 on b -50.484). The other variant
// and the other condition keep theirs, and so do the check-point columns of
// the condition.
TEST_F(CaseCaptureTest, SweepTrialTakesACancelledVariantAsNotComputed) {
  g_sweep_level = 0.5;
  SweepTrial trial{};
  g_seismic_case = 0;
  capture_sweep_trial(trial, pair);
  pair[0].valid = 0;
  pair[0].p1 = -82.649;
  pair[0].reaction_width = -50.484;
  g_seismic_case = 1;
  capture_sweep_trial(trial, pair);

  EXPECT_EQ(trial.p1[1][0], 0.0);
  EXPECT_EQ(trial.p2[1][0], 0.0);
  EXPECT_EQ(trial.b[1][0], 0.0);
  EXPECT_EQ(trial.d[1][0], 0.0);
  EXPECT_EQ(trial.e[1][0], 0.0);
  for (int q = 0; q < BEARING_QUANTITIES; ++q)
    for (int k = 0; k < MAX_GROUND_SECTIONS; ++k) EXPECT_EQ(trial.layer_values[q][1][0][k], 0.0);
  EXPECT_EQ(trial.p1[1][1], 201.0);
  EXPECT_EQ(trial.b[1][1], 204.0);
  EXPECT_EQ(trial.layer_values[1][1][1][0], quantity(200.0, 1, 0));
  EXPECT_EQ(trial.p1[0][0], 101.0);
  EXPECT_EQ(trial.b[0][0], 104.0);
  EXPECT_EQ(trial.sliding_factor[1][1][0], 2000.1);
  EXPECT_EQ(trial.sum_v[1][1][0], 2000.0 + 23);
}

}  // namespace
