#include "loads/recession_wave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "loads/recession_pressure_profile.h"
#include "loads/recession_wave_pass.h"
#include "model/wall_base_level.h"
#include "tests/loads/recession_case_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

class RecessionWaveTest : public RecessionCaseTest {
 protected:
  static void build() {
    compute_recession_wave_parameters();
    build_recession_pressure_profile();
  }
};

TEST_F(RecessionWaveTest, WavelengthFromThePeriod) {
  // L0 = T² x 9.8 / 2π; Newton on L/L0 − tanh(2πh/L), rounded:
  // T 8, h 12: L0 99.820, L 75.80047 -> 75.800; T 10: 99.66748 -> 99.667;
  // T 7: 63.44160 -> 63.442.
  const struct {
    double period, wavelength;
  } cases[] = {{8.0, 75.800}, {10.0, 99.667}, {7.0, 63.442}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.period);
    EXPECT_NEAR(compute_wavelength(c.period, 12.0), c.wavelength, 0.0005);
    set_tide(0.0, 3.0, c.period, -12.0, -12.0);
    compute_recession_wave_parameters();
    EXPECT_EQ(g_recession_wave.wavelength, c.wavelength);
  }
  // A given wavelength is rounded too.
  g_recession_conditions.wavelength_mode[0] = 1;
  g_recession_conditions.wavelength[0] = 80.12345;
  compute_recession_wave_parameters();
  EXPECT_EQ(g_recession_wave.wavelength, 80.123);
}

TEST_F(RecessionWaveTest, StandingOrBreakingByTheDepthD) {
  const struct {
    int formula;
    double height, seabed_h, seabed_d;
    int breaking;
  } cases[] = {
      {1, 3.0, -12.0, -12.0, 0},  // 2H 6 < d 12: standing
      {1, 3.0, -12.0, -6.0, 1},   // 2H 6 = d 6: breaking
      {1, 3.0, -12.0, -5.0, 1},   // d 5 <= 2H 6 < h 12: breaking, d decides
      {0, 3.0, -12.0, -12.0, 1},  // formula 0: always the uniform formula
  };
  for (const auto& c : cases) {
    g_recession_conditions.wave_formula = c.formula;
    set_tide(0.0, c.height, 8.0, c.seabed_h, c.seabed_d);
    compute_recession_wave_parameters();
    EXPECT_EQ(g_recession_wave.breaking, c.breaking) << c.seabed_d << " " << c.formula;
  }
}

struct SegmentRow {
  int shape;
  double top, bottom, p_top, p_bottom;
};

void expect_segments(int i, int above, const std::vector<SegmentRow>& rows) {
  SCOPED_TRACE(i);
  const RecessionProfile& p = g_recession_profile[i];
  ASSERT_EQ(p.segment_count, static_cast<int>(rows.size()));
  EXPECT_EQ(p.segments_above, above);
  for (int k = 0; k < p.segment_count; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.segment_shape[k], rows[k].shape);
    EXPECT_NEAR(p.segment_level[k][0], rows[k].top, 1e-12);
    EXPECT_NEAR(p.segment_level[k][1], rows[k].bottom, 1e-12);
    EXPECT_DOUBLE_EQ(p.segment_pressure[k][0], rows[k].p_top);
    EXPECT_DOUBLE_EQ(p.segment_pressure[k][1], rows[k].p_bottom);
  }
}

