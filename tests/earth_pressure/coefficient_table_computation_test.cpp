#include "earth_pressure/coefficient_table_computation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "earth_pressure/earth_pressure_computation.h"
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

// Rubble of the examples: φ 40, δ 15 (ordinary and seismic), γ 18, γ' 10,
// γsat 20.
constexpr SoilLayerValues EXAMPLE_RUBBLE{40.0, 15.0, 15.0, 18.0, 10.0, 20.0};

constexpr const char* HEADER = "j,k,gy,hh,gh,kh,th,ww,gt,ka,gt1,gt2\n";

// The seismic values of the tables, worked out from the formulas for φ 40,
// δ 15, ψ 0, β 0 (and checked by a search for the largest wedge force):
//   θ 8.5°  (k 0.150): ζ 56.481971°, Ka 0.282929 → 0.2829;
//   θ 14.3° (k 0.255): ζ 51.009749°, Ka 0.358005 → 0.3580;
//   θ 14.1° (k 0.252): ζ 51.214160°, Ka 0.355059 → 0.3551.
// Heights and weights of the wall back (10, 3.0)–(10, −10.0), split at
// R.W.L. 0.67: layer 0 h 2.330, γh 2.33·18 = 41.940 (γsat·h and
// (γsat − 10)·h are γh above R.W.L.); layer 1 h 10.670, γ'h 106.700,
// γsat·h 10.67·20 = 213.400, (20 − 10)·10.67 = 106.700.
constexpr const char* WALL_LAYER_0_TOP =
    " 0,0,   3.000,  2.33000, 41.94000,  0.15000,  8.50000,";
constexpr const char* WALL_LAYER_1_TOP =
    " 1,0,   0.670, 10.67000,106.70000,";

// k 0.15, γw 10.1, R.W.L. 0.67 in the L.W.L. seismic case, point formula.
class CoefficientTableTest : public SeismicDataTest {
 protected:
  void SetUp() override {
    SeismicDataTest::SetUp();
    set_case_under_way(0, 0, 1, 0);
    g_kh_method = POINT_FORMULA;
  }
  void TearDown() override {
    g_surcharge_iteration_never_settles = false;
    SeismicDataTest::TearDown();
  }

  // Check point `i` on the wall back of Example 1, (10, 3.0)–(10, −10.0).
  static void use_example_wall(int i) {
    set_pressure_points(g_check_points[i], {{10.0, 3.0}, {10.0, -10.0}});
    set_soil_layers(g_check_points[i], {EXAMPLE_RUBBLE});
  }

  void prepare(int check_points) {
    use_check_points(check_points);
    clear_earth_pressure_work();
    prepare_earth_pressure_layers();
  }

  static const EarthPressureWork& work(int i = 0) { return g_earth_pressure_work[i]; }
};

// Example 1 in its L.W.L. seismic case: check point a (+1.000) on (10, 3.0)–
// (10, 1.0), check point b (−10.000) on the whole wall back; one unbounded
// zone, seismic q 5: no partial zone, ω 5 at every end.
// Above R.W.L. k = 0.150, θ = atan 0.15 = 8.5308° → 8.5 (0.1).
// b's layer 1 top end (0.67, at the water surface): S 41.94, D 0:
//   k' = 0.15·(41.94 + 5)/(41.94 + 5) = 0.150.
// b's layer 1 bottom end: S = 41.94 + 10.67·10 = 148.64, γw·D = 10.1·10.67
//   = 107.767; k' = 0.15·(148.64 + 5 + 107.767)/153.64 = 0.255214 → 0.255
//   (0.001; the live computation rounds to 0.26); θ = atan 0.255
//   = 14.3056° → 14.3.
// a: h 2.000, γh 2·18 = 36.000.
TEST_F(CoefficientTableTest, TablesOfExample1) {
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, 1.0}});
  set_soil_layers(g_check_points[0], {EXAMPLE_RUBBLE});
  use_example_wall(1);
  set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
  prepare(2);
  EXPECT_EQ(compute_earth_pressure_with_csv(), 0);
  const std::string expected =
      std::string(HEADER) +
      " 0,0,   3.000,  2.00000, 36.00000,  0.15000,  8.50000,  5.00000, 56.48197,  0.28290, "
      "36.00000, 36.00000\n"
      ",1,,,,  0.15000,  8.50000,  5.00000, 56.48197,  0.28290,,\n" +
      WALL_LAYER_0_TOP + "  5.00000, 56.48197,  0.28290, 41.94000, 41.94000\n" +
      ",1,,,,  0.15000,  8.50000,  5.00000, 56.48197,  0.28290,,\n" + WALL_LAYER_1_TOP +
      "  0.15000,  8.50000,  5.00000, 56.48197,  0.28290,213.40000,106.70000\n"
      ",1,,,,  0.25500, 14.30000,  5.00000, 51.00975,  0.35800,,\n";
  EXPECT_EQ(read_file("DKEISU_0.CSV"), expected);
  // The weight rule (mode 0) changes nothing.
  EXPECT_EQ(read_file("DKEISU_1.CSV"), expected);
}

