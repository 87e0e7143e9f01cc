#include "diagrams/conversion_diagram_parts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "diagrams/condition_diagram.h"
#include "diagrams/ground_mark.h"
#include "run/wedge_conversion_point.h"
#include "tests/diagrams/section_drawing_test.h"

namespace {

// Section K on a surcharge conversion page: check point a with the
// earth-pressure points (10, 3), (10, 0.6), (10, -5); the wedge of layer 1
// (point j = 2) ends at x 18.
//
// Layout: extent x -1 .. 18 + 5 = 23 (dx 24), y -12 .. 3 (dy 15); the body
// (x max 11) does not reach 23, so the widths are 815, 100, 5700 - 815 -
// 100 - 0 - 175 = 4610, 0, 175. Scale min(4610 / 24 = 192.08, 2700 / 15 =
// 180) = 180; y_min lowered by ((2700 - 15 × 180) / 3) / 180 = 0. Origins
// 6100, 5285, 5185, 575, 575 (b3 = b4 = 575). Characters 70.
// Mapping:
//   Lx(z) = 3800 - trunc((z + 12) × 180)
//     Lx(5) = 740, Lx(4) = 920, Lx(3) = 1100, Lx(1) = 1460,
//     Lx(0.6) = 3800 - 2268 = 1532, Lx(-1) = 1820, Lx(-2) = 2000,
//     Lx(-3) = 2180, Lx(-5) = 2540
//   Sy(x) = 5185 - trunc((x + 1) × 180)
//     Sy(10) = 3205, Sy(11) = 3025, Sy(12) = 2845, Sy(18) = 1765,
//     Sy(18.5) = 5185 - 3510 = 1675
// Texts beside the level lines: 0.2 × 70 = 14 before the line; level labels
// at b4 + 35 × 10 = 925, the R.W.L. label at b4 + 35 × 16 = 1135, its mark
// at b4 + 35 × 17 + 75 = 1245.
class ConversionPartsTest : public SectionDrawingTest {
 protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    set_points(0, {{10, 3}, {10, 0.6}, {10, -5}});
    g_extent_x_min = -1.0;
    g_extent_x_max = 23.0;
    g_extent_y_min = -12.0;
    g_extent_y_max = 3.0;
    g_drawing_scale = 180.0;
    set_origins({6100, 5285, 5185, 575, 575});
    g_char_size[0] = g_char_size[1] = 70;
    g_earth_pressure_work[0].emergence_x[1] = 18.0;
  }
  void TearDown() override {
    g_wedge_conversion_store[0][1][1] = WedgeConversionPoint{};
    SectionDrawingTest::TearDown();
  }

