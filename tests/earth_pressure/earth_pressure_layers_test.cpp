#include "earth_pressure/earth_pressure_layers.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/design_model.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"
#include "tests/earth_pressure/earth_pressure_test.h"
#include "tests/support/record_bytes.h"

namespace {

class EarthPressureLayersTest : public EarthPressureTest {
 protected:
  // One check point, back (10, 3.0)–(10, −2.0)–(10, −10.0), sand over
  // rubble, R.W.L. 0.67.
  CheckPoint& use_sand_over_rubble() {
    CheckPoint& point = g_check_points[0];
    set_pressure_points(point, {{10.0, 3.0}, {10.0, -2.0}, {10.0, -10.0}});
    set_soil_layers(point, {SAND, RUBBLE});
    use_check_points(1);
    g_rwl = 0.67;
    return point;
  }
};

std::vector<double> point_levels(const CheckPoint& point) {
  return {point.pressure_point_level, point.pressure_point_level + point.pressure_point_count};
}
std::vector<double> point_xs(const CheckPoint& point) {
  return {point.pressure_point_x, point.pressure_point_x + point.pressure_point_count};
}

// Back (10, 3.0)–(10, −2.0)–(10, −10.0), sand over rubble, R.W.L. 0.67: the
// sand layer is split at 0.67 and both halves keep the sand.
//   layer 0:  3.00 → 0.67, above R.W.L.: h 2.330, γh = 2.33·18 = 41.940,
//             γsat·h = (γsat − 10)·h = γh = 41.940;
//   layer 1:  0.67 → −2.0, below: h 2.670, γh = 2.67·10 = 26.700,
//             γsat·h = 2.67·20 = 53.400, (20 − 10)·2.67 = 26.700;
//   layer 2: −2.0 → −10.0, below: h 8.000, γh = 8·11 = 88.000,
//             γsat·h = 8·21 = 168.000, (21 − 10)·8 = 88.000.
//   Σγh 41.940, 68.640, 156.640; Σγsat·h 41.940, 95.340, 263.340;
//   Σ(γsat − 10)h 41.940, 68.640, 156.640.
TEST_F(EarthPressureLayersTest, SplitsAtTheResidualWaterLevelAndComputesTheLayers) {
  CheckPoint& point = use_sand_over_rubble();

  EXPECT_EQ(prepare_earth_pressure_layers(), 0);

  EXPECT_EQ(point_levels(point), (std::vector<double>{3.0, 0.67, -2.0, -10.0}));
  EXPECT_EQ(point_xs(point), (std::vector<double>{10.0, 10.0, 10.0, 10.0}));
  const double phi[] = {30.0, 30.0, 40.0};
  const double gamma_sub[] = {10.0, 10.0, 11.0};
  const double gamma_sat[] = {20.0, 20.0, 21.0};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(point.soil.phi[k], phi[k]) << "layer " << k;
    EXPECT_EQ(point.soil.unit_weight[k][1], gamma_sub[k]) << "layer " << k;
    EXPECT_EQ(point.soil.unit_weight[k][2], gamma_sat[k]) << "layer " << k;
  }

  const EarthPressureWork& work = g_earth_pressure_work[0];
  const double height[] = {2.330, 2.670, 8.000};
  const double gamma_h[] = {41.940, 26.700, 88.000};
  const double gamma_sat_h[] = {41.940, 53.400, 168.000};
  const double gamma_sat10_h[] = {41.940, 26.700, 88.000};
  const double sum_gamma_h[] = {41.940, 68.640, 156.640};
  const double sum_gamma_sat_h[] = {41.940, 95.340, 263.340};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(work.wall_angle[k], 0.0);
    EXPECT_DOUBLE_EQ(work.height[k], height[k]);
    EXPECT_DOUBLE_EQ(work.gamma_h[k], gamma_h[k]);
    EXPECT_DOUBLE_EQ(work.gamma_sat_h[k], gamma_sat_h[k]);
    EXPECT_DOUBLE_EQ(work.gamma_sat10_h[k], gamma_sat10_h[k]);
    EXPECT_DOUBLE_EQ(work.sum_gamma_h[k], sum_gamma_h[k]);
    EXPECT_DOUBLE_EQ(work.sum_gamma_sat_h[k], sum_gamma_sat_h[k]);
    EXPECT_DOUBLE_EQ(work.sum_gamma_sat10_h[k], sum_gamma_h[k]);
  }
}

