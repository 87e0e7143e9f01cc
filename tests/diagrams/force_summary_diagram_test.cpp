#include "diagrams/force_summary_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "diagrams/drawing_extent.h"
#include "tests/diagrams/section_drawing_test.h"

namespace {

// Section K on the force-summary page, check point a with the
// earth-pressure points (10, 3), (10, 0.6), (10, -5).
//
// Bands from 6100: 815, 30, 1956, 200, 264, 800, 560, 200, 350, 525, so the
// origins are 6100, 5285, 5255, 3299, 3099, 2835, 2035, 1475, 1275, 925.
// Mapping (scale 163, y_min -13.5439672801636, x_min -1):
//   Lx(3)    = 3800 - trunc(16.5439672801636 × 163 = 2696.67) = 1104
//   Lx(2.5)  = 3800 - trunc(16.0439672801636 × 163 = 2615.17) = 1185
//   Lx(2)    = 3800 - trunc(15.5439672801636 × 163 = 2533.67) = 1267
//   Lx(0.6)  = 3800 - trunc(14.1439672801636 × 163 = 2305.47) = 1495
//   Lx(0)    = 3800 - trunc(13.5439672801636 × 163 = 2207.67) = 1593
//   Lx(-1)   = 3800 - trunc(12.5439672801636 × 163 = 2044.67) = 1756
//   Lx(-5)   = 3800 - trunc(8.5439672801636 × 163 = 1392.67)  = 2408
//   Sy(0.5)  = 5255 - trunc(1.5 × 163 = 244.5) = 5011
class ForceSummaryTest : public SectionDrawingTest {
 protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    layout_force_summary_diagram();
    set_force_summary_state();
    set_points({3.0, 0.6, -5.0});
    set_layer(0, 2.4, 5.0, 20.0);
    set_layer(1, 5.6, 20.0, 40.0);
  }
  void TearDown() override {
    g_earth_pressure_max = g_earth_pressure_scale = 0.0;
    g_other_force_counts[OTHER_FORCE_LWL_ORDINARY] = 0;
    SectionDrawingTest::TearDown();
  }

  static void set_points(const std::vector<double>& levels) { set_back_face_points(levels); }
  static void set_layer(int k, double thickness, double top, double bottom) {
    EarthPressureWork& work = g_earth_pressure_work[0];
    work.height[k] = thickness;
    work.intensity[k][0] = top;
    work.intensity[k][1] = bottom;
  }
  static std::vector<std::string> distribution() {
    compute_earth_pressure_drawing_scale(0);
    return records([](DrawingPage* page) { write_earth_pressure_distribution(0, page); });
  }
  static void add_force(const char* name, double x, double y, double h, double v) {
    int& count = g_other_force_counts[OTHER_FORCE_LWL_ORDINARY];
    OtherForceItem& force = g_other_force_items[count++][OTHER_FORCE_LWL_ORDINARY];
    std::snprintf(force.name, sizeof force.name, "%s", name);
    force.x = x;
    force.y = y;
    force.horizontal = h;
    force.vertical = v;
  }
  static std::vector<std::string> arrows() {
    return records([](DrawingPage* page) { write_other_force_arrows(page); });
  }
  // Residual water of a: a triangle 0.6 -> 0 (0 -> 6.06 kN/m2) over a
  // rectangle 0 -> -5 (6.06).
  static ResidualWaterDetail& set_triangle_over_rectangle() {
    ResidualWaterDetail& r = g_residual_water_detail[0];
    r.kind = RESIDUAL_WATER_ACTING;
    r.segment_count = 2;
    r.segment_shape[0] = 0;
    r.segment_top[0] = 0.6;
    r.segment_bottom[0] = 0.0;
    r.segment_pressure_top[0] = 0.0;
    r.segment_pressure_bottom[0] = 6.06;
    r.segment_shape[1] = 1;
    r.segment_top[1] = 0.0;
    r.segment_bottom[1] = -5.0;
    r.segment_pressure_top[1] = 6.06;
    r.segment_pressure_bottom[1] = 6.06;
    return r;
  }
  static std::vector<std::string> water() {
    return records([](DrawingPage* page) { write_residual_water_distribution(0, page); });
  }
};