  struct Point {
    double x, z;
  };
  static void set_points(int cp, std::initializer_list<Point> points) {
    CheckPoint& c = g_check_points[cp];
    c.pressure_point_count = static_cast<int>(points.size());
    int k = 0;
    for (const Point& p : points) {
      c.pressure_point_x[k] = p.x;
      c.pressure_point_level[k++] = p.z;
    }
  }
  static void set_origins(std::initializer_list<int> origins) {
    int k = 0;
    for (int o : origins) g_band_origin[k++] = o;
  }
  // Layered backfill of check point a: the levels of its points and the
  // soil (γ, γ', φ) of each layer below a point.
  static void set_layered_backfill(const std::vector<double>& levels,
                                   const std::vector<std::vector<double>>& soils) {
    g_backfill_type = 2;
    set_back_face_points(levels);
    CheckPoint& a = g_check_points[0];
    int k = 0;
    for (const std::vector<double>& s : soils) {
      a.soil.unit_weight[k][0] = s[0];
      a.soil.unit_weight[k][1] = s[1];
      a.soil.phi[k++] = s[2];
    }
  }
};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A soil level at paper x `x` (its line from the back face x 10, Sy = 3205,
// to b4) and its label 14 before it.
std::vector<std::string> soil_level(int x, const char* label) {
  char line[64], anchor[64];
  std::snprintf(line, sizeof line, "L %4d 3205 %4d  575 1 2", x, x);
  std::snprintf(anchor, sizeof anchor, "K %4d  925   70   70   90 2", x - 14);
  return {line, anchor, label};
}

// The R.W.L. at 0.6 starting at paper y `start_y`.
std::vector<std::string> rwl_from(int start_y) {
  char line[64];
  std::snprintf(line, sizeof line, "L 1532 %4d 1532  575 0 2", start_y);
  return joined({{line, "K 1518 1135   70   70   90 2", "R.W.L   +0.600"},
                 quarter_turned_water_mark(1532, 1245)});
}

TEST_F(ConversionPartsTest, SurchargeLevelsOfSectionK) {
  // Ground from point 0 of the last check point, (10, 3) = (1100, 3205),
  // level (β 0) to b4: (1100, 575). Its end in metres: x = (5185 - 575) /
  // 180 - 1 = 24.6111 -> 24.611, level (3800 - 1100) / 180 - 12 = 3.000;
  // the mark at (1100 + 0, 575 + 300). R.W.L. 0.6 crosses the line of the
  // points at (10, 0.6): from Sy(10) = 3205. One soil: only the lowest
  // point, -5, from the back face at -5 (x 10).
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { EXPECT_EQ(write_surcharge_levels(0, 0, page), 0); });
  EXPECT_EQ(lines,
            joined({{"L 1100 3205 1100  575 0 2"},
                    records([](DrawingPage* page) { write_ground_mark(page, 1100, 875, 0.0); }),
                    rwl_from(3205),
                    soil_level(2540, "  -5.000")}));
  EXPECT_EQ(g_ground_line_end[0], 24.611);
  EXPECT_EQ(g_ground_line_end[1], 3.0);
}

TEST_F(ConversionPartsTest, EmbankmentLevelsOnAnInclinedGround) {
  // β 10°: end x = 1100 - trunc(tan 10° × (3205 - 575) = 0.176327 × 2630 =
  // 463.74) = 637; its level -12 + (3800 - 637) / 180 = 5.57222 -> 5.572;
  // the mark at (637 + trunc(300 sin 10° = 52.09), 575 + trunc(300 cos 10°
  // = 295.44)). The ground level label at the end's x, 637 - 14, with the
  // level of point 0 (3, not the end's level). Embankment layers at 5 and
  // 4: lines from b4 + 35 × 12 = 995 to b4, labels at 925.
  g_backfill_soil.beta = 10.0;
  g_embankment_layer_count = 2;
  g_embankment_layers[0] = {5.0, 19.0, 10.0};
  g_embankment_layers[1] = {4.0, 18.0, 9.0};
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { EXPECT_EQ(write_embankment_levels(0, 0, page), 0); });
  EXPECT_EQ(lines,
            joined({{"L 1100 3205  637  575 0 2"},
                    records([](DrawingPage* page) {
                      write_ground_mark(page, 689, 870, 10.0 * 3.141592653589793 / 180);
                    }),
                    {"K  623  925   70   70   90 2", "  +3.000"},
                    rwl_from(3205),
                    soil_level(2540, "  -5.000"),
                    {"L  740  995  740  575 1 2", "K  726  925   70   70   90 2", "  +5.000",
                     "L  920  995  920  575 1 2", "K  906  925   70   70   90 2", "  +4.000"}}));
  EXPECT_EQ(g_ground_line_end[0], 24.611);
  EXPECT_EQ(g_ground_line_end[1], 5.572);
}

