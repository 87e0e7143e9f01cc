#include "diagrams/surcharge_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/diagrams/section_drawing_test.h"

namespace {

using SurchargeBlocksTest = SectionDrawingTest;

void set_segments(std::initializer_list<std::vector<double>> rows) {
  SurchargeSegments& s = g_surcharge_segments;
  s = SurchargeSegments{};
  for (const auto& r : rows) {  // x1, y1, x2, y2, q
    s.x1.push_back(r[0]);
    s.y1.push_back(r[1]);
    s.x2.push_back(r[2]);
    s.y2.push_back(r[3]);
    s.q.push_back(r[4]);
  }
  s.count = static_cast<int>(rows.size());
}

TEST_F(SurchargeBlocksTest, TheLargestActiveIntensityOfTheCaseColumnIsDrawn200High) {
  g_surcharge_zones.intensity[0][SURCHARGE_LWL_ORDINARY] = 10.0;
  g_surcharge_zones.intensity[1][SURCHARGE_LWL_ORDINARY] = 40.0;  // not active
  g_surcharge_zones.intensity[2][SURCHARGE_LWL_ORDINARY] = 8.0;
  g_surcharge_zones.intensity[2][SURCHARGE_HWL_SEISMIC] = 25.0;
  g_surcharge_zones.intensity[0][SURCHARGE_RECESSION] = 50.0;
  g_surcharge_zone_active[0] = 1;
  g_surcharge_zone_active[2] = 1;
  compute_surcharge_drawing_scale();
  EXPECT_EQ(g_surcharge_drawing_scale, 200.0 / 10.0);
  set_case_under_way(0, 1, 1, 0);  // H.W.L. seismic: column 3
  compute_surcharge_drawing_scale();
  EXPECT_EQ(g_surcharge_drawing_scale, 200.0 / 25.0);
  set_case_under_way(1, 2, 0, 0);  // wave recession: column 4
  compute_surcharge_drawing_scale();
  EXPECT_EQ(g_surcharge_drawing_scale, 200.0 / 50.0);
  // Only zero or negative intensities, or no active zone: 0.
  set_case_under_way(0, 0, 1, 0);
  g_surcharge_zones.intensity[0][SURCHARGE_LWL_SEISMIC] = -5.0;
  compute_surcharge_drawing_scale();
  EXPECT_EQ(g_surcharge_drawing_scale, 0.0);
  g_surcharge_zone_active[0] = g_surcharge_zone_active[2] = 0;
  set_case_under_way(0, 0, 0, 0);
  compute_surcharge_drawing_scale();
  EXPECT_EQ(g_surcharge_drawing_scale, 0.0);
}

TEST_F(SurchargeBlocksTest, AnOpenSegmentRunsToTheGroundLineEnd) {
  // Condition page of section K: segment (10, 3) to 999, q 10, drawn 20
  // units per kN/m2: A = (Lx(3), Sy(10)) = (1000, 4878 - trunc(11 × 186.67))
  // = (1000, 2825); B at the ground line end (17.562, 3): Sy = 4878 -
  // trunc(18.562 × 186.67 = 3464.9) = 1414. h = 200, so A' = (800, 2825),
  // B' = (800, 1414); open: no B'-B. Arrows every 80 from 2745 while
  // y >= 1414 + 40: 2745 - 80 × 16 = 1465 is the 17th; head 35 by 17.
  set_condition_state();
  g_surcharge_drawing_scale = 20.0;
  g_ground_line_end[0] = 17.562;
  g_ground_line_end[1] = 3.0;
  set_segments({{10, 3, 999, 3, 10}});
  std::vector<std::string> expected{"L 1000 2825  800 2825 0 2", "L  800 2825  800 1414 0 2"};
  for (int k = 0; k < 17; ++k) {
    char line[64];
    std::snprintf(line, sizeof line, "Y  800 %4d 1000 %4d   35   17 1", 2745 - 80 * k,
                  2745 - 80 * k);
    expected.push_back(line);
  }
  // Label at (800 - 14, (2825 + 1414) / 2 + 35 × 8) = (786, 2399).
  expected.push_back("K  786 2399   70   70   90 2");
  expected.push_back("ω = 10.000kN/m\\U2");
  EXPECT_EQ(records([](DrawingPage* page) { write_surcharge_blocks(page); }), expected);
}

TEST_F(SurchargeBlocksTest, RunsOfEqualIntensityShareOneLabel) {
  // Kind-0 mapping of section K (scale 163, x_min -1, Y0 5255), 10 units
  // per kN/m2, seismic case. Segments on the wall top at level 3 (paper x
  // 1104): 0..2 q 5, 2..4 q 5, 4..10 q 8. Paper y: x 0 → 5092, 2 → 4766,
  // 4 → 4440, 10 → 3462. Heights 50, 50, 80: the first two share the label
  // at (min x 1054 - 14, (5092 + 4440) / 2 + 280 = 5046); the third is
  // labelled at (1024 - 14, (4440 + 3462) / 2 + 280 = 4231). Loads of 50
  // units are longer than 35: arrows.
  set_force_summary_state();
  g_seismic_case = 1;
  g_surcharge_drawing_scale = 10.0;
  set_segments({{0, 3, 2, 3, 5}, {2, 3, 4, 3, 5}, {4, 3, 10, 3, 8}});
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_surcharge_blocks(page); });
  std::vector<std::string> labels;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k][0] == 'K') labels.push_back(lines[k] + "|" + lines[k + 1]);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"K 1040 5046   70   70   90 2|ω'=  5.000kN/m\\U2",
                                              "K 1010 4231   70   70   90 2|ω'=  8.000kN/m\\U2"}));
  // Closed segments: A-A', A'-B', B'-B.
  EXPECT_EQ(lines[0], "L 1104 5092 1054 5092 0 2");
  EXPECT_EQ(lines[1], "L 1054 5092 1054 4766 0 2");
  EXPECT_EQ(lines[2], "L 1054 4766 1104 4766 0 2");
  EXPECT_EQ(lines[3], "Y 1054 5012 1104 5012   35   17 1");
}

TEST_F(SurchargeBlocksTest, ArrowRowsFollowTheSlopeAndShortLoadsArePlainLines) {
  g_char_size[1] = 70;
  // From (1000, 2000) to (1100, 1700): slope 100 / -300; y 1920 → m = 1000 +
  // trunc(-80 × -1/3) = 1026, y 1840 → 1053, y 1760 → 1080; 1760 - 80 =
  // 1680 < 1700 + 40.
  EXPECT_EQ(records([](DrawingPage* page) {
              write_load_arrow_row(1000, 1100, 2000, 1700, 36, 80, page);
            }),
            (std::vector<std::string>{"Y 1026 1920 1062 1920   35   17 1",
                                      "Y 1053 1840 1089 1840   35   17 1",
                                      "Y 1080 1760 1116 1760   35   17 1"}));
  // A load of 35 = c/2 is a plain line.
  EXPECT_EQ(records([](DrawingPage* page) {
              write_load_arrow_row(1000, 1000, 2000, 1840, 35, 80, page);
            }),
            (std::vector<std::string>{"L 1000 1920 1035 1920 0 2"}));
  // Ends less than 120 apart, or at one paper y: no row (and no division).
  EXPECT_TRUE(records([](DrawingPage* page) {
                write_load_arrow_row(1000, 1000, 2000, 1881, 50, 80, page);
              }).empty());
  EXPECT_TRUE(records([](DrawingPage* page) {
                write_load_arrow_row(1000, 900, 2000, 2000, 50, 80, page);
              }).empty());
}

}  // namespace
