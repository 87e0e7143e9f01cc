#include "diagrams/dynamic_water_diagram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "diagrams/drawing_kit.h"
#include "diagrams/pressure_diagram_layout.h"
#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/work_areas.h"
#include "tests/diagrams/pressure_diagram_test.h"
#include "tests/support/file_text.h"

namespace {

// Seismic L.W.L. case (digit 1) on section K with check points a (-5) and
// b (-12): kh 0.15, w0 10.1, the water at L.W.L. 0.0 (index 1) below the
// crest 3.0, H = 12. p(z) = 0.875 × 0.15 × 10.1 × √(-z × 12) = 1.325625 ×
// √(12 (0 - z)): a 1.325625 × √60 = 10.268, b 1.325625 × 12 = 15.908.
class DynamicWaterDiagramTest : public PressureDiagramTest {
 protected:
  void SetUp() override {
    PressureDiagramTest::SetUp();
    set_case_under_way(0, 0, 1, 0);
    std::snprintf(g_case_titles[1], sizeof g_case_titles[1], "%s", "〈地震時 L.W.L.〉");
    add_check_point_b();
    g_kh_earth_pressure = 0.15;
    g_water_unit_weight = 10.1;
    g_dynamic_water_level_index = LWL_INDEX;
    set_result(0, DYNAMIC_WATER_BELOW_CREST, 10.268, 0.0);
    set_result(1, DYNAMIC_WATER_BELOW_CREST, 15.908, 0.0);
  }
  void TearDown() override {
    g_kh_earth_pressure = 0.0;
    g_water_unit_weight = 0.0;
    g_dynamic_water_level_index = 0;
    PressureDiagramTest::TearDown();
  }

  static void set_result(int i, int state, double pressure, double above_pressure) {
    DynamicWaterResult& r = g_dynamic_water[i];
    r = DynamicWaterResult{};
    r.state = state;
    r.pressure = pressure;
    r.above_pressure = above_pressure;
    r.water_depth = 12.0;
  }