TEST_F(ConversionPartsTest, GroundStartsAtThePageOrTheLastCheckPoint) {
  // Check point b (the last) with its first point at (11, 2) = (Lx(2) =
  // 3800 - 2520 = 1280, Sy(11) = 3025). The embankment page of a draws the
  // ground from a's first point, the surcharge page from b's; both take
  // the soil levels of b (one soil: its lowest point -8, Lx = 3800 - 720 =
  // 3080, back face x 10).
  set_points(1, {{11, 2}, {11, -8}});
  const std::vector<std::string> embankment =
      records([](DrawingPage* page) { write_embankment_levels(0, 1, page); });
  const std::vector<std::string> surcharge =
      records([](DrawingPage* page) { write_surcharge_levels(0, 1, page); });
  EXPECT_EQ(embankment.front(), "L 1100 3205 1100  575 0 2");
  EXPECT_EQ(surcharge.front(), "L 1280 3025 1280  575 0 2");
  const std::vector<std::string> lowest = soil_level(3080, "  -8.000");
  EXPECT_EQ(std::vector<std::string>(embankment.end() - 3, embankment.end()), lowest);
  EXPECT_EQ(std::vector<std::string>(surcharge.end() - 3, surcharge.end()), lowest);
  // The R.W.L. of both starts on a's points, not b's: Sy(10).
  EXPECT_EQ(surcharge[16], "L 1532 3205 1532  575 0 2");
}

TEST_F(ConversionPartsTest, TheRwlCrossesTheLineOfThePointsOrStartsAtBand3) {
  // The layout of a wedge ending at 0: origins 5785, 4970, 4870, 2710, 715,
  // scale 180, so Sy(10) = 4870 - 1980 = 2890, b3 = 2710 and b4 = 715.
  set_origins({5785, 4970, 4870, 2710, 715});
  struct Case {
    double rwl;
    int x;  // Lx(rwl)
    int start_y;
  };
  // On the points (the top, inside, the lowest): Sy(10). Above the top point
  // (Lx(4) = 3800 - 2880 = 920) and below the lowest (Lx(-5.5) = 3800 -
  // 1170 = 2630): no crossing, b3.
  for (const Case& c : {Case{0.6, 1532, 2890}, Case{3.0, 1100, 2890}, Case{-5.0, 2540, 2890},
                        Case{4.0, 920, 2710}, Case{-5.5, 2630, 2710}}) {
    g_rwl = c.rwl;
    const std::vector<std::string> lines =
        records([](DrawingPage* page) { write_surcharge_levels(0, 0, page); });
    char line[64];
    std::snprintf(line, sizeof line, "L %4d %4d %4d  715 0 2", c.x, c.start_y, c.x);
    EXPECT_EQ(lines[16], line) << "R.W.L " << c.rwl;
  }
}

TEST_F(ConversionPartsTest, BoundaryCrossingAlongThePoints) {
  // Points (10, 3), (10, 0.6), (12, -5): a level of -2 crosses the second
  // segment at x = 10 + 2 × (0.6 + 2) / 5.6 = 10.928571.
  set_points(0, {{10, 3}, {10, 0.6}, {12, -5}});
  struct Case {
    double level;
    int result;
    double x;
  };
  for (const Case& c : {Case{3.0, 0, 10.0}, Case{0.6, 0, 10.0}, Case{-2.0, 0, 10.928571428571429},
                        Case{-5.0, 0, 12.0}, Case{3.0001, 1, 0.0}, Case{-5.0001, 1, 0.0}}) {
    double x = -1.0;
    EXPECT_EQ(find_boundary_crossing_at(0, c.level, &x), c.result) << c.level;
    EXPECT_NEAR(x, c.x, 1e-9) << c.level;
  }
  // A check point with one point has no segment; one out of the table none.
  set_points(1, {{10, 3}});
  double x = -1.0;
  EXPECT_EQ(find_boundary_crossing_at(1, 3.0, &x), 1);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(find_boundary_crossing_at(-1, 3.0, &x), 1);
  EXPECT_EQ(find_boundary_crossing_at(MAX_CHECK_POINTS, 3.0, &x), 1);
}

