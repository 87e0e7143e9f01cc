#include "diagrams/wave_pressure_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "diagrams/drawing_kit.h"
#include "diagrams/pressure_diagram_layout.h"
#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/recession_profile.h"
#include "run/work_areas.h"
#include "tests/diagrams/pressure_diagram_test.h"
#include "tests/support/file_text.h"

namespace {

// The wave-recession case of design tide 0 "H.W.L." at 1.8 (equal to
// H.W.L.) on section K (H.W.L. 1.8, R.W.L. 0.6, L.W.L. 0.0). Check point a
// at -5 with a negative wave force and the profile split there:
//   3.0 -> 0.0 linear 0 -> 25.341, 0.0 -> -2.5 linear 25.341 -> 19.715,
//   -2.5 -> -5.0 constant 19.715 (three above a), -5.0 -> -12.0 constant;
// uplift 22.219 between the toes (-1, -12) and (11, -12).
class WavePressureDiagramTest : public PressureDiagramTest {
 protected:
  void SetUp() override {
    PressureDiagramTest::SetUp();
    set_case_under_way(1, 2, 0, 0);
    g_recession_conditions.tide_level[0] = 1.8;
    std::snprintf(g_recession_conditions.tide_name[0], TIDE_NAME_SIZE, "%s", "H.W.L.");
    g_check_point_forces[0].wave_p = 84.4;
    g_uplift_toe_points[0] = {{-1.0, 11.0}, {-12.0, -12.0}};
    RecessionProfile& p = g_recession_profile[0];
    p = RecessionProfile{};
    p.segment_count = 4;
    p.segments_above = 3;
    const int shapes[4] = {RECESSION_LINEAR, RECESSION_LINEAR, RECESSION_CONSTANT,
                           RECESSION_CONSTANT};
    const double levels[4][2] = {{3.0, 0.0}, {0.0, -2.5}, {-2.5, -5.0}, {-5.0, -12.0}};
    const double pressures[4][2] = {
        {0.0, 25.341}, {25.341, 19.715}, {19.715, 19.715}, {19.715, 19.715}};
    for (int k = 0; k < 4; ++k) {
      p.segment_shape[k] = shapes[k];
      for (int e = 0; e < 2; ++e) {
        p.segment_level[k][e] = levels[k][e];
        p.segment_pressure[k][e] = pressures[k][e];
      }
    }
    p.uplift_intensity = 22.219;
  }
  void TearDown() override {
    g_recession_conditions = RecessionConditions{};
    g_uplift_toe_points[0] = UpliftToePoints{};
    PressureDiagramTest::TearDown();
  }