// The strata of the same case, from the last (only) check point:
//   stratum 0, sand 3.00 → 0.67, above: T1 = T2 = T3 = 2.33·18 = 41.940,
//     flag 0, Σ above 41.940;
//   stratum 1, the same sand but its top at R.W.L.: 0.67 → −2.0, first below:
//     T1 = 2.67·10 = 26.700, T2 = 2.67·20 = 53.400, T3 = 2.67·(20 − 10)
//     = 26.700, flag 2, Σ above 41.940, Σsat = Σsub = 0;
//   stratum 2, rubble −2.0 → −10.0: T1 = 88.000, T2 = 168.000,
//     T3 = 8·(21 − 10) = 88.000, flag 1, Σsat = 53.400, Σsub = 26.700.
TEST_F(EarthPressureLayersTest, SoilStrataOfTheLastCheckPoint) {
  use_sand_over_rubble();

  prepare_earth_pressure_layers();

  const SoilStrata& s = g_soil_strata;
  ASSERT_EQ(s.count, 3);
  struct Expected {
    double top, bottom, gamma_sat, gamma, gamma_sub, phi;
    double t1, t2, t3;
    int flag;
    double sum_above, sum_sat, sum_sub;
  };
  const Expected expected[] = {
      {3.0, 0.67, 20.0, 18.0, 10.0, 30.0, 41.940, 41.940, 41.940, 0, 41.940, 0.0, 0.0},
      {0.67, -2.0, 20.0, 18.0, 10.0, 30.0, 26.700, 53.400, 26.700, 2, 41.940, 0.0, 0.0},
      {-2.0, -10.0, 21.0, 18.0, 11.0, 40.0, 88.000, 168.000, 88.000, 1, 41.940, 53.400, 26.700},
  };
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE(t);
    const Expected& e = expected[t];
    EXPECT_EQ(s.top[t], e.top);
    EXPECT_EQ(s.bottom[t], e.bottom);
    EXPECT_EQ(s.thickness[t], e.top - e.bottom);
    EXPECT_EQ(s.unit_weights[t][STRATUM_GAMMA_SAT], e.gamma_sat);
    EXPECT_EQ(s.unit_weights[t][STRATUM_GAMMA], e.gamma);
    EXPECT_EQ(s.unit_weights[t][STRATUM_GAMMA_SUB], e.gamma_sub);
    EXPECT_EQ(s.phi[t], e.phi);
    EXPECT_DOUBLE_EQ(s.term_gamma[t], e.t1);
    EXPECT_DOUBLE_EQ(s.term_sat[t], e.t2);
    EXPECT_DOUBLE_EQ(s.term_sub[t], e.t3);
    EXPECT_EQ(s.water_flag[t], e.flag);
    EXPECT_DOUBLE_EQ(s.sum_above[t], e.sum_above);
    EXPECT_DOUBLE_EQ(s.sum_sat[t], e.sum_sat);
    EXPECT_DOUBLE_EQ(s.sum_sub[t], e.sum_sub);
  }
}

// Layers of one soil below R.W.L. form one stratum; a change of δ alone
// opens none. Points 0.0, −2.0, −5.0, −10.0 all below R.W.L. 0.67, sand
// with δ 15, 20, 15: one stratum 0.0 → −10.0, T2 = 10·20 = 200.000,
// T3 = 10·10 = 100.000, flag 2.
TEST_F(EarthPressureLayersTest, EqualSoilBelowTheWaterFormsOneStratum) {
  CheckPoint& point = g_check_points[0];
  set_pressure_points(point, {{10.0, 0.0}, {10.0, -2.0}, {10.0, -5.0}, {10.0, -10.0}});
  SoilLayerValues other_delta = SAND;
  other_delta.delta = 20.0;
  set_soil_layers(point, {SAND, other_delta, SAND});
  use_check_points(1);
  g_rwl = 0.67;

  prepare_earth_pressure_layers();

  ASSERT_EQ(g_soil_strata.count, 1);
  EXPECT_EQ(g_soil_strata.top[0], 0.0);
  EXPECT_EQ(g_soil_strata.bottom[0], -10.0);
  EXPECT_DOUBLE_EQ(g_soil_strata.term_sat[0], 200.0);
  EXPECT_DOUBLE_EQ(g_soil_strata.term_sub[0], 100.0);
  EXPECT_EQ(g_soil_strata.water_flag[0], STRATUM_FIRST_BELOW_RWL);
  EXPECT_EQ(g_soil_strata.sum_above[0], 0.0);
}