// Two partial zones (Example 2's zones [0, 13) and [13, 999)) in the H.W.L.
// seismic case, with intensities 16 and 8 in that case's column and 10 / 5
// in the L.W.L. seismic column; weight rule 1.
// Two partial zones: k' is not iterated; its w is zone 0's L.W.L. seismic
// intensity 10, not the case's 16:
//   layer 1 bottom: k' = 0.15·(148.64 + 10 + 107.767)/158.64 = 0.251898
//   → 0.252 (with w 16 it would be 0.248); θ = atan 0.252 = 14.1437° → 14.1.
// ω by the case's column: the top point lies under zone 0, 16; layer 0
// bottom and layer 1 top: xw = 10 + 2.33/tan 56.481971° = 11.543248 < 13,
// ω 16; layer 1 bottom: xw = 11.543248 + 10.67/tan 51.214160° = 20.117809,
// load 16·(13 − 10) + 8·(20.117809 − 13) = 48 + 56.942471 = 104.942471,
// ω = 104.942471/10.117809 = 10.372055.
// DKEISU_0 has the ω of every end; DKEISU_1, after the weight rule, the
// lowest ω 10.372055 at every end.
TEST_F(CoefficientTableTest, TwoPartialZonesAndTheWeightRule) {
  set_case_under_way(0, 1, 1, 0);
  use_example_wall(0);
  set_surcharge_zone(0, 0.0, 13.0, 20.0, 10.0);
  set_surcharge_zone(1, 13.0, 999.0, 10.0, 5.0);
  g_surcharge_zones.intensity[0][SURCHARGE_HWL_SEISMIC] = 16.0;
  g_surcharge_zones.intensity[1][SURCHARGE_HWL_SEISMIC] = 8.0;
  g_multi_surcharge_weight_mode = 1;
  prepare(1);
  EXPECT_EQ(compute_earth_pressure_with_csv(), 0);
  EXPECT_EQ(g_partial_surcharge_count, 2);
  // `upper`: ω of the three ends above the lowest.
  const auto table = [](const char* upper) {
    return std::string(HEADER) + WALL_LAYER_0_TOP + upper +
           " 56.48197,  0.28290, 41.94000, 41.94000\n" +
           ",1,,,,  0.15000,  8.50000," + upper + " 56.48197,  0.28290,,\n" + WALL_LAYER_1_TOP +
           "  0.15000,  8.50000," + upper + " 56.48197,  0.28290,213.40000,106.70000\n" +
           ",1,,,,  0.25200, 14.10000, 10.37206, 51.21416,  0.35510,,\n";
  };
  EXPECT_EQ(read_file("DKEISU_0.CSV"), table(" 16.00000,"));
  EXPECT_EQ(read_file("DKEISU_1.CSV"), table(" 10.37206,"));
}

