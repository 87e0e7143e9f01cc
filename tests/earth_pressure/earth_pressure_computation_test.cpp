#include "earth_pressure/earth_pressure_computation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "earth_pressure/earth_pressure_layers.h"
#include "earth_pressure/point_surcharge.h"
#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"
#include "tests/earth_pressure/earth_pressure_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

// Rubble of the examples: φ 40, δ 15, γ 18, γ' 10, γsat 20.
constexpr SoilLayerValues EXAMPLE_RUBBLE{40.0, 15.0, 15.0, 18.0, 10.0, 20.0};

// Seismic coefficient k 0.15, γw 10.1, R.W.L. 0.67 unless a test says
// otherwise.
class ComputationTest : public SeismicDataTest {
 protected:
  void TearDown() override {
    g_surcharge_iteration_never_settles = false;
    SeismicDataTest::TearDown();
  }

  // Example 1: back (10, 3.0)–(10, −10.0), rubble; one unbounded zone
  // q 10 (ordinary) / 5 (seismic). Split at 0.67: layer 0 3.00 → 0.67,
  // layer 1 0.67 → −10.0.
  static void use_example_1() {
    set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -10.0}});
    set_soil_layers(g_check_points[0], {EXAMPLE_RUBBLE});
    set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
  }

  // Example 2: the same wall with the zones [0, 13) q 20 / 10 and
  // [13, 999) q 10 / 5: two partial zones at x0 = 10.
  static void use_example_2() {
    set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -10.0}});
    set_soil_layers(g_check_points[0], {EXAMPLE_RUBBLE});
    set_surcharge_zone(0, 0.0, 13.0, 20.0, 10.0);
    set_surcharge_zone(1, 13.0, 999.0, 10.0, 5.0);
  }

  void run_ordinary(int check_points = 1) {
    use_check_points(check_points);
    clear_earth_pressure_work();
    prepare_earth_pressure_layers();
    EXPECT_EQ(compute_earth_pressure_ordinary(), 0);
  }

  void run_seismic(int kh_method, int check_points = 1) {
    set_case_under_way(0, 0, 1, 0);
    g_kh_method = kh_method;
    use_check_points(check_points);
    clear_earth_pressure_work();
    prepare_earth_pressure_layers();
    EXPECT_EQ(compute_earth_pressure_seismic(), 0);
  }

  static const EarthPressureWork& work(int i = 0) { return g_earth_pressure_work[i]; }
};

// Example 1, ordinary: no partial zone, ω = 10 at every end; Ka and ζ of
// φ 40, δ 15, ψ 0, β 0 (0.2011 and 63.152587°, as the formulas' table);
// k and θ stay 0.
TEST_F(ComputationTest, Example1Ordinary) {
  use_example_1();
  run_ordinary();
  for (int j = 0; j < 2; ++j) {
    for (int e = 0; e < 2; ++e) {
      SCOPED_TRACE(testing::Message() << "layer " << j << " end " << e);
      EXPECT_EQ(work().surcharge[j][e], 10.0);
      EXPECT_EQ(formatted("%.4f", work().ka[j][e]), "0.2011");
      EXPECT_EQ(formatted("%.6f", work().failure_angle[j][e]), "63.152587");
      EXPECT_EQ(work().kh[j][e], 0.0);
      EXPECT_EQ(work().theta[j][e], 0.0);
      EXPECT_EQ(work().emergence_x[j], 0.0);
    }
  }
  EXPECT_EQ(g_partial_surcharge_count, 0);
}

// Example 1, seismic, point formula, ω = 5 at every end (no partial zone):
//   layer 0 (above R.W.L.): k 0.15 at both ends;
//   layer 1 top: D = 0 → 0.15; bottom: S = 41.94 + 10.67·10 = 148.64,
//     γw·D = 10.1·10.67 = 107.767, k' = 0.15·(153.64 + 107.767)/153.64
//     = 0.255214 → 0.26;
//   θ = atan 0.15 = 8.5308° → 8.53; atan 0.26 = 14.5742° → 14.57;
//   Ka(φ 40, δ 15, θ 8.53) = 0.2833, Ka(θ 14.57) = 0.3620.
// Strata formula with continuity at R.W.L.: the top of layer 1 takes the
// 0.15 of the layer above; its bottom k' = 0.15·(2·(41.94 + 5) + 213.4)
// / (2·(41.94 + 5) + 106.7) = 0.229794 → 0.23, θ 12.95, Ka 0.3387.
TEST_F(ComputationTest, Example1Seismic) {
  use_example_1();
  run_seismic(POINT_FORMULA);
  const double kh[2][2] = {{0.15, 0.15}, {0.15, 0.26}};
  const char* theta[2][2] = {{"8.53", "8.53"}, {"8.53", "14.57"}};
  const char* ka[2][2] = {{"0.2833", "0.2833"}, {"0.2833", "0.3620"}};
  for (int j = 0; j < 2; ++j) {
    for (int e = 0; e < 2; ++e) {
      SCOPED_TRACE(testing::Message() << "layer " << j << " end " << e);
      EXPECT_EQ(work().surcharge[j][e], 5.0);
      EXPECT_DOUBLE_EQ(work().kh[j][e], kh[j][e]);
      EXPECT_EQ(formatted("%.2f", work().theta[j][e]), theta[j][e]);
      EXPECT_EQ(formatted("%.4f", work().ka[j][e]), ka[j][e]);
    }
  }
  EXPECT_EQ(formatted("%.3f", work().water_term[1]), "107.767");

  g_seismic_rwl_intensity_mode = 1;
  run_seismic(STRATA_FORMULA);
  EXPECT_DOUBLE_EQ(work().kh[1][0], 0.15);
  EXPECT_DOUBLE_EQ(work().kh[1][1], 0.23);
  EXPECT_EQ(formatted("%.2f", work().theta[1][1]), "12.95");
  EXPECT_EQ(formatted("%.4f", work().ka[1][1]), "0.3387");
  EXPECT_EQ(work().stratum_index[1], 1);
}