struct SplitCase {
  const char* name;
  std::vector<PointXY> points;
  double rwl;
  std::vector<double> levels;  // after the split
  std::vector<double> xs;
  std::vector<double> wall_angles;
};

// (10, 3)–(11, −7) cut at 0.67: x = 10 + (11 − 10)/(−7 − 3)·(0.67 − 3)
//   = 10 + 0.233 = 10.233; ψ = atan2(−10, 1) + 90° = 5.71° → 5.7 for both
//   halves (their slope is the same).
// A point exactly at R.W.L. splits nothing; R.W.L. above or below every
// point splits nothing.
TEST_F(EarthPressureLayersTest, SplitTable) {
  const SplitCase cases[] = {
      {"inclined layer", {{10.0, 3.0}, {11.0, -7.0}}, 0.67,
       {3.0, 0.67, -7.0}, {10.0, 10.233, 11.0}, {5.7, 5.7}},
      {"point at R.W.L.", {{10.0, 3.0}, {10.0, 0.67}, {10.0, -10.0}}, 0.67,
       {3.0, 0.67, -10.0}, {10.0, 10.0, 10.0}, {0.0, 0.0}},
      {"R.W.L. above", {{10.0, 3.0}, {10.0, -10.0}}, 4.0, {3.0, -10.0}, {10.0, 10.0}, {0.0}},
      {"R.W.L. below", {{10.0, 3.0}, {10.0, -10.0}}, -12.0, {3.0, -10.0}, {10.0, 10.0}, {0.0}},
      // Only the first layer across R.W.L. is split (the second one lies
      // wholly below it).
      {"second layer", {{9.0, 3.0}, {10.0, 2.0}, {10.0, -10.0}}, 0.5,
       {3.0, 2.0, 0.5, -10.0}, {9.0, 10.0, 10.0, 10.0}, {45.0, 0.0, 0.0}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset_design_model();
    CheckPoint& point = g_check_points[0];
    point.pressure_point_count = 0;
    for (const PointXY& p : c.points) {
      point.pressure_point_x[point.pressure_point_count] = p.x;
      point.pressure_point_level[point.pressure_point_count++] = p.level;
    }
    use_check_points(1);
    g_rwl = c.rwl;
    prepare_earth_pressure_layers();
    EXPECT_EQ(point_levels(point), c.levels);
    ASSERT_EQ(point_xs(point).size(), c.xs.size());
    for (std::size_t p = 0; p < c.xs.size(); ++p)
      EXPECT_NEAR(point.pressure_point_x[p], c.xs[p], 1e-12) << "point " << p;
    for (std::size_t k = 0; k < c.wall_angles.size(); ++k)
      EXPECT_DOUBLE_EQ(g_earth_pressure_work[0].wall_angle[k], c.wall_angles[k]) << "layer " << k;
  }
}

// A ledge (two points at one level) gets zeros and repeats the sums above:
// (10, 3)–(10, 1)–(11, 1)–(11, −10), sand, all above R.W.L. −12:
// layer 0 h 2.000, γh 36.000; layer 1 nothing, Σγh 36.000;
// layer 2 h 11.000, γh 198.000, Σγh 234.000.
TEST_F(EarthPressureLayersTest, LedgeContributesNothing) {
  CheckPoint& point = g_check_points[0];
  set_pressure_points(point, {{10.0, 3.0}, {10.0, 1.0}, {11.0, 1.0}, {11.0, -10.0}});
  set_soil_layers(point, {SAND, SAND, SAND});
  use_check_points(1);
  g_rwl = -12.0;

  prepare_earth_pressure_layers();

  const EarthPressureWork& work = g_earth_pressure_work[0];
  EXPECT_EQ(work.wall_angle[1], 0.0);
  EXPECT_EQ(work.height[1], 0.0);
  EXPECT_EQ(work.gamma_h[1], 0.0);
  EXPECT_EQ(work.gamma_sat_h[1], 0.0);
  EXPECT_EQ(work.gamma_sat10_h[1], 0.0);
  EXPECT_DOUBLE_EQ(work.sum_gamma_h[0], 36.0);
  EXPECT_DOUBLE_EQ(work.sum_gamma_h[1], 36.0);
  EXPECT_DOUBLE_EQ(work.sum_gamma_sat_h[1], 36.0);
  EXPECT_DOUBLE_EQ(work.sum_gamma_sat10_h[1], 36.0);
  EXPECT_DOUBLE_EQ(work.height[2], 11.0);
  EXPECT_DOUBLE_EQ(work.gamma_h[2], 198.0);
  EXPECT_DOUBLE_EQ(work.sum_gamma_h[2], 234.0);
}

// Sixteen points at 0, −1, ..., −14 and −16, layer k of φ 30 + k; R.W.L.
// −15 cuts the last layer (−14 → −16): the prepared list holds 17 points and
// 16 layers, the last two of the soil of layer 14 (φ 44); layer 15 runs
// −15 → −16 below R.W.L.: h 1.000, γh = 1·10 = 10.000. Every layer opens
// a stratum (φ changes, and layer 15's top lies at R.W.L.): 16 strata.
// Nothing is written past a table (checked under the sanitizers).
TEST_F(EarthPressureLayersTest, SixteenPointsSplitInTheLastLayerMakeSeventeen) {
  CheckPoint& point = g_check_points[0];
  point.pressure_point_count = MAX_PRESSURE_POINTS;
  for (int p = 0; p < MAX_PRESSURE_POINTS; ++p) {
    point.pressure_point_x[p] = 10.0;
    point.pressure_point_level[p] = p < MAX_PRESSURE_POINTS - 1 ? -p : -16.0;
  }
  for (int k = 0; k < MAX_PRESSURE_POINTS - 1; ++k) {
    set_soil_layer(point.soil, k, SAND);
    point.soil.phi[k] = 30.0 + k;
  }
  use_check_points(1);
  g_rwl = -15.0;

  prepare_earth_pressure_layers();

  ASSERT_EQ(point.pressure_point_count, MAX_PREPARED_PRESSURE_POINTS);
  EXPECT_EQ(point.pressure_point_level[14], -14.0);
  EXPECT_EQ(point.pressure_point_level[15], -15.0);
  EXPECT_EQ(point.pressure_point_level[16], -16.0);
  EXPECT_EQ(point.soil.phi[14], 44.0);
  EXPECT_EQ(point.soil.phi[15], 44.0);
  const EarthPressureWork& work = g_earth_pressure_work[0];
  EXPECT_DOUBLE_EQ(work.height[15], 1.0);
  EXPECT_DOUBLE_EQ(work.gamma_h[15], 10.0);
  EXPECT_EQ(g_soil_strata.count, 16);
}

struct EmbankmentCase {
  double rwl;
  std::vector<double> tops;
  std::vector<double> bottoms;
  std::vector<int> below;
};

// Embankment layers topped 5.0 and 4.0 over a check point whose first
// earth-pressure point lies at 3.0: layer 0 reaches 5.0 → 4.0, layer 1
// 4.0 → 3.0.
TEST_F(EarthPressureLayersTest, EmbankmentStrataCutAtTheResidualWaterLevel) {
  const EmbankmentCase cases[] = {
      // 5.0 > 4.5 > 4.0: layer 0 in two; layer 1 below.
      {4.5, {5.0, 4.5, 4.0}, {4.5, 4.0, 3.0}, {0, 1, 1}},
      // A bottom exactly at R.W.L. counts as below.
      {4.0, {5.0, 4.0}, {4.0, 3.0}, {1, 1}},
      // Everything above.
      {2.0, {5.0, 4.0}, {4.0, 3.0}, {0, 0}},
  };
  for (const EmbankmentCase& c : cases) {
    SCOPED_TRACE(c.rwl);
    reset_design_model();
    g_embankment_layer_count = 2;
    g_embankment_layers[0] = {5.0, 19.0, 9.0};
    g_embankment_layers[1] = {4.0, 17.0, 8.0};
    set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -10.0}});
    use_check_points(1);
    g_rwl = c.rwl;
    prepare_earth_pressure_layers();
    const EmbankmentStrata& s = g_embankment_strata[0];
    ASSERT_EQ(s.count, static_cast<int>(c.tops.size()));
    for (int t = 0; t < s.count; ++t) {
      EXPECT_EQ(s.top[t], c.tops[t]) << t;
      EXPECT_EQ(s.bottom[t], c.bottoms[t]) << t;
      EXPECT_EQ(s.below_rwl[t], c.below[t]) << t;
    }
    // The strata of layer 0 carry its unit weights, the third place 0.
    EXPECT_EQ(s.unit_weights[0][0], 19.0);
    EXPECT_EQ(s.unit_weights[0][1], 9.0);
    EXPECT_EQ(s.unit_weights[0][2], 0.0);
    EXPECT_EQ(s.unit_weights[s.count - 1][0], 17.0);
  }
}

