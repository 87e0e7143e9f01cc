#include "earth_pressure/apparent_seismic_coefficient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "earth_pressure/earth_pressure_layers.h"
#include "earth_pressure/pressure_layers.h"
#include "model/design_model.h"
#include "run/work_areas.h"
#include "tests/earth_pressure/earth_pressure_test.h"

namespace {

// k 0.15, γw 10.1, R.W.L. 0.67, layers prepared from the points given.
class ApparentKhTest : public SeismicDataTest {
 protected:

  void prepare(int check_points) {
    use_check_points(check_points);
    prepare_earth_pressure_layers();
  }

  static double kh(int method, int check_point, int layer, int end, double w, int final = 0) {
    g_kh_method = method;
    double out = -1.0;
    EXPECT_EQ(select_layer_kh(check_point, layer, end, w, &out, final), 0);
    EXPECT_TRUE(std::isfinite(out));
    return out;
  }
};

// Sand 3.0 → −10.0, split at 0.67: layer 0 (3.00 → 0.67) above R.W.L.,
// layer 1 (0.67 → −10.0) below. Strata: 0 above, T = 2.33·18 = 41.940;
// 1 below, 10.67 thick: T2 = 10.67·20 = 213.400, T3 = 10.67·10 = 106.700.
//
// Strata formula, w 5:
//   k' = 0.15 · (2(41.94 + 5) + 213.4) / (2(41.94 + 5) + 106.7)
//      = 0.15 · 307.28 / 200.58 = 0.229794.
// Point formula, bottom end: S = 41.94 + 106.7 = 148.64, D = 0.67 + 10 = 10.67,
//   γw·D = 10.1 · 10.67 = 107.767;
//   k' = 0.15 · (148.64 + 5 + 107.767) / (148.64 + 5) = 0.15 · 261.407 / 153.64
//      = 0.255214.
// Point formula, top end: D = 0 → k' = k = 0.15.
TEST_F(ApparentKhTest, OneSoilSplitAtTheWater) {
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -10.0}});
  set_soil_layers(g_check_points[0], {SAND});
  prepare(1);

  EXPECT_EQ(formatted("%.6f", kh(STRATA_FORMULA, 0, 1, LAYER_BOTTOM, 5.0)), "0.229794");
  EXPECT_EQ(formatted("%.6f", kh(STRATA_FORMULA, 0, 1, LAYER_TOP, 5.0)), "0.229794");
  EXPECT_EQ(formatted("%.6f", kh(POINT_FORMULA, 0, 1, LAYER_BOTTOM, 5.0)), "0.255214");
  EXPECT_EQ(formatted("%.6f", g_earth_pressure_work[0].water_term[1]), "107.767000");
  EXPECT_EQ(kh(POINT_FORMULA, 0, 1, LAYER_TOP, 5.0), 0.15);
  // Method 1: the given k' whatever w.
  g_apparent_kh_input = 0.25;
  EXPECT_EQ(kh(1, 0, 1, LAYER_BOTTOM, 5.0), 0.25);
  EXPECT_EQ(kh(1, 0, 1, LAYER_TOP, 50.0), 0.25);
  // The layer ending at R.W.L. takes k at both ends, whatever the method.
  for (int method : {1, POINT_FORMULA, STRATA_FORMULA, 4})
    for (int end : {LAYER_TOP, LAYER_BOTTOM}) EXPECT_EQ(kh(method, 0, 0, end, 5.0), 0.15);
}

// Sand 3.0 → −2.0 over rubble −2.0 → −10.0, split at 0.67. Strata: 41.940
// above; stratum 1 sand 0.67 → −2.0 (T2 53.400, T3 26.700); stratum 2
// rubble (T2 168.000, T3 88.000).
// Strata formula, w 5:
//   layer 1: k' = 0.15 · (2·46.94 + 53.4) / (2·46.94 + 26.7)
//              = 0.15 · 147.28 / 120.58 = 0.183214;
//   layer 2 (s = 2): ΣT2 = 41.94 + 53.4 = 95.34, ΣT3 = 41.94 + 26.7 = 68.64;
//     k' = 0.15 · (2·100.34 + 168) / (2·73.64 + 88) = 0.15 · 368.68 / 235.28
//        = 0.235048.
// Point formula, bottom ends, w 5:
//   layer 1: S = 41.94 + 26.7 = 68.64, γw·D = 10.1 · 2.67 = 26.967;
//     k' = 0.15 · (73.64 + 26.967) / 73.64 = 0.204930;
//   layer 2: S = 68.64 + 88 = 156.64, γw·D = 107.767;
//     k' = 0.15 · (161.64 + 107.767) / 161.64 = 0.250006.
TEST_F(ApparentKhTest, TwoMaterials) {
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -2.0}, {10.0, -10.0}});
  set_soil_layers(g_check_points[0], {SAND, RUBBLE});
  prepare(1);

  EXPECT_EQ(formatted("%.6f", kh(STRATA_FORMULA, 0, 1, LAYER_BOTTOM, 5.0, 1)), "0.183214");
  EXPECT_EQ(formatted("%.6f", kh(STRATA_FORMULA, 0, 2, LAYER_BOTTOM, 5.0, 1)), "0.235048");
  EXPECT_EQ(g_earth_pressure_work[0].stratum_index[1], 1);
  EXPECT_EQ(g_earth_pressure_work[0].stratum_index[2], 2);
  EXPECT_EQ(formatted("%.6f", kh(POINT_FORMULA, 0, 1, LAYER_BOTTOM, 5.0)), "0.204930");
  EXPECT_EQ(formatted("%.6f", kh(POINT_FORMULA, 0, 2, LAYER_BOTTOM, 5.0)), "0.250006");
}