// L 75.800, 2πh/L = 0.99469: tanh 0.75950, cosh 1.53727.
// δ0 = (π x 9 / 75.8) / 0.75950 = 0.49113 -> 0.491;
// p2 = 10.1 x 3 / 1.53727 = 19.7103... -> 19.715 (cosh of the unrounded L);
// p1 = (3 − 0.491) x 10.1 = 25.3409 -> 25.341; z1 = 0 − 2.509 = -2.509;
// pb = (19.715 − 25.341) / (−12 + 2.509) x (−10 + 2.509) + 25.341
//    = 0.592773 x (−7.491) ... = 20.9005 -> 20.901;
// base pressure 30.3 / cosh(2π x 10 / 75.8) = 22.21931 (not rounded).
TEST_F(RecessionWaveTest, StandingWaveProfileAndSplits) {
  use_levels({-10.0, -5.0, -2.509, 0.0, 1.0});
  build();
  const RecessionWave& w = g_recession_wave;
  EXPECT_EQ(w.breaking, 0);
  EXPECT_DOUBLE_EQ(w.trough_rise, 0.491);
  EXPECT_DOUBLE_EQ(w.trough_pressure, 25.341);
  EXPECT_DOUBLE_EQ(w.seabed_pressure, 19.715);
  EXPECT_NEAR(w.base_pressure, 22.21931, 0.000005);
  // At the base: no split, both segments above.
  expect_segments(0, 2, {{3, 0.0, -2.509, 0.0, 25.341}, {3, -2.509, -10.0, 25.341, 20.901}});
  // At -5 inside segment 1: (20.901 − 25.341) / (−7.491) x (−2.491) + 25.341
  // = 23.86456 -> 23.865.
  expect_segments(1, 2, {{3, 0.0, -2.509, 0.0, 25.341},
                         {3, -2.509, -5.0, 25.341, 23.865},
                         {3, -5.0, -10.0, 23.865, 20.901}});
  // Exactly at the boundary -2.509: no split, one segment above.
  expect_segments(2, 1, {{3, 0.0, -2.509, 0.0, 25.341}, {3, -2.509, -10.0, 25.341, 20.901}});
  // At the tide (the top of the distribution) and above it: no segment.
  expect_segments(3, 0, {});
  expect_segments(4, 0, {});
  // Uplift mode 0: the base takes the base pressure 22.219 (not pb 20.901);
  // elsewhere the pressure at the check point.
  const double uplift[5] = {22.219, 23.865, 25.341, 0.0, 0.0};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(g_recession_profile[i].uplift_intensity, uplift[i]) << i;
}

TEST_F(RecessionWaveTest, UpliftIntensityByMode) {
  // Mode 1: the base pressure everywhere below the tide; mode 2: the
  // pressure at the check point, also at the base (pb 20.901).
  use_levels({-10.0, -5.0});
  g_recession_uplift_mode = 1;
  build();
  EXPECT_DOUBLE_EQ(g_recession_profile[0].uplift_intensity, 22.219);
  EXPECT_DOUBLE_EQ(g_recession_profile[1].uplift_intensity, 22.219);
  g_recession_uplift_mode = 2;
  build();
  EXPECT_DOUBLE_EQ(g_recession_profile[0].uplift_intensity, 20.901);
  EXPECT_DOUBLE_EQ(g_recession_profile[1].uplift_intensity, 23.865);
}

TEST_F(RecessionWaveTest, CheckPointAtTheTopOfTheDistribution) {
  // Crest -3.0 below the trough -2.509: one segment [−3 → −10, p1 → pb].
  // A check point at -3.0 has no segment above it; its uplift takes the top
  // pressure of the first segment, p1 25.341, the pressure at its level.
  g_wall_crest_level = -3.0;
  g_recession_uplift_mode = 2;
  use_levels({-3.0});
  build();
  expect_segments(0, 0, {{3, -3.0, -10.0, 25.341, 20.901}});
  EXPECT_DOUBLE_EQ(g_recession_profile[0].uplift_intensity, 25.341);
}