bool contains(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
  return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

TEST_F(ForceSummaryTest, BandsAndCharacterSizes) {
  EXPECT_EQ(std::vector<int>(g_band_width, g_band_width + 10),
            (std::vector<int>{815, 30, 1956, 200, 264, 800, 560, 200, 350, 525}));
  EXPECT_EQ(std::vector<int>(g_band_origin, g_band_origin + 10),
            (std::vector<int>{6100, 5285, 5255, 3299, 3099, 2835, 2035, 1475, 1275, 925}));
  EXPECT_EQ(std::vector<int>(g_char_size, g_char_size + 7),
            (std::vector<int>{70, 70, 60, 70, 70, 60, 70}));
  // The kit's extent and scale of section K give the state the fixture sets.
  compute_drawing_extent(EXTENT_FORCE_SUMMARY);
  compute_drawing_scale(EXTENT_FORCE_SUMMARY);
  EXPECT_DOUBLE_EQ(g_drawing_scale, 163.0);
  EXPECT_EQ(g_extent_x_min, -1.0);
}

TEST_F(ForceSummaryTest, TwoLayersWholeDistribution) {
  // Largest 40: scale 800 / 40 = 20; yb 2835; P(5) 2735, P(20) 2435,
  // P(40) 2035; ylab = 2835 - 800 - trunc(1.5 × 70) = 1930; labels at
  // ylab - 35 - 35 = 1860, leaders bent at 1895 and ending (14 × 70)/2 = 490 further, at 1405.
  // Numbers (size 60, one character): x + 30, y + 60 / 4 = 15:
  //   1: ((2·1104 + 1495)/3 = 1234, (2·2835 + 2735)/3 = 2801)
  //   2: ((1104 + 2·1495)/3 = 1364, (2735 + 2435 + 2835)/3 = 2668)
  //   3: ((2·1495 + 2408)/3 = 1799, (2·2835 + 2435)/3 = 2701)
  //   4: ((1495 + 2·2408)/3 = 2103, (2435 + 2035 + 2835)/3 = 2435)
  // Thickness at yb + 70 = 2905, texts at 2945: w2 = (5 × 70)/2 = 175;
  //   2.400: 1495 - (391 - 175)/2 = 1387; 5.600: 2408 - (913 - 175)/2 = 2039,
  //   left 2039 - 175 - 35 = 1829 > 1387 stays in the first row.
  // Extension lines from yb + 7 = 2842 to yb + 224 + 50 = 3109 (first and
  // last) or yb + 140 + 15 = 2990.
  const std::vector<std::string> expected{
      "L 2408 2835 1104 2835 0 1", "L 1104 2835 1104 2735 0 1",
      // layer 0
      "L 1104 2835 1104 2735 0 1", "L 1104 2735 1495 2435 0 1", "L 1495 2435 1495 2835 0 1",
      "L 1495 2835 1104 2735 1 1",
      "K 1264 2816   60   60   90 2", "1", "K 1394 2683   60   60   90 2", "2",
      "L 1104 2665 1104 1930 0 1", "L 1104 1930 1104 1895 0 1", "L 1104 1895 1104 1405 0 1",
      "K 1090 1860   70   70   90 2", "  5.000 kN/m\\U2",
      "L 1495 2365 1495 1930 0 1", "L 1495 1930 1495 1895 0 1", "L 1495 1895 1495 1405 0 1",
      "K 1481 1860   70   70   90 2", " 20.000 kN/m\\U2",
      "Y 1104 2905 1495 2905   50   30 2", "K 1387 2945   70   70  180 2", "2.400",
      "L 1104 2842 1104 3109 0 1",
      // layer 1: 20 at its top equals the bottom above, no second label
      "L 1495 2835 1495 2435 0 1", "L 1495 2435 2408 2035 0 1", "L 2408 2035 2408 2835 0 1",
      "L 2408 2835 1495 2435 1 1",
      "K 1829 2716   60   60   90 2", "3", "K 2133 2450   60   60   90 2", "4",
      "L 2408 1965 2408 1930 0 1", "L 2408 1930 2408 1895 0 1", "L 2408 1895 2408 1405 0 1",
      "K 2394 1860   70   70   90 2", " 40.000 kN/m\\U2",
      "Y 1495 2905 2408 2905   50   30 2", "K 2039 2945   70   70  180 2", "5.600",
      "L 1495 2842 1495 2990 0 1", "L 2408 2842 2408 3109 0 1"};
  EXPECT_EQ(distribution(), expected);
  EXPECT_DOUBLE_EQ(g_earth_pressure_max, 40.0);
  EXPECT_DOUBLE_EQ(g_earth_pressure_scale, 20.0);
}

TEST_F(ForceSummaryTest, AJumpGetsASecondLabelBesideTheFirst) {
  // 20 -> 25 at 0.6: the leader of layer 0's bottom starts at P(25) - 70 =
  // 2835 - 500 - 70 = 2265, and layer 1's top label stands 1.2 × 70 = 84
  // beyond the column 1495 of the label above: 1579.
  set_layer(1, 5.6, 25.0, 40.0);
  const auto lines = distribution();
  EXPECT_TRUE(contains(lines, {"L 1495 2265 1495 1930 0 1"}));
  EXPECT_TRUE(contains(lines, {"K 1579 1860   70   70   90 2", " 25.000 kN/m\\U2"}));
  // The bottom label of layer 1 keeps its own column 2408.
  EXPECT_TRUE(contains(lines, {"K 2394 1860   70   70   90 2", " 40.000 kN/m\\U2"}));
}

TEST_F(ForceSummaryTest, ThinLayersPutTheirThicknessOnTheSecondRow) {
  // Points 3, 2.5, 2, -1 at 1104, 1185, 1267, 1756: spans 81, 82 (plain
  // lines) and 489 (a dimension). w2 = 175:
  //   0.500: 1185 - (81 - 175)/2 = 1185 + 47 = 1232 (first row, r = 1232)
  //   0.500: 1267 - (82 - 175)/2 = 1267 + 46 = 1313 (-93/2 truncates to -46);
  //          left 1313 - 175 - 35 = 1103 <= 1232: second row 2945 + 84
  //   3.000: 1756 - (489 - 175)/2 = 1599; left 1389 > 1232: first row.
  set_points({3.0, 2.5, 2.0, -1.0});
  set_layer(0, 0.5, 5.0, 10.0);
  set_layer(1, 0.5, 10.0, 12.0);
  set_layer(2, 3.0, 12.0, 30.0);
  const auto lines = distribution();
  EXPECT_TRUE(contains(lines, {"L 1104 2905 1185 2905 0 1", "K 1232 2945   70   70  180 2",
                               "0.500"}));
  EXPECT_TRUE(contains(lines, {"L 1185 2905 1267 2905 0 1", "K 1313 3029   70   70  180 2",
                               "0.500"}));
  EXPECT_TRUE(contains(lines, {"Y 1267 2905 1756 2905   50   30 2",
                               "K 1599 2945   70   70  180 2", "3.000"}));
}

TEST_F(ForceSummaryTest, SkippedLayersAndZeroIntensitiesKeepTheNumbering) {
  // Layer 0 (0 -> 20) has only its lower triangle, number 1 at
  // ((1104 + 2·1495)/3 + 30, (2835 + 2435 + 2835)/3 + 15) = (1394, 2716);
  // layer 1 lies at one level and is skipped; layer 2 (20 -> 40) takes 2
  // and 3 at the places of 3 and 4 of the two-layer page.
  set_points({3.0, 0.6, 0.6, -5.0});
  set_layer(0, 2.4, 0.0, 20.0);
  set_layer(1, 0.0, 20.0, 20.0);
  set_layer(2, 5.6, 20.0, 40.0);
  std::vector<std::string> numbers;
  const auto lines = distribution();
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    if (lines[k].rfind("K", 0) == 0 && lines[k].find("   60   60") != std::string::npos)
      numbers.push_back(lines[k] + " " + lines[k + 1]);
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"K 1394 2716   60   60   90 2 1",
                                                "K 1829 2716   60   60   90 2 2",
                                                "K 2133 2450   60   60   90 2 3"}));
  // No record of the skipped layer: no thickness text "0.000".
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "0.000"), 0);
}