  static std::string write_list() {
    std::FILE* list = std::fopen("LIST.PDT", "w");
    EXPECT_EQ(write_wave_pressure_diagram(list), 0);
    std::fclose(list);
    return read_file("LIST.PDT");
  }
};

// pm 25.341, u 22.219, xr 12, yr 15: a = 3795 / (25.341 / 20 + 12) =
// 286.05, b = 3150 / (22.219 / 20 + 15) = 195.51919...: s = b, ps = s / 20
// = 9.77595...; W = trunc(12 s) = 2346, P = trunc(25.341 ps) = 247, rest =
// 3795 - 2346 - 247 = 1202, start = 6100 - 601 = 5499; pressure origin 5499
// - 560 - 247 = 4692, section 4692 - 445 = 4247, labels 4247 - 2346 - 50 =
// 1851, level 3800 - trunc(22.219 ps) = 3800 - 217 = 3583.
//
// Levels 3, 1.8, 0.6, 0, -2.5, -5, -11, -12 at paper x 3583 - trunc((z +
// 12) s): 651, 885, 1120, 1237, 1726, 2215, 3388, 3583; x -1, 0, 10, 11 at
// paper y 4247 - trunc((x + 1) s): 4247, 4052, 2097, 1901. Pressures 25.341
// and 19.715 at 4692 + 247 = 4939 and 4692 + 192 = 4884.
TEST_F(WavePressureDiagramTest, APageWithLevelsNumberedRowsHeightsAndUplift) {
  EXPECT_EQ(write_list(), "$1                  M_ZHAT4A.PZK\n");
  EXPECT_DOUBLE_EQ(g_drawing_scale, 3150.0 / (22.219 / 20 + 15.0));
  EXPECT_EQ(g_pressure_origin, 4692);
  EXPECT_EQ(g_section_origin, 4247);
  EXPECT_EQ(g_level_label_origin, 1851);
  EXPECT_EQ(g_level_origin, 3583);

  std::vector<std::string> expected;
  append(&expected, page_head("《波圧強度図》〈引き波時 H.W.L.  +1.800m〉 〈ａ点 -5.000m〉"));
  // The letter at (3583 - trunc(7 s) + 35, 4247 - trunc(6 s) + 17).
  append(&expected, section_k_outline(651, 3388, 3583, 4247, 4052, 2097, 1901, 2250, 3091));
  // The design tide equals H.W.L.: four levels, each at least 112 apart
  // (1237 - 1120 = 117); leaders 1851 .. 1851 - 70 - 630 - 150 = 1001,
  // labels at y 1851 - 70 - 35 - 150 = 1596, marks at 1781 - 75 = 1706.
  append(&expected, {"L  885 1851  885 1001 0 2", "K  871 1596   70   70   90 2", "H.W.L  +1.800"});
  append(&expected, quarter_turned_water_mark(885, 1706));
  append(&expected, {"L 1120 1851 1120 1001 0 2", "K 1106 1596   70   70   90 2", "R.W.L  +0.600"});
  append(&expected, quarter_turned_water_mark(1120, 1706));
  append(&expected, {"L 1237 1851 1237 1001 0 2", "K 1223 1596   70   70   90 2", "L.W.L  +0.000"});
  append(&expected, quarter_turned_water_mark(1237, 1706));
  append(&expected, {"L 2215 1851 2215 1001 0 2", "K 2201 1596   70   70   90 2", " a点   -5.000"});
  // Value leaders at Ylab = 4692 + 247 + 35 = 4974, up to 4974 + 35 + 490 =
  // 5499, values at 5464; heights at yd = 4692 - 126 = 4566, texts (5
  // characters, tw 175) at xs1 - (len - 175) / 2, 4566 + 21; extension
  // lines 4692 - 14 .. 4692 - 175.
  append(&expected, {
      "L 3583 4692  651 4692 0 1", "L  651 4692  651 4692 0 1",
      // Segment 1: top pressure 0, so no diagonal and one number at
      // ((651 + 2 × 1237) / 3 + 35, (2 × 4692 + 4939) / 3 + 70 / 4).
      "L  651 4692  651 4692 0 1", "L  651 4692 1237 4939 0 1", "L 1237 4939 1237 4692 0 1",
      "K 1076 4791   70   70   90 2", "1",
      "L  651 4727  651 4974 0 1", "L  651 4974  651 5009 0 1", "L  651 5009  651 5499 0 1",
      "K  637 5464   70   70   90 2", "  0.000 kN/m\\U2",
      "L 1237 5009 1237 4974 0 1", "L 1237 4974 1237 5009 0 1", "L 1237 5009 1237 5499 0 1",
      "K 1223 5464   70   70   90 2", " 25.341 kN/m\\U2",
      "Y  651 4566 1237 4566   50   30 2", "K 1032 4587   70   70  180 2", "3.000",
      "L  651 4678  651 4517 0 1", "L 1237 4678 1237 4517 0 1",
      // Segment 2: the diagonal and two numbers, at ((2 × 1237 + 1726) / 3
      // + 35, (4692 + 4939 + 4884) / 3 + 17) and ((1237 + 2 × 1726) / 3 +
      // 35, (2 × 4692 + 4884) / 3 + 17).
      "L 1237 4692 1237 4939 0 1", "L 1237 4939 1726 4884 0 1", "L 1726 4884 1726 4692 0 1",
      "L 1237 4692 1726 4884 1 1",
      "K 1435 4855   70   70   90 2", "2", "K 1598 4773   70   70   90 2", "3",
      "L 1726 4954 1726 4974 0 1", "L 1726 4974 1726 5009 0 1", "L 1726 5009 1726 5499 0 1",
      "K 1712 5464   70   70   90 2", " 19.715 kN/m\\U2",
      "Y 1237 4566 1726 4566   50   30 2", "K 1569 4587   70   70  180 2", "2.500",
      "L 1726 4678 1726 4517 0 1",
      // Segment 3: one number at ((1726 + 2215) / 2 + 35, (4884 + 4692) / 2
      // + 17).
      "L 1726 4692 1726 4884 0 1", "L 1726 4884 2215 4884 0 1", "L 2215 4884 2215 4692 0 1",
      "K 2005 4805   70   70   90 2", "4",
      "L 2215 4954 2215 4974 0 1", "L 2215 4974 2215 5009 0 1", "L 2215 5009 2215 5499 0 1",
      "K 2201 5464   70   70   90 2", " 19.715 kN/m\\U2",
      "Y 1726 4566 2215 4566   50   30 2", "K 2058 4587   70   70  180 2", "2.500",
      "L 2215 4678 2215 4517 0 1",
      // Segment 4 lies below a: drawn, not numbered.
      "L 2215 4692 2215 4884 0 1", "L 2215 4884 3583 4884 0 1", "L 3583 4884 3583 4692 0 1",
      "L 3583 4954 3583 4974 0 1", "L 3583 4974 3583 5009 0 1", "L 3583 5009 3583 5499 0 1",
      "K 3569 5464   70   70   90 2", " 19.715 kN/m\\U2",
      "Y 2215 4566 3583 4566   50   30 2", "K 2987 4587   70   70  180 2", "7.000",
      "L 3583 4678 3583 4517 0 1",
      // Uplift: F (3583, 4247), U 217 below it, B (3583, 1901).
      "L 3583 4247 3800 4247 0 1", "L 3800 4247 3583 1901 0 1",
      "K 3793 4261   70   70  180 2", " 22.219 kN/m\\U2"});
  EXPECT_EQ(page_records("M_ZHAT4A.PZK"), expected);
}

TEST_F(WavePressureDiagramTest, NoUpliftKeepsTheLevelOriginAndDrawsNone) {
  g_recession_profile[0].uplift_intensity = 0.0001;
  write_list();
  EXPECT_EQ(g_level_origin, 3800);
  // The page ends with the last extension line: no uplift lines or value.
  EXPECT_EQ(read_file("M_ZHAT4A.PZK").find("180 2\n  0.000 kN"), std::string::npos);
  const std::vector<std::string> page = page_records("M_ZHAT4A.PZK");
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[page.size() - 2], "7.000");
  EXPECT_EQ(page.back().substr(0, 2), "L ");
}