// The soil levels of a layered backfill. Soils A (18, 10, 30), B (17, 9,
// 25), C (19, 11, 35). The first point taken only remembers the soil of the
// layer below it, for good; a later point gets a line unless its layer has
// the remembered soil; the lowest always gets one. Every back face is at
// x 10 (Sy 3205).
TEST_F(ConversionPartsTest, SoilLevelsOfALayeredBackfill) {
  const std::vector<double> A{18, 10, 30}, B{17, 9, 25}, C{19, 11, 35};
  const std::vector<std::string> none;
  const auto at1 = soil_level(1460, "  +1.000");
  const auto at_m1 = soil_level(1820, "  -1.000");
  const auto at_m5 = soil_level(2540, "  -5.000");
  const auto at_rwl = soil_level(1532, "  +0.600");
  struct Case {
    const char* name;
    std::vector<double> levels;
    std::vector<std::vector<double>> soils;
    std::vector<std::string> surcharge;
    std::vector<std::string> embankment;
  };
  const Case cases[] = {
      // A, B, A over 3, 1, -2, -5: lines at 1 (B) and -5 (lowest); -2 has A.
      {"A B A", {3, 1, -2, -5}, {A, B, A}, joined({at1, at_m5}), joined({at1, at_m5})},
      // A, B, B, A over 3, 1, -1, -3, -5: the remembered A stays, so 1 and -1
      // (B) get lines, -3 (A) none. Were B remembered at 1, the lines would
      // fall at 1 and -3.
      {"A B B A",
       {3, 1, -1, -3, -5},
       {A, B, B, A},
       joined({at1, at_m1, at_m5}),
       joined({at1, at_m1, at_m5})},
      // A point at the R.W.L. (0.6, soil B below it): its own line on the
      // surcharge page, none on the embankment page.
      {"at R.W.L.", {3, 0.6, -5}, {A, B}, joined({at_rwl, at_m5}), at_m5},
      // Lowest point at the R.W.L.: no line on the embankment page at all.
      {"lowest at R.W.L.", {3, 1, 0.6}, {A, B}, joined({at1, at_rwl}), at1},
      // 1 twice: the first 1 is passed over, the second (layer 2, B) drawn
      // once; the empty layer of soil C is never read.
      {"repeated level", {3, 1, 1, -5}, {A, C, B}, joined({at1, at_m5}), joined({at1, at_m5})},
      // One point: remembered only. No point: nothing read, nothing drawn.
      {"one point", {3}, {A}, none, none},
      {"no point", {}, {}, none, none},
  };
  for (const Case& c : cases) {
    set_layered_backfill(c.levels, c.soils);
    std::vector<std::string> surcharge =
        records([](DrawingPage* page) { write_surcharge_levels(0, 0, page); });
    std::vector<std::string> embankment =
        records([](DrawingPage* page) { write_embankment_levels(0, 0, page); });
    // After the ground line, its mark (15), (embankment: the ground level
    // label) and the R.W.L. (3 + 6).
    surcharge.erase(surcharge.begin(), surcharge.begin() + 25);
    embankment.erase(embankment.begin(), embankment.begin() + 27);
    EXPECT_EQ(surcharge, c.surcharge) << c.name;
    EXPECT_EQ(embankment, c.embankment) << c.name;
  }
}

TEST_F(ConversionPartsTest, OneSoilBackfillShowsItsLowestPointOnly) {
  // One soil over 3, 0.6, -5: only -5, on both pages, whatever the R.W.L.
  g_rwl = -5.0;
  const auto at_m5 = soil_level(2540, "  -5.000");
  std::vector<std::string> surcharge =
      records([](DrawingPage* page) { write_surcharge_levels(0, 0, page); });
  std::vector<std::string> embankment =
      records([](DrawingPage* page) { write_embankment_levels(0, 0, page); });
  EXPECT_EQ(std::vector<std::string>(surcharge.begin() + 25, surcharge.end()), at_m5);
  EXPECT_EQ(std::vector<std::string>(embankment.begin() + 27, embankment.end()), at_m5);
  // Without any point nothing below the R.W.L. is drawn.
  g_check_points[0].pressure_point_count = 0;
  surcharge = records([](DrawingPage* page) { write_surcharge_levels(0, 0, page); });
  EXPECT_EQ(surcharge.size(), 25u);
}