TEST_F(ForceSummaryTest, WithoutAPositiveIntensityNothingIsDrawn) {
  // Earth pressure given as resultants only: every intensity 0, the largest
  // 0 gives no scale (800 / 0) and no distribution.
  set_layer(0, 2.4, 0.0, 0.0);
  set_layer(1, 5.6, 0.0, 0.0);
  EXPECT_TRUE(distribution().empty());
  EXPECT_EQ(g_earth_pressure_scale, 0.0);
  // Every layer at one level: a scale, but no layer to draw.
  set_points({3.0, 3.0});
  set_layer(0, 0.0, 5.0, 5.0);
  EXPECT_TRUE(distribution().empty());
}

TEST_F(ForceSummaryTest, OtherForceArrows) {
  struct Case {
    const char* what;
    double h, v;
    std::vector<std::string> expected;
  };
  // Point (0.5, 3): px 1104, py 5011. The largest component is 200 long.
  const std::vector<Case> cases{
      {"H -35 alone: 200 toward smaller y, texts at py - 25",
       -35.0, 0.0,
       {"Y 1104 5011 1104 4811   50   30 1", "K 1104 4986   50   50   90 2", " 35.000 kN/m",
        "K 1044 4986   50   50   90 2", "F1"}},
      {"H -35 with V 50: f = 200 / 50 = 4, H 140 long; V's texts at ax + 60 = 1364 and "
       "+ 60, py + 137 = 5148",
       -35.0, 50.0,
       {"Y 1104 5011 1104 4871   50   30 1", "K 1104 4986   50   50   90 2", " 35.000 kN/m",
        "K 1044 4986   50   50   90 2", "F1", "Y 1104 5011 1304 5011   50   30 1",
        "K 1364 5148   50   50   90 2", " 50.000 kN/m", "K 1424 5148   50   50   90 2", "F1"}},
      {"H 20 positive: value at py + 300, name at py + 25 × (2 + 1) = 5086",
       20.0, 0.0,
       {"Y 1104 5011 1104 5211   50   30 1", "K 1104 5311   50   50   90 2", " 20.000 kN/m",
        "K 1044 5086   50   50   90 2", "F1"}},
      {"V -8 negative: ax = 904, value at 894, name at 834",
       0.0, -8.0,
       {"Y 1104 5011  904 5011   50   30 1", "K  894 5148   50   50   90 2", "  8.000 kN/m",
        "K  834 5148   50   50   90 2", "F1"}},
      {"components below 0.001 draw nothing", 0.0009, -0.0009, {}},
  };
  for (const Case& c : cases) {
    g_other_force_counts[OTHER_FORCE_LWL_ORDINARY] = 0;
    add_force("F1", 0.5, 3.0, c.h, c.v);
    EXPECT_EQ(arrows(), c.expected) << c.what;
  }
  // A force below 0.001 beside a larger one is left out and does not count.
  g_other_force_counts[OTHER_FORCE_LWL_ORDINARY] = 0;
  add_force("F1", 0.5, 3.0, -35.0, 0.0);
  add_force("F2", 0.5, 3.0, 0.0009, 0.0);
  EXPECT_EQ(arrows().size(), 5u);
  // The other slots are not drawn.
  g_other_force_counts[OTHER_FORCE_LWL_ORDINARY] = 0;
  EXPECT_TRUE(arrows().empty());
}