TEST_F(RecessionWaveTest, ProfileShapesByTheCrest) {
  struct Case {
    const char* name;
    int formula;
    double tide, height, period, seabed_h, crest, base;
    std::vector<SegmentRow> segments;
    // The check point stands at the base, unless given: its level and the
    // segments above it.
    double zc = 99.0;
    int above = -1;
  };
  const std::vector<Case> cases = {
      // Crest at the tide: starts at the crest with 0, as with a higher crest.
      {"standing, crest at the tide", 1, 0.0, 3.0, 8.0, -12.0, 0.0, -10.0,
       {{3, 0.0, -2.509, 0.0, 25.341}, {3, -2.509, -10.0, 25.341, 20.901}}},
      // Crest +1.5 between the tide +2.0 and the trough: L 63.442, δ0 0.373,
      // p1 = 2.127 x 10.1 = 21.483, p2 14.080, z1 = -0.127;
      // pc = 21.483 / 2.127 x 0.5 = 5.050; pb = (14.080 − 21.483) / (−9.873)
      // x (−7.873) + 21.483 = 15.580.
      {"standing, crest between", 1, 2.0, 2.5, 7.0, -10.0, 1.5, -8.0,
       {{3, 1.5, -0.127, 5.05, 21.483}, {3, -0.127, -8.0, 21.483, 15.58}}},
      // Crest -5.0 below the trough: one segment p1 -> pb.
      {"standing, crest below the trough", 1, 0.0, 3.0, 8.0, -12.0, -5.0, -10.0,
       {{3, -5.0, -10.0, 25.341, 20.901}}},
      // Breaking H 5: pu = 0.5 x 10.1 x 5 = 25.250, hb 2.500, z1 -2.5.
      {"breaking, crest above", 0, 0.0, 5.0, 10.0, -8.0, 3.0, -10.0,
       {{3, 0.0, -2.5, 0.0, 25.25}, {4, -2.5, -10.0, 25.25, 25.25}}},
      // Crest -1.0: 25.25 / 2.5 x 1 = 10.100 at the crest.
      {"breaking, crest between", 0, 0.0, 5.0, 10.0, -8.0, -1.0, -10.0,
       {{3, -1.0, -2.5, 10.1, 25.25}, {4, -2.5, -10.0, 25.25, 25.25}}},
      {"breaking, crest below the trough", 0, 0.0, 5.0, 10.0, -8.0, -3.0, -10.0,
       {{4, -3.0, -10.0, 25.25, 25.25}}},
      // Base -1.0, db 1 < hb 2.5: one segment 0 -> 25.25 / 2.5 x 1 = 10.100.
      {"uniform, shallow base", 0, 0.0, 5.0, 10.0, -8.0, 3.0, -1.0,
       {{3, 0.0, -1.0, 0.0, 10.1}}},
      // ... and with the crest -0.5 below the tide: 25.25 / 2.5 x 0.5 = 5.050.
      {"uniform, shallow base, low crest", 0, 0.0, 5.0, 10.0, -8.0, -0.5, -1.0,
       {{3, -0.5, -1.0, 5.05, 10.1}}},
      // No wave height: pu 0 and hb 0, the trough at the tide.
      {"breaking, no height", 0, 0.0, 0.0, 10.0, -8.0, 3.0, -1.0,
       {{3, 0.0, 0.0, 0.0, 0.0}, {4, 0.0, -1.0, 0.0, 0.0}}},
      // ... and with the base +0.5 above the tide, db −0.5 < hb 0: the bottom
      // pressure pu / hb x db is 0 / 0, taken as 0. A check point at -1.0
      // lies below that segment.
      {"breaking, no height, base above the tide", 0, 0.0, 0.0, 10.0, -8.0, 3.0, 0.5,
       {{3, 0.0, 0.5, 0.0, 0.0}}, -1.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_recession_conditions.wave_formula = c.formula;
    set_tide(c.tide, c.height, c.period, c.seabed_h, c.seabed_h);
    g_wall_crest_level = c.crest;
    g_wall_base_level = c.base;
    use_levels({c.zc == 99.0 ? c.base : c.zc});
    build();
    expect_segments(0, c.above < 0 ? static_cast<int>(c.segments.size()) : c.above, c.segments);
  }
}

TEST_F(RecessionWaveTest, RefusedWaveData) {
  struct Case {
    const char* name;
    int wavelength_mode;
    double wavelength, period, seabed_h;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"sea bed at the tide", 0, 0.0, 8.0, 0.0, utf8(u8"水深 h が 0 以下のため波長が計算できません。")},
      {"sea bed above the tide", 0, 0.0, 8.0, 1.0, utf8(u8"水深 h が 0 以下のため波長が計算できません。")},
      {"no period", 0, 0.0, 0.0, -12.0, utf8(u8"周期 T が 0 以下のため波長が計算できません。")},
      {"no given wavelength", 1, 0.0, 8.0, -12.0, utf8(u8"波長 L が 0 以下です。")},
      {"negative given wavelength", 1, -50.0, 8.0, -12.0, utf8(u8"波長 L が 0 以下です。")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_recession_conditions.wavelength_mode[0] = c.wavelength_mode;
    g_recession_conditions.wavelength[0] = c.wavelength;
    set_tide(0.0, 3.0, c.period, c.seabed_h, -12.0);
    expect_refused(run_catching_end([] { compute_recession_wave_parameters(); }),
                   {utf8(u8"引波時 TIDE-A"), c.message, utf8(u8"処理を中止します。")});
  }
  // Depth 0 straight into the iteration: the step measure is no number from
  // the second step on; the bound of 100 steps ends it.
  expect_refused(run_catching_end([] { compute_wavelength(8.0, 0.0); }),
                 {utf8(u8"引波時 TIDE-A"), utf8(u8"波長の計算が収束しません。")});
}

TEST_F(RecessionWaveTest, StandingWaveInNoDepthIsRefused) {
  // Given L 75.8, H 3, sea bed for h at the tide (h 0), d 12 > 2H: a
  // standing wave whose δ0 and p2 would divide by tanh(0) = 0.
  g_recession_conditions.wavelength_mode[0] = 1;
  g_recession_conditions.wavelength[0] = 75.8;
  set_tide(0.0, 3.0, 8.0, 0.0, -12.0);
  use_levels({-10.0});
  expect_refused(run_catching_end([] { build(); }),
                 {utf8(u8"引波時 TIDE-A"), utf8(u8"水深 h が 0 のため重複波の波圧が計算できません。")});
}

}  // namespace