// One bounded zone [0, 15) of seismic q 10 over the point: exactly one
// partial zone, so k' of layer 1 is iterated. The top end's wedge stays
// under the zone (ω 10): k' = 0.15 at once. The bottom end, from k 0.15
// (θ unrounded, ζ of layer 0 56.481971°: 2.33/tan ζ = 1.543248):
//   round 1: θ 8.530766°, ζ 56.455204°, xw = 11.543248 + 10.67/tan ζ
//     = 18.617570, ω = 10·5/8.617570 = 5.802100,
//     k' = 0.15·(148.64 + 5.802100 + 107.767)/154.442100 = 0.254667;
//   round 2: ζ 51.022400°, xw 20.176739, ω 4.913165, k' 0.255273;
//   round 3: ζ 50.988979°, xw 20.187042, ω 4.908196, k' 0.255277:
//     |0.255277 − 0.255273| = 0.0000034 < 0.00001, settled; the answer is
//     the coefficient round 3 started from, 0.255273 → 0.255.
// With θ 14.3 and ζ 51.009749°: xw = 11.543248 + 10.67/tan ζ = 20.180638,
// ω = 50/10.180638 = 4.911284.
TEST_F(CoefficientTableTest, OnePartialZoneIteratesTheCoefficient) {
  use_example_wall(0);
  set_surcharge_zone(0, 0.0, 15.0, 10.0, 10.0);
  prepare(1);
  EXPECT_EQ(compute_earth_pressure_with_csv(), 0);
  EXPECT_EQ(read_file("DKEISU_0.CSV"),
            std::string(HEADER) + WALL_LAYER_0_TOP +
                " 10.00000, 56.48197,  0.28290, 41.94000, 41.94000\n"
                ",1,,,,  0.15000,  8.50000, 10.00000, 56.48197,  0.28290,,\n" +
                WALL_LAYER_1_TOP +
                "  0.15000,  8.50000, 10.00000, 56.48197,  0.28290,213.40000,106.70000\n"
                ",1,,,,  0.25500, 14.30000,  4.91128, 51.00975,  0.35800,,\n");

  double kh = 0.0;
  EXPECT_EQ(iterate_apparent_kh(0, 1, LAYER_BOTTOM, &kh), 0);
  EXPECT_EQ(formatted("%.6f", kh), "0.255273");
  EXPECT_EQ(formatted("%.6f", work().failure_angle[1][LAYER_BOTTOM]), "50.988979");
}

// The count of partial zones looks at positions only: a bounded zone over
// the point without seismic intensity counts, and so does a zone behind the
// point without intensity; the live computation counts neither. The
// unbounded zone over the point counts in neither.
TEST_F(CoefficientTableTest, PartialZonesCountedByPositionAlone) {
  struct Case {
    double start, end;
    int every_zone, loaded_zones;
  };
  const Case cases[] = {{0.0, 12.0, 1, 0}, {12.0, 999.0, 1, 0}, {0.0, 999.0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    use_example_wall(0);
    set_surcharge_zone(0, c.start, c.end, 10.0, 0.0);
    prepare(1);
    find_point_surcharge(0, PartialZoneTest::EVERY_ZONE);
    EXPECT_EQ(g_partial_surcharge_count, c.every_zone);
    find_point_surcharge(0);
    EXPECT_EQ(g_partial_surcharge_count, c.loaded_zones);
  }
}

// The top end of layer 1 starts at R.W.L.; one unbounded zone of seismic
// q 5. Only the given k' keeps the intensity continuous there:
//   method 1, continuous: k of the layer above, 0.150; its bottom 0.200;
//   method 1, not continuous: the given 0.200;
//   method 3, continuous: no continuity here (the live computation gives
//     0.15): the strata formula with w 5, stratum 1 below R.W.L.,
//     0.15·(2·(41.94 + 5) + 213.4)/(2·(41.94 + 5) + 106.7) = 0.229794
//     → 0.230 at both ends.
TEST_F(CoefficientTableTest, ContinuityAtTheWaterLevelOnlyWithTheGivenCoefficient) {
  struct Case {
    int method;
    int continuous;
    double top, bottom;
  };
  const Case cases[] = {{1, 1, 0.15, 0.2}, {1, 0, 0.2, 0.2}, {STRATA_FORMULA, 1, 0.23, 0.23}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << " continuous " << c.continuous);
    g_kh_method = c.method;
    g_seismic_rwl_intensity_mode = c.continuous;
    g_apparent_kh_input = 0.2;
    use_example_wall(0);
    set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
    prepare(1);
    EXPECT_EQ(compute_earth_pressure_with_csv(), 0);
    EXPECT_DOUBLE_EQ(work().kh[1][LAYER_TOP], c.top);
    EXPECT_DOUBLE_EQ(work().kh[1][LAYER_BOTTOM], c.bottom);
  }
}