TEST_F(ForceSummaryTest, ResidualWaterTriangleOverRectangle) {
  // 0.6 -> 0 (0 -> 6.06) over 0 -> -5 (6.06): pm 6.06, yb 1275, Q(6.06) =
  // 925, Q(0) = 1275; u, v = 1495, 1593 and 1593, 2408. Numbers (size 60)
  // at + 30, + 15: triangle ((1495 + 2·1593)/3 = 1560, (1275 + 925 + 1275)/3
  // = 1158); rectangle ((2·1593 + 2·2408)/4 = 2000, (2·1275 + 2·925)/4 =
  // 1100). Leaders from t - 70 = 855 to 1275 - 350 - (16 × 70)/2 = 365, labels at
  // v - 14, 1275 - 350 - 105 = 820; the rectangle's top equals the
  // triangle's bottom: one label there; the triangle's top 0 gets none.
  ResidualWaterDetail& r = set_triangle_over_rectangle();
  const std::vector<std::string> expected{
      "L 1495 1275 1495 1275 0 2", "L 1495 1275 1593  925 0 2", "L 1593  925 1593 1275 0 2",
      "L 1593 1275 1495 1275 0 2", "K 1590 1173   60   60   90 2", "1",
      "L 1593  855 1593  365 0 2", "K 1579  820   70   70   90 2", "  6.060 kN/m\\U2",
      "L 1593 1275 1593  925 0 2", "L 1593  925 2408  925 0 2", "L 2408  925 2408 1275 0 2",
      "L 2408 1275 1593 1275 0 2", "K 2030 1115   60   60   90 2", "2",
      "L 2408  855 2408  365 0 2", "K 2394  820   70   70   90 2", "  6.060 kN/m\\U2"};
  EXPECT_EQ(water(), expected);

  // A trapezoid 0 -> -5 (2 -> 6.06): its broken diagonal, then two numbers
  // ((2·1593 + 2408)/3 = 1864, (2·1275 + Q(2))/3) and ((1593 + 2·2408)/3 =
  // 2136, (Q(2) + 925 + 1275)/3); Q(2) = 1275 - trunc(2 × 350 / 6.06 =
  // 115.5) = 1160; its top 2 > 0.0001 gets a label at 1593 - 14 = 1579.
  r.segment_count = 1;
  r.segment_shape[0] = 2;
  r.segment_top[0] = 0.0;
  r.segment_bottom[0] = -5.0;
  r.segment_pressure_top[0] = 2.0;
  const auto lines = water();
  EXPECT_TRUE(contains(lines, {"L 1593 1160 2408 1275 1 2", "K 1894 1251   60   60   90 2", "1",
                               "K 2166 1135   60   60   90 2", "2", "L 1593 1090 1593  365 0 2",
                               "K 1579  820   70   70   90 2", "  2.000 kN/m\\U2"}));
}