// The stratum is recorded in the final call only.
TEST_F(ApparentKhTest, StratumRecordedInTheFinalCallOnly) {
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -2.0}, {10.0, -10.0}});
  set_soil_layers(g_check_points[0], {SAND, RUBBLE});
  prepare(1);
  g_earth_pressure_work[0].stratum_index[2] = 7;
  kh(STRATA_FORMULA, 0, 2, LAYER_BOTTOM, 5.0, 0);
  EXPECT_EQ(g_earth_pressure_work[0].stratum_index[2], 7);
  kh(STRATA_FORMULA, 0, 2, LAYER_BOTTOM, 5.0, 1);
  EXPECT_EQ(g_earth_pressure_work[0].stratum_index[2], 2);
}

// A first layer wholly below R.W.L. (0.0 → −10.0, sand; R.W.L. 0.67 above
// its top): the water surface is taken at the top point (0.0).
//   top end, w 0: S + w = 0 and D = 0 → k (the limit) = 0.15;
//   bottom end, w 5: S = 10·10 = 100, D = 10, γw·D = 101;
//     k' = 0.15 · (100 + 5 + 101) / 105 = 0.294286.
TEST_F(ApparentKhTest, SubmergedFirstLayerMeasuresFromItsTop) {
  set_pressure_points(g_check_points[0], {{10.0, 0.0}, {10.0, -10.0}});
  set_soil_layers(g_check_points[0], {SAND});
  prepare(1);

  EXPECT_EQ(kh(POINT_FORMULA, 0, 0, LAYER_TOP, 0.0), 0.15);
  EXPECT_EQ(formatted("%.6f", kh(POINT_FORMULA, 0, 0, LAYER_BOTTOM, 5.0)), "0.294286");
  EXPECT_EQ(g_earth_pressure_work[0].water_term[0], 10.1 * 10.0);
}

// Strata of an absurd soil, γsat 10 over the whole height below R.W.L.:
// T3 = (10 − 10)·10 = 0, so with w 0 the denominator 2(0 + 0) + 0 is 0 and
// k' is k.
TEST_F(ApparentKhTest, StrataDenominatorOfZeroGivesK) {
  set_pressure_points(g_check_points[0], {{10.0, 0.0}, {10.0, -10.0}});
  set_soil_layers(g_check_points[0], {{30.0, 15.0, 15.0, 18.0, 0.0, 10.0}});
  prepare(1);
  EXPECT_EQ(kh(STRATA_FORMULA, 0, 0, LAYER_BOTTOM, 0.0), 0.15);
}

// A check point reaching below the last one: its layer −5.0 → −10.0 has no
// stratum below its top, so the last stratum is used and recorded.
// Strata (last check point, sand 3.0 → −5.0): 41.940 above; stratum 1
// 0.67 → −5.0: T2 = 5.67·20 = 113.400, T3 = 5.67·10 = 56.700.
//   k' = 0.15 · (2·46.94 + 113.4) / (2·46.94 + 56.7) = 0.15 · 207.28 / 150.58
//      = 0.206482.
TEST_F(ApparentKhTest, LayerBelowEveryStratumTakesTheLast) {
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -5.0}, {10.0, -10.0}});
  set_soil_layers(g_check_points[0], {SAND, SAND});
  set_pressure_points(g_check_points[1], {{10.0, 3.0}, {10.0, -5.0}});
  set_soil_layers(g_check_points[1], {SAND});
  prepare(2);
  ASSERT_EQ(g_soil_strata.count, 2);

  EXPECT_EQ(formatted("%.6f", kh(STRATA_FORMULA, 0, 2, LAYER_BOTTOM, 5.0, 1)), "0.206482");
  EXPECT_EQ(g_earth_pressure_work[0].stratum_index[2], 1);
}

}  // namespace