TEST_F(WavePressureDiagramTest, TheDesignTideIsLabelledOnlyAwayFromEveryWaterLevel) {
  // Layout as above, set by hand.
  find_wave_pressure_max(0);
  g_extent_x_min = -1.0;
  g_extent_x_max = 11.0;
  g_extent_y_min = -12.0;
  g_extent_y_max = 3.0;
  layout_wave_pressure_diagram();
  const auto labels = [] {
    // The text line after every "K" record.
    const std::vector<std::string> lines =
        records([](DrawingPage* page) { write_wave_pressure_levels(0, page); });
    std::vector<std::string> texts;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k)
      if (lines[k][0] == 'K') texts.push_back(lines[++k]);
    return texts;
  };
  g_recession_conditions.tide_level[0] = 0.6;  // R.W.L.
  EXPECT_EQ(labels(), (std::vector<std::string>{"H.W.L  +1.800", "R.W.L  +0.600", "L.W.L  +0.000",
                                                " a点   -5.000"}));
  g_recession_conditions.tide_level[0] = 0.61;
  std::snprintf(g_recession_conditions.tide_name[0], TIDE_NAME_SIZE, "%s", "TIDE");
  EXPECT_EQ(labels(), (std::vector<std::string>{"H.W.L  +1.800", "TIDE  +0.610", "R.W.L  +0.600",
                                                "L.W.L  +0.000", " a点   -5.000"}));
}

TEST_F(WavePressureDiagramTest, AShortSegmentGetsAPlainLineAndItsHeightOutside) {
  // The layout of the page above, set by hand; the first segment cut to
  // 3.0 -> 2.9: paper x 651 .. 3583 - trunc(14.9 s) = 670, 19 units, no
  // more than 100 (a plain line) and narrower than its text "0.100" (5 × 35
  // = 175), which stands at 670 - (19 - 175) / 2 = 748, 4566 - 91 = 4475.
  g_extent_x_min = -1.0;
  g_extent_x_max = 11.0;
  g_extent_y_min = -12.0;
  g_extent_y_max = 3.0;
  find_wave_pressure_max(0);
  layout_wave_pressure_diagram();
  g_recession_profile[0].segment_level[0][1] = 2.9;
  g_recession_profile[0].segment_level[1][0] = 2.9;
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_wave_pressure_distribution(0, page); });
  const auto at = std::find(lines.begin(), lines.end(), "L  651 4566  670 4566 0 1");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), "K  748 4475   70   70  180 2");
  EXPECT_EQ(*(at + 2), "0.100");
}

TEST_F(WavePressureDiagramTest, ACheckPointWithoutNegativeWaveForceGetsNoPage) {
  g_check_point_forces[0].wave_p = 0.0;
  EXPECT_EQ(write_list(), "");
  EXPECT_FALSE(file_exists("M_ZHAT4A.PZK"));
}

}  // namespace