TEST_F(ForceSummaryTest, ResidualWaterNotes) {
  // Notes at y 7 × 60 + 550 = 970, size 60, from x 2000 in steps of 120.
  struct Case {
    int kind;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {RESIDUAL_WATER_NOT_CONSIDERED,
       {"K 2000  970   60   60   90 2", "残留水圧は", "K 2120  970   60   60   90 2",
        "  考慮しない"}},
      {RESIDUAL_WATER_NO_DIFFERENCE,
       {"K 2000  970   60   60   90 2", "水位差0.0のため", "K 2120  970   60   60   90 2",
        "残留水圧は", "K 2240  970   60   60   90 2", "作用しない"}},
      {RESIDUAL_WATER_NOT_ACTING,
       {"K 2000  970   60   60   90 2", "残留水圧は", "K 2120  970   60   60   90 2",
        "  作用しない"}},
  };
  for (const Case& c : cases) {
    g_residual_water_detail[0].kind = c.kind;
    EXPECT_EQ(water(), c.expected) << c.kind;
  }
  // Acting, but every piece pressure 0: no scale (350 / 0), nothing drawn.
  ResidualWaterDetail& r = g_residual_water_detail[0];
  r = ResidualWaterDetail{};
  r.kind = RESIDUAL_WATER_ACTING;
  r.segment_count = 1;
  r.segment_top[0] = 0.6;
  r.segment_bottom[0] = -5.0;
  EXPECT_TRUE(water().empty());
}

TEST_F(ForceSummaryTest, PageListAndPagesOfTheCase) {
  g_check_point_count = 2;
  g_check_points[1] = g_check_points[0];
  g_check_points[1].level = -8.5;
  write_force_summary_diagram();
  const std::string list = read_file("GVR06GZM.PDT");
  EXPECT_EQ(list.substr(0, list.find('\n')), "外力総括図　　　 〈常  時 L.W.L.〉");
  EXPECT_NE(list.find("\n$1                  M_GZM0A.PZK\n$1                  M_GZM0B.PZK\n"),
            std::string::npos)
      << list;
  EXPECT_EQ(list.find("$E"), std::string::npos);
  const std::string page = read_file("M_GZM0B.PZK");
  EXPECT_EQ(page.substr(0, page.find("L  400")),
            "M_GZM0B.PZK\n46  65\nL  100  300 4000  300 0 3\nL 4000  300 4000 6200 0 3\n"
            "L 4000 6200  100 6200 0 3\nL  100 6200  100  300 0 3\n");
  EXPECT_NE(page.find("K  325 6000  150  150   90 2\n"
                      "《 外 力 総 括 図 》 〈常  時 L.W.L.〉 〈 ｂ点  -8.500 m 〉\n"),
            std::string::npos);
  // The section is on the pages: the earth-pressure base line of a.
  EXPECT_NE(read_file("M_GZM0A.PZK").find("L 2408 2835 1104 2835 0 1\n"), std::string::npos);
}