// Example 2, ordinary (ζ = 63.152587°, tan ζ = 1.977527):
//   layer 0 top: the surcharge over the point, 20;
//   layer 0 bottom and layer 1 top (point 1): xw = 10 + 2.33/1.977527
//     = 11.179389, wholly under zone 0: ω = 20·1.179389/1.179389 = 20;
//   layer 1 bottom: xw = 10 + (10.67 + 2.33)/1.977527 = 16.580281;
//     load 20·(13 − 10) + 10·(16.580281 − 13) = 60 + 35.802809,
//     ω = 95.802809 / 6.580281 = 14.559076.
TEST_F(ComputationTest, Example2OrdinaryConvertsThePartialZones) {
  use_example_2();
  run_ordinary();
  EXPECT_EQ(g_partial_surcharge_count, 2);
  EXPECT_EQ(work().surcharge[0][0], 20.0);
  EXPECT_EQ(formatted("%.6f", work().surcharge[0][1]), "20.000000");
  EXPECT_EQ(formatted("%.6f", work().surcharge[1][0]), "20.000000");
  EXPECT_EQ(formatted("%.6f", work().surcharge[1][1]), "14.559076");
  EXPECT_EQ(formatted("%.6f", work().emergence_x[0]), "11.179389");
  EXPECT_EQ(formatted("%.6f", work().emergence_x[1]), "16.580281");
}

// Example 2, seismic (point formula), zones 10 and 5 kN/m2:
//   layer 0 lies above R.W.L.: k 0.15 whatever ω; ζ0 = ζ(θ = atan 0.15
//     unrounded) = 56.455204°; xw = 10 + 2.33/tan ζ0 = 11.546 < 13, so
//     ω = 10 in the first round and again in the second: settled at 10.
//   layer 1, rounds with ω of the round before (S = 148.64, γw·D = 107.767):
//     ω 0:        k' = 0.15·256.407/148.64 = 0.258753, ζ1 50.796596°,
//                 xw = 10 + 10.67/tan ζ1 + 2.33/tan ζ0 = 20.248110,
//                 ω = (10·3 + 5·(xw − 13)) / (xw − 10) = 6.463685;
//     ω 6.463685: k' 0.254221, ζ1 51.047010°, ω 6.474821;
//     ω 6.474821: k' 0.254213, ζ1 51.047423°, xw 20.170597, ω 6.474840,
//                 settled (|6.474821 − 6.474840| < 0.0001).
//   The bottom keeps 6.474821 (the round before the last), the top end the
//   value of the layer above, 10; the table of layer 1 holds ζ0 and ζ1 of
//   the last round.
// Final pass: layer 1 bottom k' = 0.15·(148.64 + 6.474821 + 107.767)
//   / 155.114821 = 0.254213 → 0.25, θ = atan 0.25 = 14.036° → 14.04,
//   Ka(θ 14.04) = 0.3542; the top of layer 1 and layer 0: 0.15, 8.53, 0.2833.
TEST_F(ComputationTest, Example2SeismicIteratesUntilTheSurchargeSettles) {
  use_example_2();
  run_seismic(POINT_FORMULA);
  EXPECT_EQ(formatted("%.6f", work().surcharge[0][0]), "10.000000");
  EXPECT_EQ(formatted("%.6f", work().surcharge[0][1]), "10.000000");
  EXPECT_EQ(formatted("%.6f", work().surcharge[1][0]), "10.000000");
  EXPECT_EQ(formatted("%.6f", work().surcharge[1][1]), "6.474821");
  EXPECT_EQ(formatted("%.6f", work().emergence_x[1]), "20.170597");
  EXPECT_EQ(formatted("%.6f", radians_to_degrees(work().failure_angle_table[1][0])), "56.455204");
  EXPECT_EQ(formatted("%.6f", radians_to_degrees(work().failure_angle_table[1][1])), "51.047423");
  EXPECT_EQ(formatted("%.6f", radians_to_degrees(work().failure_angle_table[0][0])), "56.455204");

  const double kh[2][2] = {{0.15, 0.15}, {0.15, 0.25}};
  const char* theta[2][2] = {{"8.53", "8.53"}, {"8.53", "14.04"}};
  const char* ka[2][2] = {{"0.2833", "0.2833"}, {"0.2833", "0.3542"}};
  for (int j = 0; j < 2; ++j) {
    for (int e = 0; e < 2; ++e) {
      SCOPED_TRACE(testing::Message() << "layer " << j << " end " << e);
      EXPECT_DOUBLE_EQ(work().kh[j][e], kh[j][e]);
      EXPECT_EQ(formatted("%.2f", work().theta[j][e]), theta[j][e]);
      EXPECT_EQ(formatted("%.4f", work().ka[j][e]), ka[j][e]);
    }
  }
}