// Five embankment layers topped 8, 7, 6, 5, 4 over a first point at 3.0,
// R.W.L. 7.5 inside the first: six strata.
TEST_F(EarthPressureLayersTest, FiveStraddledEmbankmentLayersMakeSix) {
  g_embankment_layer_count = 5;
  for (int e = 0; e < 5; ++e) g_embankment_layers[e] = {8.0 - e, 18.0, 10.0};
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, -10.0}});
  use_check_points(1);
  g_rwl = 7.5;

  prepare_earth_pressure_layers();

  const EmbankmentStrata& s = g_embankment_strata[0];
  ASSERT_EQ(s.count, MAX_EMBANKMENT_STRATA);
  const double tops[] = {8.0, 7.5, 7.0, 6.0, 5.0, 4.0};
  const double bottoms[] = {7.5, 7.0, 6.0, 5.0, 4.0, 3.0};
  for (int t = 0; t < 6; ++t) {
    EXPECT_EQ(s.top[t], tops[t]) << t;
    EXPECT_EQ(s.bottom[t], bottoms[t]) << t;
    EXPECT_EQ(s.below_rwl[t], t == 0 ? 0 : 1) << t;
  }
}

// Clearing: the work record goes to zero; every check point takes the
// file's ground inclination β 5 when the surcharge is not partial, else 0.
TEST_F(EarthPressureLayersTest, ClearingTakesTheFileInclination) {
  for (int partial = 0; partial <= 1; ++partial) {
    SCOPED_TRACE(partial);
    reset_design_model();
    g_backfill_soil.beta = 5.0;
    for (int i = 0; i < 2; ++i) {
      set_pressure_points(g_check_points[i], {{10.0, 3.0}, {10.0, -10.0}});
      g_check_points[i].soil.beta = 12.0;
    }
    use_check_points(2);
    fill_with_pattern(g_earth_pressure_work[0]);
    g_partial_surcharge_count = partial;

    EXPECT_EQ(clear_earth_pressure_work(), 0);

    EXPECT_TRUE(all_bytes_zero(g_earth_pressure_work[0]));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(g_check_points[i].soil.beta, partial ? 0.0 : 5.0);
  }
}

// Single-material backfill: layers with thickness take φ, both δ and the
// three unit weights of the file's first layer; a ledge keeps its own.
TEST_F(EarthPressureLayersTest, SingleMaterialBackfillCopiesTheFirstLayer) {
  g_backfill_type = 1;
  set_soil_layer(g_backfill_soil, 0, {30.0, 15.0, 16.0, 18.0, 10.0, 20.0});
  CheckPoint& point = g_check_points[0];
  set_pressure_points(point, {{10.0, 3.0}, {10.0, 1.0}, {11.0, 1.0}, {11.0, -10.0}});
  const SoilLayerValues own{33.0, 10.0, 11.0, 17.0, 9.0, 19.0};
  set_soil_layers(point, {own, own, own});
  use_check_points(1);

  clear_earth_pressure_work();

  const double phi[] = {30.0, 33.0, 30.0};
  const double delta_seismic[] = {16.0, 11.0, 16.0};
  const double gamma_sat[] = {20.0, 19.0, 20.0};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(point.soil.phi[k], phi[k]) << k;
    EXPECT_EQ(point.soil.delta[k][1], delta_seismic[k]) << k;
    EXPECT_EQ(point.soil.unit_weight[k][2], gamma_sat[k]) << k;
  }
}

}  // namespace