  // The layout of the case worked out below, without drawing a page.
  static void lay_out() {
    compute_drawing_extent_for_test();
    find_dynamic_water_pressure_max();
    layout_dynamic_water_diagram();
  }
  static void compute_drawing_extent_for_test() {
    g_extent_x_min = -1.0;
    g_extent_x_max = 11.0;
    g_extent_y_min = -12.0;
    g_extent_y_max = 3.0;
  }
};

// Rw = 5450 - 560 - 700 - 245 - 150 = 3795; a = 3795 / (15.908 / 2 + 12)
// = 190.18743..., b = 3150 / 15 = 210: s = a, ps = s / 6 = 31.69790...;
// W = trunc(12 s) = 2282, P = trunc(15.908 ps) = 504, rest = 3795 - 2282 -
// 504 = 1009; start = 6100 - 504 = 5596; pressure origin 5596 - 560 - 504 =
// 4532, section 4532 - 245 - 200 = 4087, labels 4087 - 2282 - 50 = 1755,
// level 3800.
TEST_F(DynamicWaterDiagramTest, TheLastCheckPointsPressureSetsTheScaleAndTheOrigins) {
  // A larger pressure at a: still b's value makes the scale.
  set_result(0, DYNAMIC_WATER_BELOW_CREST, 99.0, 0.0);
  lay_out();
  EXPECT_DOUBLE_EQ(g_pressure_max, 15.908);
  EXPECT_DOUBLE_EQ(g_drawing_scale, 3795.0 / 19.954);
  EXPECT_DOUBLE_EQ(g_pressure_scale, 3795.0 / 19.954 / 6);
  EXPECT_EQ(g_pressure_origin, 4532);
  EXPECT_EQ(g_section_origin, 4087);
  EXPECT_EQ(g_level_label_origin, 1755);
  EXPECT_EQ(g_level_origin, 3800);
}

TEST_F(DynamicWaterDiagramTest, APageForEveryCheckPointWithSectionLevelsAndCurve) {
  std::FILE* list = std::fopen("LIST.PDT", "w");
  EXPECT_EQ(write_dynamic_water_diagram(list), 0);
  std::fclose(list);
  EXPECT_EQ(read_file("LIST.PDT"),
            "$1                  M_DSU1A.PZK\n"
            "$1                  M_DSU1B.PZK\n");

  // Levels 3, 0, -5, -11, -12 at paper x 3800 - trunc((z + 12) s): 948,
  // 1518, 2469, 3610, 3800; x -1, 0, 10, 11 at paper y 4087 - trunc((x + 1)
  // s): 4087, 3897, 1995, 1805; the letter at (3800 - trunc(7 s) + 35, 4087
  // - trunc(6 s) + 70 / 4) = (2504, 2963).
  std::vector<std::string> expected = {"M_DSU1B.PZK", "46  65"};
  append(&expected, page_head("《 動 水 圧 図 》 〈地震時 L.W.L.〉 〈ｂ点 -12.000m〉"));
  append(&expected, section_k_outline(948, 3610, 3800, 4087, 3897, 1995, 1805, 2504, 2963));
  // Levels sorted: crest 3.0, L.W.L. 0.0, b -12.0; leaders from 1755 to
  // 1755 - 70 - 630 - 150 = 905, labels at 14 before the leader and y 1755
  // - 70 - 35 - 150 = 1500, the water mark at (1518, 1685 - 75).
  append(&expected, {"L  948 1755  948  905 0 2", "K  934 1500   70   70   90 2",
                     "天端高    +3.000", "L 1518 1755 1518  905 0 2",
                     "K 1504 1500   70   70   90 2", "L.W.L.    +0.000"});
  append(&expected, quarter_turned_water_mark(1518, 1610));
  append(&expected, {"L 3800 1755 3800  905 0 2", "K 3786 1500   70   70   90 2",
                     " b点     -12.000",
                     // Zero-pressure line from the check point to the water.
                     "L 3800 4532 1518 4532 0 1"});
  const std::vector<std::string> page = page_records("M_DSU1B.PZK");
  const std::vector<std::string> head(page.begin(), page.begin() + expected.size() - 2);
  EXPECT_EQ(head, std::vector<std::string>(expected.begin() + 2, expected.end()));

  // The curve: z = 0, -0.01, -0.02, ... while z > -12; repeated
  // subtraction leaves the 1201st level a hair above -12 (1201 records).
  const std::size_t first = expected.size() - 2;
  ASSERT_GE(page.size(), first + 1201 + 10);
  EXPECT_EQ(page[first], "L 1518 4532 1518 4532 0 1");
  // z -0.01: x 3800 - trunc(11.99 s) = 1520, p = 1.325625 √0.12 = 0.45922,
  // y 4532 + trunc(0.45922 × 31.6979) = 4532 + 14.
  EXPECT_EQ(page[first + 1], "L 1518 4532 1520 4546 0 1");
  // z -2.99 .. -3.00: x 3800 - trunc(9.01 s) = 2087 .. 3800 - trunc(9 s) =
  // 2089; p 1.325625 √35.88 = 7.9405 -> +251, 1.325625 × 6 = 7.95375 -> +252.
  EXPECT_EQ(page[first + 300], "L 2087 4783 2089 4784 0 1");
  EXPECT_EQ(page[first + 1200], "L 3799 5036 3800 5036 0 1");
  for (std::size_t k = first + 1; k < first + 1201; ++k) {
    // Every record starts where the one before ended.
    EXPECT_EQ(page[k].substr(2, 9), page[k - 1].substr(12, 9)) << k;
  }
  // Then the check point's rounded pressure: y 4532 + trunc(15.908 ps) =
  // 5036, its leader 5071 .. 5631 and value at (3786, 5596); the arrow at
  // xa = 3800 + 96 over 300 units, its text at (3884, 4532 + 300 - 30); the
  // dimension at 4532 - 49 = 4483 over 3800 - 1518 = 2282 > 100, "12.000"
  // (tw = 6 × 35 = 210) at 3800 - (2282 - 210) / 2 = 2764, 4483 - 91; the
  // extension lines from 4532 - 14 to 4532 - 84.
  const std::vector<std::string> tail(page.begin() + first + 1201, page.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "L 3800 5036 3800 4532 0 1", "L 3800 5071 3800 5631 0 1",
                      "K 3786 5596   70   70   90 2", " 15.908 kN/m\\U2",
                      "Y 3896 4532 3896 4832   50   30 1", "K 3884 4802   60   60  90  2",
                      "作用方向", "Y 3800 4483 1518 4483   50   30 2",
                      "K 2764 4392   70   70  180 2", "12.000", "L 3800 4518 3800 4448 0 1",
                      "L 1518 4518 1518 4448 0 1"}));

  // Check point a shares the scale; its value is drawn at 2469 - 14.
  const std::string page_a = read_file("M_DSU1A.PZK");
  EXPECT_NE(page_a.find("〈ａ点  -5.000m〉\n"), std::string::npos);
  EXPECT_NE(page_a.find("K 2455 5417   70   70   90 2\n 10.268 kN/m\\U2\n"), std::string::npos);
}