// Sand over rubble below −2.0 (split at 0.67: layer 1 runs 0.67 → −2.0),
// strata formula, ω 5: layer 1's own k' = 0.15·(2·46.94 + 53.4)
// / (2·46.94 + 26.7) = 0.183214 → 0.18. With the intensity continuous at
// R.W.L. its top end takes the 0.15 of layer 0's bottom instead.
TEST_F(ComputationTest, ContinuityAtTheResidualWaterLevel) {
  for (int mode = 0; mode <= 1; ++mode) {
    SCOPED_TRACE(mode);
    set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -2.0}, {10.0, -10.0}});
    set_soil_layers(g_check_points[0], {SAND, RUBBLE});
    set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
    g_seismic_rwl_intensity_mode = mode;
    run_seismic(STRATA_FORMULA);
    EXPECT_DOUBLE_EQ(work().kh[1][0], mode == 1 ? 0.15 : 0.18);
    EXPECT_DOUBLE_EQ(work().kh[1][1], 0.18);
  }
}

// A ledge in a stepped back: (10, 3.0)–(10, 1.0)–(11, 1.0)–(11, −10.0), all
// above R.W.L., zones [0, 13) q 20 and [13, 999) q 10 in the seismic column.
// Layer 0's bottom: xw = 10 + 2/tan 56.455° = 11.33 < 13, ω = 20. The top
// of the lowest layer takes the bottom value of layer 0 across the ledge:
// 20.000.
TEST_F(ComputationTest, TopEndBelowALedgeKeepsTheSurchargeAbove) {
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, 1.0}, {11.0, 1.0}, {11.0, -10.0}});
  set_soil_layers(g_check_points[0], {EXAMPLE_RUBBLE, EXAMPLE_RUBBLE, EXAMPLE_RUBBLE});
  set_surcharge_zone(0, 0.0, 13.0, 0.0, 20.0);
  set_surcharge_zone(1, 13.0, 999.0, 0.0, 10.0);
  g_rwl = -12.0;
  run_seismic(POINT_FORMULA);
  EXPECT_EQ(formatted("%.3f", work().surcharge[0][1]), "20.000");
  EXPECT_EQ(formatted("%.3f", work().surcharge[2][0]), "20.000");
}

// Surcharge-weight rule over three check points whose ends hold
//   a: layer 0 (1, 2), layer 1 (3, 4); b: layer 0 (5, 6);
//   c: layer 0 (7, 8), layer 1 (9, 10).
// Mode 1: every end of a takes 4, of b 6, of c 10; mode 2 (and any value
// other than 0 and 1): every end takes 10, the last point of c.
TEST_F(ComputationTest, SurchargeWeightRule) {
  struct Case {
    int mode;
    double a, b, c;  // 0 for "unchanged"
  };
  const Case cases[] = {{0, 0.0, 0.0, 0.0}, {1, 4.0, 6.0, 10.0}, {2, 10.0, 10.0, 10.0},
                        {5, 10.0, 10.0, 10.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, 0.0}, {10.0, -5.0}});
    set_pressure_points(g_check_points[1], {{10.0, 3.0}, {10.0, -6.0}});
    set_pressure_points(g_check_points[2], {{10.0, 3.0}, {10.0, 0.0}, {10.0, -8.0}});
    use_check_points(3);
    double value = 1.0;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < g_check_points[i].pressure_point_count - 1; ++j)
        for (int e = 0; e < 2; ++e) g_earth_pressure_work[i].surcharge[j][e] = value++;
    g_multi_surcharge_weight_mode = c.mode;

    apply_surcharge_weight_rule();

    const double expected[3] = {c.a, c.b, c.c};
    value = 1.0;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < g_check_points[i].pressure_point_count - 1; ++j)
        for (int e = 0; e < 2; ++e, ++value)
          EXPECT_EQ(g_earth_pressure_work[i].surcharge[j][e],
                    expected[i] == 0.0 ? value : expected[i])
              << "check point " << i << " layer " << j << " end " << e;
  }
}

// An iteration that does not settle (forced) ends the run after its box:
// "-1" in "mode.flg", exit code 1.
TEST_F(ComputationTest, IterationThatDoesNotSettleEndsTheRun) {
  use_example_2();
  g_surcharge_iteration_never_settles = true;
  const RunOutcome outcome = run_catching_end([this] { run_seismic(POINT_FORMULA); });
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status_word, "-1\n");
  EXPECT_EQ(outcome.shown,
            utf8(u8"[Waring] 上載荷重の換算で崩壊角の変動が大きいため収束できません\n"));
}

}  // namespace