// The whole page of check point a, byte for byte: section K with the
// two-layer earth pressure, the residual water triangle over a rectangle
// and the force H -35 at (0.5, 3), in the order head, wall, level scale,
// earth pressure, residual water, forces.
//   Head: the sheet of the turned pages, the title with the full-width
//   letter and the level "%+7.3lf".
//   Wall (scale 163, y_min -13.5439672801636, x_min -1, base (3800, 5255)):
//   (-1,-12) (3549, 5255), (-1,-11) (3800 - trunc(2.5439672801636 × 163 =
//   414.67) = 3386, 5255), (0,-11) (3386, 5092), (0,3) (1104, 5092), (10,3)
//   (1104, 5255 - 1793 = 3462), (10,-11) (3386, 3462), (11,-11) (3386,
//   3299), (11,-12) (3549, 3299); pen 3; letter A at (Lx(-5) + 35, Sy(5) +
//   70/4) = (2443, 4294).
//   Level scale: as TheScaleOfACheckPointOnTheForceSummary (level_scale_test).
//   Earth pressure: as TwoLayersWholeDistribution; residual water: as
//   ResidualWaterTriangleOverRectangle; the force: as the first case of
//   OtherForceArrows.
TEST_F(ForceSummaryTest, TheWholePageOfACheckPoint) {
  set_triangle_over_rectangle();
  add_force("F1", 0.5, 3.0, -35.0, 0.0);
  write_force_summary_diagram();
  const std::string head =
      "M_GZM0A.PZK\n"
      "46  65\n"
      "L  100  300 4000  300 0 3\n"
      "L 4000  300 4000 6200 0 3\n"
      "L 4000 6200  100 6200 0 3\n"
      "L  100 6200  100  300 0 3\n"
      "L  400  300  400 6200 0 3\n"
      "K  325 6000  150  150   90 2\n"
      "《 外 力 総 括 図 》 〈常  時 L.W.L.〉 〈 ａ点  -5.000 m 〉\n";
  const std::string wall =
      "L 3549 5255 3386 5255 0 3\nL 3386 5255 3386 5092 0 3\n"
      "L 3386 5092 1104 5092 0 3\nL 1104 5092 1104 3462 0 3\n"
      "L 1104 3462 3386 3462 0 3\nL 3386 3462 3386 3299 0 3\n"
      "L 3386 3299 3549 3299 0 3\nL 3549 3299 3549 5255 0 3\n"
      "K 2443 4294   70   70   90 2\nA\n";
  // The water marks turned by a quarter turn about (x, 5990).
  const std::string levels =
      "L 1104 5285 1104 5740 0 2\nK 1090 5880   70   70   90 2\n"
      "        +3.000\nL 1299 5285 1299 6100 0 2\n"
      "K 1285 5880   70   70   90 2\nH.W.L   +1.800\n"
      "L 1299 5990 1249 6015 0 2\nL 1249 6015 1249 5965 0 2\n"
      "L 1249 5965 1299 5990 0 2\nL 1309 6065 1309 5915 0 2\n"
      "L 1319 6040 1319 5940 0 2\nL 1329 6015 1329 5965 0 2\n"
      "L 1495 5285 1495 6100 0 2\nK 1481 5880   70   70   90 2\n"
      "R.W.L   +0.600\nL 1495 5990 1445 6015 0 2\n"
      "L 1445 6015 1445 5965 0 2\nL 1445 5965 1495 5990 0 2\n"
      "L 1505 6065 1505 5915 0 2\nL 1515 6040 1515 5940 0 2\n"
      "L 1525 6015 1525 5965 0 2\nL 1593 5285 1593 5320 0 2\n"
      "L 1593 5320 1607 5355 0 2\nL 1607 5355 1607 6100 0 2\n"
      "K 1593 5880   70   70   90 2\nL.W.L   +0.000\n"
      "L 1607 5990 1557 6015 0 2\nL 1557 6015 1557 5965 0 2\n"
      "L 1557 5965 1607 5990 0 2\nL 1617 6065 1617 5915 0 2\n"
      "L 1627 6040 1627 5940 0 2\nL 1637 6015 1637 5965 0 2\n"
      "L 2408 5285 2408 5950 0 2\nK 2394 5880   70   70   90 2\n"
      " a点    -5.000\nL 3549 5285 3549 5740 0 2\n"
      "K 3535 5880   70   70   90 2\n       -12.000\n";
  const std::string earth_pressure =
      "L 2408 2835 1104 2835 0 1\nL 1104 2835 1104 2735 0 1\n"
      "L 1104 2835 1104 2735 0 1\nL 1104 2735 1495 2435 0 1\nL 1495 2435 1495 2835 0 1\n"
      "L 1495 2835 1104 2735 1 1\n"
      "K 1264 2816   60   60   90 2\n1\nK 1394 2683   60   60   90 2\n2\n"
      "L 1104 2665 1104 1930 0 1\nL 1104 1930 1104 1895 0 1\nL 1104 1895 1104 1405 0 1\n"
      "K 1090 1860   70   70   90 2\n  5.000 kN/m\\U2\n"
      "L 1495 2365 1495 1930 0 1\nL 1495 1930 1495 1895 0 1\nL 1495 1895 1495 1405 0 1\n"
      "K 1481 1860   70   70   90 2\n 20.000 kN/m\\U2\n"
      "Y 1104 2905 1495 2905   50   30 2\nK 1387 2945   70   70  180 2\n2.400\n"
      "L 1104 2842 1104 3109 0 1\n"
      "L 1495 2835 1495 2435 0 1\nL 1495 2435 2408 2035 0 1\nL 2408 2035 2408 2835 0 1\n"
      "L 2408 2835 1495 2435 1 1\n"
      "K 1829 2716   60   60   90 2\n3\nK 2133 2450   60   60   90 2\n4\n"
      "L 2408 1965 2408 1930 0 1\nL 2408 1930 2408 1895 0 1\nL 2408 1895 2408 1405 0 1\n"
      "K 2394 1860   70   70   90 2\n 40.000 kN/m\\U2\n"
      "Y 1495 2905 2408 2905   50   30 2\nK 2039 2945   70   70  180 2\n5.600\n"
      "L 1495 2842 1495 2990 0 1\nL 2408 2842 2408 3109 0 1\n";
  const std::string water =
      "L 1495 1275 1495 1275 0 2\nL 1495 1275 1593  925 0 2\nL 1593  925 1593 1275 0 2\n"
      "L 1593 1275 1495 1275 0 2\nK 1590 1173   60   60   90 2\n1\n"
      "L 1593  855 1593  365 0 2\nK 1579  820   70   70   90 2\n  6.060 kN/m\\U2\n"
      "L 1593 1275 1593  925 0 2\nL 1593  925 2408  925 0 2\nL 2408  925 2408 1275 0 2\n"
      "L 2408 1275 1593 1275 0 2\nK 2030 1115   60   60   90 2\n2\n"
      "L 2408  855 2408  365 0 2\nK 2394  820   70   70   90 2\n  6.060 kN/m\\U2\n";
  const std::string forces =
      "Y 1104 5011 1104 4811   50   30 1\nK 1104 4986   50   50   90 2\n 35.000 kN/m\n"
      "K 1044 4986   50   50   90 2\nF1\n";
  EXPECT_EQ(read_file("M_GZM0A.PZK"), head + wall + levels + earth_pressure + water + forces);
}