TEST_F(DynamicWaterDiagramTest, ACheckPointAboveTheWaterGetsOnlyItsText) {
  set_result(0, DYNAMIC_WATER_NONE, 0.0, 0.0);
  lay_out();
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_dynamic_water_curve(0, page); });
  // At a's level x 2469, five characters in front of the zero line.
  EXPECT_EQ(lines, (std::vector<std::string>{"K 2469 4882   70   70   90 2", "動水圧は作用しない"}));
}

TEST_F(DynamicWaterDiagramTest, WaterAboveTheCrestStartsAtTheCrestPressure) {
  // H.W.L. 4.0 above the crest 3.0 (same layout as above, set by hand):
  // at a (-5), H = 16: the crest pressure 1.325625 √(1 × 16) = 5.3025, kept
  // rounded as 5.303: y 4532 + trunc(5.303 ps) = 4532 + 168.
  g_dynamic_water_level_index = HWL_INDEX;
  g_hwl = 4.0;
  set_result(0, DYNAMIC_WATER_ABOVE_CREST, 15.908, 5.303);
  g_dynamic_water[0].water_depth = 16.0;
  lay_out();
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_dynamic_water_curve(0, page); });
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "L 2469 4532  948 4532 0 1");
  EXPECT_EQ(lines[1], "L  948 4532  948 4700 0 1");
  EXPECT_EQ(lines[2], "L  948 4735  948 5295 0 1");
  EXPECT_EQ(lines[3], "K  934 5260   70   70   90 2");
  EXPECT_EQ(lines[4], "  5.303 kN/m\\U2");
  // The curve starts at the crest pressure's point; z = 3: p = 5.3025 -> +168.
  EXPECT_EQ(lines[5], "L  948 4700  948 4700 0 1");
  // The dimension is the crest height 8.000 above a: tw 175, at 2469 - (1521
  // - 175) / 2 = 1796.
  EXPECT_EQ(lines[lines.size() - 4], "K 1796 4392   70   70  180 2");
  EXPECT_EQ(lines[lines.size() - 3], "8.000");
}

TEST_F(DynamicWaterDiagramTest, AWaterLevelAtTheCrestIsPushedAlongABentLeader) {
  g_lwl = 3.0;
  lay_out();
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_dynamic_water_levels(0, page); });
  // Crest first at 948; the water level at 948 + 112 = 1060 on three legs.
  std::vector<std::string> expected = {
      "L  948 1755  948  905 0 2",  "K  934 1500   70   70   90 2", "天端高    +3.000",
      "L  948 1755  948 1720 0 2",  "L  948 1720 1060 1685 0 2",    "L 1060 1685 1060  905 0 2",
      "K 1046 1500   70   70   90 2", "L.W.L.    +3.000"};
  const std::vector<std::string> mark = quarter_turned_water_mark(1060, 1610);
  expected.insert(expected.end(), mark.begin(), mark.end());
  expected.insert(expected.end(), {"L 2469 1755 2469  905 0 2", "K 2455 1500   70   70   90 2",
                                   " a点      -5.000"});
  EXPECT_EQ(lines, expected);
}

TEST_F(DynamicWaterDiagramTest, TheDrawingOptionTurnsEveryPage) {
  write_file("ZUMEN.DAT", "1   \n");
  std::FILE* list = std::fopen("LIST.PDT", "w");
  write_dynamic_water_diagram(list);
  std::fclose(list);
  for (const char* name : {"M_DSU1A.PZK", "M_DSU1B.PZK"}) {
    const std::vector<std::string> page = page_records(name);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page[0], "L 4000 6200  100 6200 0 3") << name;
  }
}

}  // namespace