TEST_F(ConversionPartsTest, TheConditionDiagramKeepsItsOwnSoilGroups) {
  // Soils A, B, A over 3, 1, -2, -5: the design-condition diagram closes a
  // group at every change, so its boundary lines fall at 1, -2 and -5
  // (Lx = 1460, 2000, 2540), where the conversion pages draw 1 and -5.
  set_layered_backfill({3, 1, -2, -5}, {{18, 10, 30}, {17, 9, 25}, {18, 10, 30}});
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_soil_layers_and_levels(0, page); });
  std::vector<std::string> broken;
  for (const std::string& line : lines) {
    if (line.size() > 4 && line[0] == 'L' && line.compare(line.size() - 4, 4, " 1 2") == 0)
      broken.push_back(line);
  }
  EXPECT_EQ(broken,
            (std::vector<std::string>{"L 1460 3205 1460  575 1 2", "L 2000 3205 2000  575 1 2",
                                      "L 2540 3205 2540  575 1 2"}));
}

// The surcharge chain of page j = 2 (wedge end 18): D = 3800 - trunc(15 ×
// 180) - 350 = 750; parts at D - 50 = 700, labels at 700 - 14 = 686 and
// (y_start + y_end) / 2 + (35 × 7) / 2 = ... + 122; the total at D - 170 =
// 580, its label at 566.
class SurchargeChainTest : public ConversionPartsTest {
 protected:
  static void set_segments(std::vector<double> x1, std::vector<double> x2) {
    SurchargeSegments& s = g_surcharge_segments;
    s = SurchargeSegments{};
    s.count = static_cast<int>(x1.size());
    s.x1 = x1;
    s.x2 = x2;
    s.y1 = s.y2 = std::vector<double>(x1.size(), 3.0);
    s.q = std::vector<double>(x1.size(), 10.0);
  }
  static std::vector<std::string> chain(int expected_result) {
    return records([expected_result](DrawingPage* page) {
      EXPECT_EQ(write_surcharge_width_chain(0, 2, page), expected_result);
    });
  }
};

TEST_F(SurchargeChainTest, TwoPartsWithTheirTotal) {
  // (10, 3)-(12, 3) q 10: from W0 10 to its end 12 (18 lies beyond), width
  // 2, Sy 3205 -> 2845, label y 3025 + 122 = 3147; it starts the chain.
  // (12, 3)-999 q 5: to the wedge end 18, width 6, Sy 2845 -> 1765, a tick
  // (750, 2845)-(670, 2845), label y 2305 + 122 = 2427. End ticks of 190 at
  // 3205 and 1765; the total 8 from 3205 to 1765, label y 2485 + 122 = 2607.
  const std::vector<std::string> expected = {"Y  700 3205  700 2845   35   17 2",
                                             "K  686 3147   70   70   90 2",
                                             "2.0000m",
                                             "L  750 2845  670 2845 0 2",
                                             "Y  700 2845  700 1765   35   17 2",
                                             "K  686 2427   70   70   90 2",
                                             "6.0000m",
                                             "L  750 3205  560 3205 0 2",
                                             "L  750 1765  560 1765 0 2",
                                             "Y  580 3205  580 1765   35   17 2",
                                             "K  566 2607   70   70   90 2",
                                             "8.0000m"};
  set_segments({10, 12}, {12, 999});
  EXPECT_EQ(chain(0), expected);
  // A segment starting before the wall's back counts from W0 = 10; one that
  // ends at W0 or starts beyond the wedge end is left out.
  set_segments({-1, 8, 12, 18.5}, {10, 12, 999, 999});
  EXPECT_EQ(chain(0), expected);
}