TEST_F(ForceSummaryTest, PageTitles) {
  struct Case {
    int recession, naming;
    const char* page_name;
    const char* title;
  };
  std::snprintf(g_check_point_prefix, sizeof g_check_point_prefix, "%s", "Sec.");
  std::snprintf(g_recession_conditions.tide_name[1], TIDE_NAME_SIZE, "%s", "潮位B");
  const std::vector<Case> cases{
      {0, 1, "M_GZM0A.PZK", "《 外 力 総 括 図 》 〈常  時 L.W.L.〉 〈 Sec.1  -5.000 m 〉"},
      {1, 0, "M_GZM5A.PZK", "《 外 力 総 括 図 》 引き波時 潮位B 〈 ａ点  -5.000 m 〉"},
      {1, 1, "M_GZM5A.PZK", "《 外 力 総 括 図 》 引き波時 潮位B 〈 Sec.1  -5.000 m 〉"},
  };
  for (const Case& c : cases) {
    set_case_under_way(c.recession, c.recession ? 2 : 0, 0, c.recession ? 1 : 0);
    g_check_point_naming = c.naming;
    write_force_summary_diagram();
    EXPECT_NE(read_file(c.page_name).find(std::string("90 2\n") + c.title + "\n"),
              std::string::npos)
        << c.title;
  }
  const std::string list = read_file("GVR56GZM.PDT");
  EXPECT_EQ(list.substr(0, list.find('\n')), "外力総括図　　　　[引波時 潮位B]");
  g_check_point_naming = 0;
}

}  // namespace
