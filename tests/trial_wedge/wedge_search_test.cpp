#include "trial_wedge/wedge_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "tests/trial_wedge/trial_wedge_data.h"

namespace {

class WedgeSearchTest : public TrialWedgeTest {};

const TrialRow& row_at(int omega) { return g_trials[omega - FIRST_TRIAL_ANGLE]; }

void expect_row(int omega, double pa, double weight, double w1, double w2, double q) {
  SCOPED_TRACE(omega);
  const TrialRow& row = row_at(omega);
  EXPECT_EQ(row.omega, omega);
  EXPECT_DOUBLE_EQ(row.pa, pa);
  EXPECT_NEAR(row.weight, weight, 1e-9);
  EXPECT_DOUBLE_EQ(row.upper_area, w1);
  EXPECT_DOUBLE_EQ(row.lower_area, w2);
  EXPECT_DOUBLE_EQ(row.surcharge, q);
}

void expect_zero_row(int omega) {
  SCOPED_TRACE(omega);
  const TrialRow& row = row_at(omega);
  EXPECT_EQ(row.omega, omega);
  EXPECT_EQ(row.pa, 0.0);
  EXPECT_EQ(row.weight, 0.0);
  EXPECT_EQ(row.upper_area, 0.0);
  EXPECT_EQ(row.lower_area, 0.0);
  EXPECT_EQ(row.surcharge, 0.0);
  EXPECT_EQ(g_pa_by_angle[omega], 0.0);
}

// Level ground, ω = 57: the failure line from (0,-14) meets y = 0 at
// x = 14 cot 57° = 9.0917063, rounded 9.092; wedge (0,0), (9.092,0),
// (0,-14). q = 9.092 · 10 = 90.92 (the part of segment (0,0)-(30,0) walked).
// Water at y = 10.5 - 14 = -3.5 cuts the edge (9.092,0)-(0,-14) at
// x = 9.092 · 0.75 = 6.819 and the back face at (0,-3.5):
//   W1 = area (0,0), (9.092,0), (6.819,-3.5), (0,-3.5)
//      = |0 + 0 - 9.092·3.5 - 6.819·3.5| / 2 = 55.6885 / 2 = 27.84425 -> 27.844
//   W2 = area (6.819,-3.5), (0,-14), (0,-3.5) = 6.819 · 10.5 / 2 = 35.79975 -> 35.8
//   W  = 27.844·18 + 90.92 + 35.8·10 = 501.192 + 90.92 + 358 = 950.112
//   Pa = W sin 27° / cos 12° = 950.112 · 0.4539905 / 0.9781476 = 440.97825 -> 440.978
// Textbook check: W(ω) = cot ω · [γ(H·h1 - h1²/2) + γ'·Hw²/2 + q·H]
// = cot ω · [18(49 - 6.125) + 551.25 + 140] = 1463.0 cot ω, so the largest
// Pa = 1463.0 · Ka = 1463.0 · 0.301417 = 440.973 (Ka of the wedge formula
// for φ 30, δ 15); the search finds 440.978 at 57.
TEST_F(WedgeSearchTest, LevelGroundWallAdoptsFiftySevenDegrees) {
  search(level_ground_wall());
  ASSERT_EQ(g_trial_count, 65);  // 25 .. 89
  EXPECT_EQ(g_seismic_angle, 0.0);

  // Rows around the maximum (W = 1463.0 cot ω to the rounding of the areas).
  const double pa[] = {439.604, 440.669, 440.978, 440.465, 439.222};
  for (int omega = 55; omega <= 59; ++omega)
    EXPECT_DOUBLE_EQ(row_at(omega).pa, pa[omega - 55]) << omega;
  expect_row(57, 440.978, 950.112, 27.844, 35.8, 90.92);
  // ω 25: hit 14 cot 25° = 30.023097 -> 30.023 beyond (30,0): q = 30·10 +
  // 0.023·10 = 300.23; crossing 30.023·0.75 = 22.51725 -> 22.517;
  // W1 = (30.023 + 22.517)·3.5/2 = 91.945, W2 = 22.517·10.5/2 = 118.21425
  // -> 118.214; W = 1655.01 + 300.23 + 1182.14 = 3137.38;
  // Pa = 3137.38 · sin(-5°) / cos(-20°) = -273.443 / 0.9396926 = -290.989.
  expect_row(25, -290.989, 3137.38, 91.945, 118.214, 300.23);
  // ω 89: hit 14 cot 89° = 0.244372 -> 0.244; q 2.44; crossing 0.183;
  // W1 = (0.244 + 0.183)·3.5/2 = 0.74725 -> 0.747 (a fraction of .25);
  // W2 = 0.183·10.5/2 = 0.96075 -> 0.961; W = 13.446 + 2.44 + 9.61 = 25.496;
  // Pa = 25.496 · sin 59° / cos 44° = 21.8546 / 0.7193398 = 30.381.
  expect_row(89, 30.381, 25.496, 0.747, 0.961, 2.44);
  EXPECT_DOUBLE_EQ(g_pa_by_angle[57], 440.978);
  EXPECT_EQ(g_pa_by_angle[24], 0.0);

  const CriticalWedge& critical = g_critical_wedge;
  EXPECT_EQ(critical.omega_max, 57);
  EXPECT_DOUBLE_EQ(critical.pa_max, 440.978);
  EXPECT_NEAR(critical.weight, 950.112, 1e-9);
  EXPECT_NEAR(critical.top_point.x, 9.0917063, 1e-7);
  EXPECT_EQ(critical.top_point.y, 0.0);
  EXPECT_EQ(critical.vertex_count, 3);
  EXPECT_DOUBLE_EQ(critical.upper_area, 27.844);
  EXPECT_DOUBLE_EQ(critical.lower_area, 35.8);
  EXPECT_DOUBLE_EQ(critical.surcharge, 90.92);
  EXPECT_EQ(critical.friction_used, 15.0);
  ASSERT_EQ(critical.upper_polygon.count, 4);
  EXPECT_EQ(critical.upper_polygon.x[1], 9.092);
  EXPECT_EQ(critical.upper_polygon.x[2], 6.819);
  EXPECT_EQ(critical.upper_polygon.y[3], -3.5);
  ASSERT_EQ(critical.lower_polygon.count, 3);
  EXPECT_EQ(critical.lower_polygon.x[0], 6.819);
  EXPECT_EQ(critical.lower_polygon.y[1], -14.0);
  EXPECT_EQ(g_last_trial_friction, 15.0);
}

// Kh 0.15: θ = atan(0.15) = 8.530766° -> 8.531. At ω 49: hit 14 cot 49° =
// 12.170014 -> 12.17, q = 121.7; crossing 12.17·0.75 = 9.1275 -> 9.128 (a
// half, 9127 odd); W1 = (12.17 + 9.128)·3.5/2 = 37.2715 -> 37.272 (a half,
// 37271 odd); W2 = 9.128·10.5/2 = 47.922; W = 670.896 + 121.7 + 479.22 =
// 1271.816; Pa = W sin(27.531°) / (cos 8.531° · cos 4°)
// = 1271.816 · 0.4622285 / (0.9889357 · 0.9975641) = 595.898.
// Textbook check: 1463.0 · 0.407340 (seismic wedge formula) = 595.938.
TEST_F(WedgeSearchTest, SeismicCoefficientTurnsTheWedgeByTheSeismicAngle) {
  WedgeData data = level_ground_wall();
  data.seismic_coefficient = 0.15;
  search(data);
  EXPECT_DOUBLE_EQ(g_seismic_angle, 8.531);
  EXPECT_EQ(g_critical_wedge.omega_max, 49);
  expect_row(49, 595.898, 1271.816, 37.272, 47.922, 121.7);
}

// Rising ground, δ from the wedge, ω = 51: the line y = -12 + x tan 51°
// meets the slope y = (x - 3)/6 at x = 11.5 / (1.2348972 - 0.1666667)
// = 10.765467, y = 1.294244; wedge (0,0), (3,0), (10.765,1.294), (0,-12).
//   q  = |(3,0)-(10.765,1.294)| · 10 = √(60.295225 + 1.674436) · 10
//      = 7.872081 · 10 = 78.72081 -> 78.721 (the level part (0,0)-(3,0)
//      carries q 0)
//   δ  = atan(1.294244 / ((10.765467 + 3)/2 - 0)) = atan(0.1880414)
//      = 10.64966° -> 10.65
//   water y = 9 - 12 = -3 cuts (10.765,1.294)-(0,-12) at
//   x = 10.765 · (1 - 4.294/13.294) = 7.287874 -> 7.288
//   W1 = |0 + 0 + (3 - 7.288)·1.294 + 10.765·(-3) + 7.288·(-3)| / 2
//      = |-5.548672 - 32.295 - 21.864| / 2 = 29.853836 -> 29.854
//   W2 = 7.288 · 9 / 2 = 32.796
//   W  = 29.854·18 + 78.721 + 32.796·10 = 537.372 + 78.721 + 327.96 = 944.053
//   θ  = atan(0.12) = 6.842773° -> 6.843
//   Pa = W sin(51 - 35 + 6.843)° / (cos 6.843° · cos(51 - 35 - 10.65)°)
//      = 944.053 · 0.3882073 / (0.9928764 · 0.9956437) = 370.733
TEST_F(WedgeSearchTest, RisingGroundWithFrictionFromTheWedge) {
  search(rising_ground_wall());
  const CriticalWedge& critical = g_critical_wedge;
  EXPECT_EQ(critical.omega_max, 51);
  EXPECT_DOUBLE_EQ(critical.pa_max, 370.733);
  EXPECT_NEAR(critical.weight, 944.053, 1e-9);
  EXPECT_DOUBLE_EQ(critical.upper_area, 29.854);
  EXPECT_DOUBLE_EQ(critical.lower_area, 32.796);
  EXPECT_DOUBLE_EQ(critical.surcharge, 78.721);
  EXPECT_DOUBLE_EQ(critical.friction_used, 10.65);
  EXPECT_NEAR(critical.top_point.x, 10.765467, 1e-6);
  EXPECT_NEAR(critical.top_point.y, 1.294244, 1e-6);
  EXPECT_EQ(critical.vertex_count, 4);
  EXPECT_EQ(critical.upper_polygon.count, 5);
  EXPECT_EQ(critical.upper_polygon.x[3], 7.288);
  // Neighbours of the adopted angle.
  const double pa[] = {369.553, 370.476, 370.733, 370.424, 369.591};
  for (int omega = 49; omega <= 53; ++omega)
    EXPECT_DOUBLE_EQ(g_pa_by_angle[omega], pa[omega - 49]) << omega;
  // The last trial, ω 89, hits the level top at 12 cot 89° = 0.209459 on
  // (0,0)-(3,0): δ = atan(0 / ((0.209459 + 0.209)/2)) = 0.
  EXPECT_EQ(g_last_trial_friction, 0.0);
  EXPECT_FALSE(std::signbit(g_last_trial_friction));
}

struct AngleLimitCase {
  double wall_angle;
  int trials;
};

// Angles 25 up to the limit 90 for α >= 0, else 90 + α truncated. α is set
// in the record after reading: the file refuses α of -65 and less (no
// angle left), the search itself just makes no trial.
TEST_F(WedgeSearchTest, WallAngleLimitsTheTrialAngles) {
  const AngleLimitCase cases[] = {
      {0.0, 65},     // 25 .. 89
      {-10.7, 55},   // limit 90 - 10 = 80: 25 .. 79
      {-20.0, 45},   // limit 70: 25 .. 69
      {-64.9, 1},    // limit 90 - 64 = 26: 25 only
      {-65.0, 0},    // limit 25: none
      {-200.0, 0},   // far below -90: none
  };
  for (const AngleLimitCase& c : cases) {
    SCOPED_TRACE(c.wall_angle);
    reset_wedge_search();
    read_data(level_ground_wall());
    g_trial_wedge_input.wall_angle = c.wall_angle;
    run_wedge_search();
    EXPECT_EQ(g_trial_count, c.trials);
    EXPECT_EQ(trial_angle_limit(c.wall_angle) <= FIRST_TRIAL_ANGLE, c.trials == 0);
    if (c.trials > 0) {
      EXPECT_EQ(g_trials[0].omega, 25);
      EXPECT_EQ(g_trials[c.trials - 1].omega, 24 + c.trials);
    }
  }
}

struct GroundTrialCase {
  const char* what;
  WedgeData data;
  int ground_trials;
};

WedgeData with_surface(WedgeData data, std::vector<SurfacePoint> surface) {
  data.surface = std::move(surface);
  return data;
}

// The trials whose failure line meets a ground segment are counted, those
// without a finite Pa included; every trial keeps its row. The line at ω
// meets the level ground y = 0 at x = 14 cot ω.
TEST_F(WedgeSearchTest, CountsTheTrialsWhoseFailureLineMeetsTheGround) {
  WedgeData no_finite_pa = with_surface(level_ground_wall(),
                                        {{0, -14, 0}, {0, 0, 0}, {0.25, 0, 10}});
  // cos((89 - 30 - 89 - 60)°) = cos(-90°): ω 89 has no finite Pa.
  no_finite_pa.wall_friction = 89.0;
  no_finite_pa.wall_angle = 60.0;
  const GroundTrialCase cases[] = {
      // 14 cot 25° = 30.02 lies within (0,0)-(80,0): every trial.
      {"ground to 80", level_ground_wall(), 65},
      // 14 cot 54° = 10.17 passes (10,0), 14 cot 55° = 9.80 meets: 55 .. 89.
      {"ground to 10", with_surface(level_ground_wall(), {{0, -14, 0}, {0, 0, 0}, {10, 0, 10}}),
       35},
      // Point 2 at the origin: only the back face, which every line leaves.
      {"no ground after the wall top",
       with_surface(level_ground_wall(), {{0, -14, 0}, {0, 0, 0}, {0, 0, 10}, {80, 0, 10}}), 0},
      // 14 cot 89° = 0.244 meets (0,0)-(0.25,0), 14 cot 88° = 0.489 does not.
      {"only ω 89, without a finite Pa", no_finite_pa, 1},
  };
  for (const GroundTrialCase& c : cases) {
    SCOPED_TRACE(c.what);
    reset_wedge_search();
    search(c.data);
    EXPECT_EQ(g_trial_count, 65);
    EXPECT_EQ(g_ground_trial_count, c.ground_trials);
  }
  expect_zero_row(89);  // the last case
  reset_wedge_search();
  EXPECT_EQ(g_ground_trial_count, 0);
}

struct ThresholdCase {
  const char* what;
  double seismic_coefficient;
  double water_height;
  double seismic_angle;
  double pa_57;
  double w1_57;
  double w2_57;
  int critical_lower_count;
};

// Kh and Hw at their thresholds, level ground at ω 57 (W1 + W2 split as in
// the adopted wedge above unless the water is too low).
TEST_F(WedgeSearchTest, SeismicAndWaterThresholds) {
  const ThresholdCase cases[] = {
      // Kh 0.0001 counts as none: the ordinary formula, 440.978.
      {"Kh 0.0001", 0.0001, 10.5, 0.0, 440.978, 27.844, 35.8, 3},
      // Kh 0.0002: θ = 0.011; Pa = 950.112 · sin 27.011° / (cos 0.011° ·
      // cos 12°) = 950.112 · 0.4541616 / (0.99999998 · 0.9781476) = 441.144.
      {"Kh 0.0002", 0.0002, 10.5, 0.011, 441.144, 27.844, 35.8, 3},
      // Hw 0.001: no split, W1 = 9.092 · 14 / 2 = 63.644, W2 = 0.
      {"Hw 0.001", 0.0, 0.001, 0.0, 0.0, 63.644, 0.0, 0},
      // Hw 0.0011: water at -13.9989 cuts (9.092,0)-(0,-14) at
      // x = 9.092 · 0.0011/14 = 0.000714 -> (0.001, -13.999) and the back
      // face at (0, -13.999): W1 = |9.092·(-13.999) + 0.001·(-13.999)| / 2
      // = 127.292907 / 2 = 63.6464535 -> 63.646; W2 = |0.001·(-14) +
      // (-0.001)·(-13.999)| / 2 = 0.0000005 -> 0.
      {"Hw 0.0011", 0.0, 0.0011, 0.0, 0.0, 63.646, 0.0, 3},
  };
  for (const ThresholdCase& c : cases) {
    SCOPED_TRACE(c.what);
    reset_wedge_search();
    WedgeData data = level_ground_wall();
    data.seismic_coefficient = c.seismic_coefficient;
    data.water_height = c.water_height;
    search(data);
    EXPECT_DOUBLE_EQ(g_seismic_angle, c.seismic_angle);
    if (c.pa_57 != 0.0) {
      EXPECT_DOUBLE_EQ(row_at(57).pa, c.pa_57);
    }
    EXPECT_DOUBLE_EQ(row_at(57).upper_area, c.w1_57);
    EXPECT_DOUBLE_EQ(row_at(57).lower_area, c.w2_57);
    EXPECT_EQ(g_critical_wedge.lower_polygon.count, c.critical_lower_count);
  }
}

// φ 28.01 makes ω 55 and 56 equal once rounded:
//   55: 1024.388 · sin 26.99° / cos 11.99° = 1024.388 · 0.4538350 / 0.9781839
//       = 475.2717 -> 475.272
//   56:  986.772 · sin 27.99° / cos 12.99° =  986.772 · 0.4693175 / 0.9744093
//       = 475.2719 -> 475.272
// The first maximum stays: ω 55.
TEST_F(WedgeSearchTest, EqualMaximaKeepTheSmallerAngle) {
  WedgeData data = level_ground_wall();
  data.friction_angle = 28.01;
  search(data);
  EXPECT_DOUBLE_EQ(row_at(55).pa, 475.272);
  EXPECT_DOUBLE_EQ(row_at(56).pa, 475.272);
  EXPECT_EQ(g_critical_wedge.omega_max, 55);
}

// Ground (0,0) level to (4,0), down to (4,-1), up the slope to (8,2)
// (4 across, 3 up: 5 long), level on; q 10 on each. Dry, H 10.
TEST_F(WedgeSearchTest, SurchargeOnLevelVerticalAndSlopedGround) {
  WedgeData data = level_ground_wall();
  data.wall_height = 10.0;
  data.water_height = 0.0;
  data.surface = {{0, -10, 0}, {0, 0, 0}, {4, 0, 10}, {4, -1, 10}, {8, 2, 10}, {40, 2, 10}};
  search(data);
  // ω 50: hit on the top at x = 12 cot 50° = 10.069196 -> 10.069:
  // 4·10 + 0 (vertical) + 5·10 + (10.069 - 8)·10 = 40 + 50 + 20.69.
  EXPECT_DOUBLE_EQ(row_at(50).surcharge, 110.69);
  // ω 60: hit on the slope, x = 6 / (tan 60° - 0.75) = 6.109664,
  // y = -1 + 0.75·2.109664 = 0.582248 -> (6.11, 0.582); walked part
  // √(2.11² + 1.582²) = √6.954824 = 2.637200 -> 40 + 26.372.
  EXPECT_DOUBLE_EQ(row_at(60).surcharge, 66.372);
  // ω 67: -10 + 4 tan 67° = -0.576 lies on the vertical face: 40 + 0.
  EXPECT_DOUBLE_EQ(row_at(67).surcharge, 40.0);
  // ω 69: 10 cot 69° = 3.8386 on the first level part: 38.39.
  EXPECT_DOUBLE_EQ(row_at(69).surcharge, 38.39);
}

struct WedgeFrictionCase {
  const char* what;
  double next_x;
  WedgePoint hit;
  double expected;
};

// δ from the wedge with vertex 0 at (0,0) and a previous δ of 7.5.
TEST_F(WedgeSearchTest, FrictionFromTheWedgeWithoutASlope) {
  const WedgeFrictionCase cases[] = {
      // atan(1.294244 / 6.8827335) = 10.64966° -> 10.65.
      {"rising ground", 3.0, {10.765467, 1.294244}, 10.65},
      // Δx = (2 - 2)/2 = 0 with Δy 3: straight up.
      {"straight up", -2.0, {2.0, 3.0}, 90.0},
      {"straight down", -2.0, {2.0, -3.0}, -90.0},
      // Δx = 0 and Δy = 0: the δ before.
      {"no slope at all", -2.0, {2.0, 0.0}, 7.5},
  };
  for (const WedgeFrictionCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(compute_wedge_friction(0.0, 0.0, c.next_x, c.hit, 7.5), c.expected);
  }
}

// ---- faults mended ----------------------------------------------------------

// A ground that ends at (10,0): failure lines flatter than 14 cot ω = 10
// (ω 54.46°) meet nothing; their rows keep ω with zeros and cannot win.
// From ω 55 on the wedges are those of the long ground: 440.978 at 57.
TEST_F(WedgeSearchTest, FailureLinePastTheEndOfTheGroundIsNotATrial) {
  WedgeData data = level_ground_wall();
  data.surface = {{0, -14, 0}, {0, 0, 0}, {10, 0, 10}};
  search(data);
  ASSERT_EQ(g_trial_count, 65);
  for (int omega = 25; omega <= 54; ++omega) expect_zero_row(omega);
  EXPECT_DOUBLE_EQ(row_at(55).pa, 439.604);
  EXPECT_EQ(g_critical_wedge.omega_max, 57);
  EXPECT_DOUBLE_EQ(g_critical_wedge.pa_max, 440.978);
}

// Wall top at (3,0), the ground back to (2,0), up to (4,2), then straight
// down the face x = 4: failure lines ω 25..71 meet that face below the
// ground. Wedge vertex 0 is (3,0), vertex 1 (2,0): Δx = (4 + 2)/2 - 3 = 0
// and Δy = y_hit = -10 + 4 tan ω:
// - below vertex 0 up to ω 68 (tan ω < 2.5): δ = -90 and
//   Pa = W sin(ω - φ) / cos(ω - φ + 90°) = W sin(ω - φ) / -sin(ω - φ) = -W,
//   except at ω = φ = 35, where cos 90° vanishes (a zero row);
// - above it from ω 69: δ = +90 and Pa = W sin(ω - φ) / sin(ω - φ) = W.
// No NaN or infinity anywhere.
TEST_F(WedgeSearchTest, WedgeFrictionStraightDownStaysFinite) {
  WedgeData data = rising_ground_wall();
  data.water_height = 0.0;
  data.seismic_coefficient = 0.0;
  data.surface = {{0, -10, 0}, {3, 0, 0}, {2, 0, 0}, {4, 2, 0}, {4, -20, 0}};
  search(data);
  for (int r = 0; r < g_trial_count; ++r) {
    EXPECT_TRUE(std::isfinite(g_trials[r].pa)) << g_trials[r].omega;
    EXPECT_TRUE(std::isfinite(g_trials[r].weight)) << g_trials[r].omega;
  }
  const int angles[] = {25, 50, 68, 69, 71};
  const double signs[] = {-1, -1, -1, 1, 1};
  for (int k = 0; k < 5; ++k) {
    const TrialRow& row = row_at(angles[k]);
    EXPECT_GT(row.weight, 0.0) << angles[k];
    EXPECT_DOUBLE_EQ(row.pa, signs[k] * row.weight) << angles[k];
  }
  expect_zero_row(35);
}

// φ 89.9 makes sin(ω - 89.9°) negative for every ω tried (25 to 89), while
// cos(ω - 89.9° - 15°) stays positive: no trial has Pa > 0, the critical
// wedge stays all zero.
TEST_F(WedgeSearchTest, NoPositiveTrialLeavesTheCriticalWedgeZero) {
  WedgeData data = level_ground_wall();
  data.friction_angle = 89.9;
  search(data);
  EXPECT_EQ(g_trial_count, 65);
  for (int r = 0; r < g_trial_count; ++r) EXPECT_LT(g_trials[r].pa, 0.0);
  EXPECT_EQ(g_critical_wedge.omega_max, 0);
  EXPECT_EQ(g_critical_wedge.pa_max, 0.0);
  EXPECT_EQ(g_critical_wedge.vertex_count, 0);
  EXPECT_EQ(g_critical_wedge.top_point.x, 0.0);
}

// φ 45, δ 40, α 30 at ω 25: cos((25 - 45 - 40 - 30)°) = cos(-90°), about
// 6e-17: no finite Pa, a zero row; ω 26 is an ordinary trial.
TEST_F(WedgeSearchTest, VanishingDenominatorGivesAZeroRow) {
  WedgeData data = level_ground_wall();
  data.friction_angle = 45.0;
  data.wall_friction = 40.0;
  data.wall_angle = 30.0;
  search(data);
  expect_zero_row(25);
  EXPECT_NE(row_at(26).pa, 0.0);
  EXPECT_TRUE(std::isfinite(row_at(26).pa));
  EXPECT_NE(g_critical_wedge.omega_max, 25);
}

}  // namespace