// A ledge of the wall back keeps its two lines, with the values the work
// record holds for it (none is computed): wall (10, 3)–(10, 2)–(11, 2)–
// (11, 1), wholly above R.W.L., ω 5: k 0.15 and the 8.5° values at the two
// layers with thickness, h 1, γh 18.
TEST_F(CoefficientTableTest, LedgeKeepsItsLinesOfZeros) {
  set_pressure_points(g_check_points[0], {{10.0, 3.0}, {10.0, 2.0}, {11.0, 2.0}, {11.0, 1.0}});
  set_soil_layers(g_check_points[0], {EXAMPLE_RUBBLE, EXAMPLE_RUBBLE, EXAMPLE_RUBBLE});
  set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
  prepare(1);
  EXPECT_EQ(compute_earth_pressure_with_csv(), 0);
  const std::string layer_end =
      "  0.15000,  8.50000,  5.00000, 56.48197,  0.28290";
  EXPECT_EQ(read_file("DKEISU_0.CSV"),
            std::string(HEADER) + " 0,0,   3.000,  1.00000, 18.00000," + layer_end +
                ", 18.00000, 18.00000\n,1,,,," + layer_end + ",,\n" +
                " 1,0,   2.000,  0.00000,  0.00000,  0.00000,  0.00000,  0.00000,  0.00000,"
                "  0.00000,  0.00000,  0.00000\n"
                ",1,,,,  0.00000,  0.00000,  0.00000,  0.00000,  0.00000,,\n" +
                " 2,0,   2.000,  1.00000, 18.00000," + layer_end + ", 18.00000, 18.00000\n,1,,,," +
                layer_end + ",,\n");
}

// The iteration runs only with exactly one partial zone: with the seam that
// keeps it from settling, the unbounded zone computes to the end; the
// bounded zone of no intensity (one partial zone by position) meets the
// bound: the "Waring" box, "-1", exit code 1.
TEST_F(CoefficientTableTest, IterationIsBounded) {
  g_surcharge_iteration_never_settles = true;
  use_example_wall(0);
  set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
  prepare(1);
  EXPECT_EQ(compute_earth_pressure_with_csv(), 0);

  set_surcharge_zone(0, 0.0, 100.0, 10.0, 0.0);
  prepare(1);
  const RunOutcome outcome = run_catching_end([] { compute_earth_pressure_with_csv(); });
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status_word, "-1\n");
  EXPECT_EQ(outcome.shown,
            utf8(u8"[Waring] 上載荷重の換算で崩壊角の変動が大きいため収束できません\n"));
}

// A table that cannot be created ends the run: the "error" box naming it,
// status -1, exit code 1.
TEST_F(CoefficientTableTest, TableThatCannotBeCreated) {
  use_example_wall(0);
  set_surcharge_zone(0, 0.0, 999.0, 10.0, 5.0);
  prepare(1);
  std::filesystem::create_directory("DKEISU_1.CSV");
  const RunOutcome outcome = run_catching_end([] { compute_earth_pressure_with_csv(); });
  expect_refused(outcome, {"DKEISU_1.CSV"});
}

}  // namespace