TEST_F(SurchargeChainTest, OnePartHasShortTicksAndNoTotal) {
  // Wedge end 11 inside the first segment: 10 -> 11, width 1, Sy 3205 ->
  // 3025, label y 3115 + 122 = 3237; the second segment starts beyond 11.
  // End ticks of 80.
  g_earth_pressure_work[0].emergence_x[1] = 11.0;
  set_segments({10, 12}, {12, 999});
  EXPECT_EQ(chain(0), (std::vector<std::string>{
                          "Y  700 3205  700 3025   35   17 2", "K  686 3237   70   70   90 2",
                          "1.0000m", "L  750 3205  670 3205 0 2", "L  750 3025  670 3025 0 2"}));
}

TEST_F(SurchargeChainTest, AFirstPartWithoutWidthStartsTheChainUncounted) {
  // (10, 3)-(10.00005, 3): width 0.00005, not drawn, but it sets the first
  // y, Sy(10) = 3205. The next part 10.00005 -> 18.00005 (width 8) gets a
  // tick at Sy(10.00005) = 5185 - trunc(1980.009) = 3205 and its dimension
  // to Sy(18.00005) = 5185 - trunc(3420.009) = 1765. One counted part: end
  // ticks of 80 and no total.
  g_earth_pressure_work[0].emergence_x[1] = 18.00005;
  set_segments({10, 10.00005}, {10.00005, 999});
  EXPECT_EQ(chain(0), (std::vector<std::string>{
                          "L  750 3205  670 3205 0 2", "Y  700 3205  700 1765   35   17 2",
                          "K  686 2607   70   70   90 2", "8.0000m", "L  750 3205  670 3205 0 2",
                          "L  750 1765  670 1765 0 2"}));
}

TEST_F(SurchargeChainTest, NoPartDrawsNothing) {
  // No segment; a segment behind the wall's back only; a wedge ending
  // before the first segment.
  set_segments({}, {});
  EXPECT_TRUE(chain(1).empty());
  set_segments({-1}, {10});
  EXPECT_TRUE(chain(1).empty());
  g_earth_pressure_work[0].emergence_x[1] = 9.0;
  set_segments({10}, {999});
  EXPECT_TRUE(chain(1).empty());
}

TEST_F(ConversionPartsTest, EmbankmentChainOfSeveralParts) {
  // D = 3800 - 2700 - 400 = 700. Parts from 10 of 2 m (Sy 3205 -> 2845)
  // and from 12 of 6.5 m (2845 -> Sy(18.5) = 1675): a tick from D - 25 to
  // D + 25 at each start and after the last part; labels at 686 and
  // 3025 + 122 = 3147, 2260 + 122 = 2382.
  WedgeConversionPoint& record = g_wedge_conversion_store[0][1][1];
  record.zone_row_count = 2;
  record.zone_start[0] = 10.0;
  record.zone_length[0] = 2.0;
  record.zone_start[1] = 12.0;
  record.zone_length[1] = 6.5;
  const auto chain = [] {
    return records(
        [](DrawingPage* page) { EXPECT_EQ(write_embankment_width_chain(0, 2, page), 0); });
  };
  EXPECT_EQ(chain(), (std::vector<std::string>{
                         "L  675 3205  725 3205 0 2", "Y  700 3205  700 2845   35   17 2",
                         "K  686 3147   70   70   90 2", "2.0000m", "L  675 2845  725 2845 0 2",
                         "Y  700 2845  700 1675   35   17 2", "K  686 2382   70   70   90 2",
                         "6.5000m", "L  675 1675  725 1675 0 2"}));
  // A record without load parts draws nothing.
  record.zone_row_count = 0;
  EXPECT_TRUE(chain().empty());
}

}  // namespace
