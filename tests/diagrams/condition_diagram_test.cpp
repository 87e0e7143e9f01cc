#include "diagrams/condition_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "diagrams/drawing_extent.h"
#include "diagrams/ground_mark.h"
#include "tests/diagrams/section_drawing_test.h"

namespace {

// Section K with the surcharge of zone 0 (from x 10 on, 10 kN/m2 in the
// L.W.L. ordinary case) as one open segment from the crest's back edge.
class ConditionDiagramTest : public SectionDrawingTest {
 protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    g_surcharge_zones.start_x[0] = 10.0;
    g_surcharge_zones.end_x[0] = 999.0;
    g_surcharge_zones.intensity[0][SURCHARGE_LWL_ORDINARY] = 10.0;
    g_surcharge_zone_active[0] = 1;
    SurchargeSegments& s = g_surcharge_segments;
    s = SurchargeSegments{};
    s.count = 1;
    s.x1 = {10.0};
    s.y1 = {3.0};
    s.x2 = {999.0};
    s.y2 = {3.0};
    s.q = {10.0};
  }
};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(ConditionDiagramTest, ASectionWithNothingBehindTheWallIsReCentred) {
  // Body x max 11 = extent x max (the zone runs on without end): bands 815,
  // 100, 5700 - 815 - 100 - 1225 - 770 = 2790, 1225, 770; scale min(2790 /
  // 12, 2800 / 15) = 186.67; re-centred widths 815, 200, trunc(12 × 186.67)
  // = 2240, 1225, 805, sum 5285, o0 = 6100 - (5700 - 5285) / 2 = 5893.
  compute_drawing_extent(EXTENT_CONDITIONS);
  layout_condition_diagram();
  EXPECT_DOUBLE_EQ(g_drawing_scale, 2800.0 / 15.0);
  EXPECT_EQ(g_extent_y_min, -12.0);
  EXPECT_EQ(std::vector<int>(g_band_width, g_band_width + 5),
            (std::vector<int>{815, 200, 2240, 1225, 805}));
  EXPECT_EQ(std::vector<int>(g_band_origin, g_band_origin + 5),
            (std::vector<int>{5893, 5078, 4878, 2638, 1413}));
  EXPECT_EQ(g_char_size[0], 70);
  EXPECT_EQ(g_char_size[1], 70);
}

TEST_F(ConditionDiagramTest, AZoneBehindTheWallTakesTheOtherLayout) {
  // Zone 1 from 12 to 20: x max 20 > 11. Bands 815, 100, 4015, 0, 770 from
  // 6100; scale min(4015 / 21 = 191.19, 186.67); no re-centring.
  g_surcharge_zones.start_x[1] = 12.0;
  g_surcharge_zones.end_x[1] = 20.0;
  g_surcharge_zones.intensity[1][SURCHARGE_LWL_ORDINARY] = 5.0;
  compute_drawing_extent(EXTENT_CONDITIONS);
  layout_condition_diagram();
  EXPECT_DOUBLE_EQ(g_drawing_scale, 2800.0 / 15.0);
  EXPECT_EQ(std::vector<int>(g_band_origin, g_band_origin + 5),
            (std::vector<int>{6100, 5285, 5185, 1170, 1170}));
  // Band 2 of 1000: 1000 / 21 = 47.6 is the scale, and kind 1 lowers y_min
  // by ((2800 - 15 × 47.6) / 3) / 47.6.
  g_surcharge_zones.end_x[1] = 20.0 + 4015.0 / 47.0 - 21.0;  // dx = 4015 / 47
  compute_drawing_extent(EXTENT_CONDITIONS);
  layout_condition_diagram();
  EXPECT_DOUBLE_EQ(g_drawing_scale, 47.0);
  EXPECT_DOUBLE_EQ(g_extent_y_min, -12.0 - ((2800.0 - 15.0 * 47.0) / 3.0) / 47.0);
}

// The whole page of section K, β 0. Mapping: Lx(z) = 3800 - trunc((z + 12)
// × 186.67), Sy(x) = 4878 - trunc((x + 1) × 186.67); o1 5078, o3 2638,
// o4 1413.
TEST_F(ConditionDiagramTest, ThePageOfSectionK) {
  EXPECT_EQ(write_condition_diagram(), 0);
  EXPECT_EQ(read_file("GVR01KZM.PDT"),
            "検討条件図　　　 〈常  時 L.W.L.〉\n"
            "   0   0   0   0   0   0        \n"
            "$1                  M_GZM00.PZK\n");
  const std::vector<std::string> head = {
      "M_GZM00.PZK", "46  65", "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
      "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3", "L  400  300  400 6200 0 3",
      "K  325 6000  150  150   90 2", "《 検 討 条 件 図 》 〈常  時 L.W.L.〉"};
  // Table: lines at x 480 and 560 from y 300 to 300 + 35 × 23 = 1105, texts
  // at (x - 5, 1105 - 35); the circle at a (Lx(-5) = 3800 - 1306 = 2494,
  // Sy(0) = 4878 - 186 = 4692), radius 17, its letter at (2494 + 17, 4692 +
  // 91).
  const std::vector<std::string> table = {
      "L  480  300  480 1105 0 2", "K  475 1070   70   70   90 2", "検 討 点",
      "L  560  300  560 1105 0 2", "K  555 1070   70   70   90 2", " a点(  0.000, -5.000)",
      "A 2494 4692   17 2",        "K 2511 4783   70   70   90 2", "a",
      "L  400 1105  560 1105 0 2"};
  // Outline: (-1,-12) (3800, 4878), (-1,-11) (3614, 4878), (0,-11) (3614,
  // 4692), (0,3) (1000, 4692), (10,3) (1000, 2825), (10,-11) (3614, 2825),
  // (11,-11) (3614, 2638), (11,-12) (3800, 2638); letter at (5, -5):
  // (2494 + 35, 4878 - 1120 + 17).
  const std::vector<std::string> outline = {
      "L 3800 4878 3614 4878 0 3", "L 3614 4878 3614 4692 0 3", "L 3614 4692 1000 4692 0 3",
      "L 1000 4692 1000 2825 0 3", "L 1000 2825 3614 2825 0 3", "L 3614 2825 3614 2638 0 3",
      "L 3614 2638 3800 2638 0 3", "L 3800 2638 3800 4878 0 3", "K 2529 3775   70   70   90 2",
      "A"};
  // Level scale from y 5078: 3 → 1000, 1.8 → 1224, 0 → 1560, -12 → 3800;
  // labels at y 5148 + 525 = 5673, marks at y 5893 - 110 = 5783.
  const std::vector<std::string> levels = joined({
      {"L 1000 5078 1000 5533 0 2", "K  986 5673   70   70   90 2", "        +3.000"},
      {"L 1224 5078 1224 5893 0 2", "K 1210 5673   70   70   90 2", "H.W.L   +1.800"},
      quarter_turned_water_mark(1224, 5783),
      {"L 1560 5078 1560 5893 0 2", "K 1546 5673   70   70   90 2", "L.W.L   +0.000"},
      quarter_turned_water_mark(1560, 5783),
      {"L 3800 5078 3800 5533 0 2", "K 3786 5673   70   70   90 2", "       -12.000"},
  });
  // Ground from the first earth-pressure point (10, 3) = (1000, 2825) to o4,
  // its mark at (1000, 1413 + 300). R.W.L. at Lx(0.6) = 1448 from the back
  // face (x 10) to o4; label at (1434, 1413 + 560), mark at (1448, 1413 +
  // 595 + 75). Label zone 1336..1562. One soil from 3 to -5: label at
  // Lx(-1) = 1747, y 1413 + 1225; boundary at Lx(-5) = 2494 from the back
  // face (x 10) to o4, broken.
  const std::vector<std::string> soil = joined({
      {"L 1000 2825 1000 1413 0 2"},
      records([](DrawingPage* page) { write_ground_mark(page, 1000, 1713, 0.0); }),
      {"L 1448 2825 1448 1413 0 2", "K 1434 1973   70   70   90 2", "R.W.L   +0.600"},
      quarter_turned_water_mark(1448, 2083),
      {"K 1747 2638   70   70   90 2", "     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ",
       "L 2494 2825 2494 1413 1 2"},
  });
  // Surcharge (scale 200 / 10 = 20): A (1000, 2825), A' (800, 2825), the
  // open end at the ground line end (17.562, 3.000): (800, 1414); arrows
  // from 2745 down to 1465; label at (786, (2825 + 1414) / 2 + 280).
  std::vector<std::string> surcharge = {"L 1000 2825  800 2825 0 2", "L  800 2825  800 1414 0 2"};
  for (int y = 2745; y >= 1465; y -= 80) {
    char line[64];
    std::snprintf(line, sizeof line, "Y  800 %4d 1000 %4d   35   17 1", y, y);
    surcharge.push_back(line);
  }
  surcharge.push_back("K  786 2399   70   70   90 2");
  surcharge.push_back("ω = 10.000kN/m\\U2");

  std::vector<std::string> page = page_records("M_GZM00.PZK");
  page.insert(page.begin(), {"M_GZM00.PZK", "46  65"});
  EXPECT_EQ(page, joined({head, table, outline, levels, soil, surcharge}));
  EXPECT_EQ(g_ground_line_end[0], 17.562);
  EXPECT_EQ(g_ground_line_end[1], 3.0);
}

TEST_F(ConditionDiagramTest, AnInclinedGroundEndsHigherAndTheLabelLeavesTheRwlZone) {
  // β 10°: xe = 1000 - trunc(tan 10° × (2825 - 1413) = 248.97) = 752; its
  // level -12 + 3048 / 186.67 = 4.3286 → 4.329; the mark at (752 +
  // trunc(sin 10° × 300 = 52.09), 1413 + trunc(cos 10° × 300 = 295.44)).
  // Backfill to -2: the middle 0.5 lies at Lx(0.5) = 1467, inside 1336..1562;
  // the R.W.L. splits 3..-2 into 2.4 above and 2.6 below, so the label goes
  // to the middle of the part below, (0.6 - 2) / 2 = -0.7: Lx(-0.7) + 35 =
  // 3800 - 2109 + 35 = 1726.
  g_backfill_soil.beta = 10.0;
  g_check_points[0].pressure_point_level[1] = -2.0;
  set_condition_state();
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_soil_layers_and_levels(0, page); });
  EXPECT_EQ(lines[0], "L 1000 2825  752 1413 0 2");
  EXPECT_EQ(lines[1], "L  804 1708  856 1720 0 2");
  EXPECT_EQ(g_ground_line_end[0], 17.562);
  EXPECT_EQ(g_ground_line_end[1], 4.329);
  const auto label = std::find(lines.begin(), lines.end(), "     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ");
  ASSERT_NE(label, lines.end());
  EXPECT_EQ(*(label - 1), "K 1726 2638   70   70   90 2");
}

TEST_F(ConditionDiagramTest, BackfillLayersOfEqualSoilShareOneLabel) {
  // Layered backfill at a: points 3, 1, 1, -2, -5, -8; layers 0 (3..1) and 2
  // (1..-2) of one soil, layer 1 (1..1) passed over, layers 3 and 4 of
  // another soil each. Groups: 3..-2 (label at Lx(0.5) + 35 = 1502, moved out
  // of the R.W.L. zone to Lx(-0.7) + 35 = 1726), -2..-5 (Lx(-3.5) + 35 =
  // 3800 - 1586 + 35 = 2249), -5..-8 (Lx(-6.5) + 35 = 3800 - 1026 + 35 =
  // 2809, the last point closes it). Boundaries at -2, -5, -8 only: Lx = 3800
  // - trunc(10, 7, 4 × 186.67) = 1934, 2494, 3054, each from the back face
  // (x 10).
  g_backfill_type = 2;
  CheckPoint& a = g_check_points[0];
  const double levels[] = {3, 1, 1, -2, -5, -8};
  a.pressure_point_count = 6;
  for (int k = 0; k < 6; ++k) {
    a.pressure_point_x[k] = 10.0;
    a.pressure_point_level[k] = levels[k];
  }
  const double soils[5][3] = {{18, 10, 30}, {17, 9, 25}, {18, 10, 30}, {19, 11, 35}, {20, 12, 35}};
  for (int k = 0; k < 5; ++k) {
    a.soil.unit_weight[k][0] = soils[k][0];
    a.soil.unit_weight[k][1] = soils[k][1];
    a.soil.phi[k] = soils[k][2];
  }
  set_condition_state();
  std::vector<std::string> lines =
      records([](DrawingPage* page) { write_soil_layers_and_levels(0, page); });
  // After the ground line, its mark, the R.W.L. line, label and mark.
  lines.erase(lines.begin(), lines.begin() + 1 + 15 + 3 + 6);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "L 1934 2825 1934 1413 1 2", "K 1726 2638   70   70   90 2",
                       "     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ", "L 2494 2825 2494 1413 1 2",
                       "K 2249 2638   70   70   90 2", "     γ= 19.00,γ'= 11.00,φ= 35.00ﾟ",
                       "L 3054 2825 3054 1413 1 2", "K 2809 2638   70   70   90 2",
                       "     γ= 20.00,γ'= 12.00,φ= 35.00ﾟ"}));
}

TEST_F(ConditionDiagramTest, EmbankmentLinesStartAtAShapePointAnEdgeOrNowhere) {
  // Shape (10, 3) (14, 5) (20, 5) (24, 3); layers at 5 (the last point at
  // that level, (20, 5): Sy(20) = 4878 - 3920 = 958), 4 (first crossed edge
  // (10,3)-(14,5) at x 12: Sy(12) = 4878 - 2426 = 2452) and 6 (nowhere:
  // o4 + 420 = 1833). Texts: the level at (Lx(z) - 14, o4 + 350) and the
  // constants half-way to the next layer's level (the last layer: to z0 = 3)
  // plus 35, at o4 + 630.
  g_embankment_shape.count = 4;
  const double xs[] = {10, 14, 20, 24}, ys[] = {3, 5, 5, 3};
  for (int k = 0; k < 4; ++k) {
    g_embankment_shape.x[k] = xs[k];
    g_embankment_shape.y[k] = ys[k];
  }
  g_embankment_layer_count = 3;
  g_embankment_layers[0] = {6.0, 19.0, 10.0};
  g_embankment_layers[1] = {5.0, 18.0, 9.5};
  g_embankment_layers[2] = {4.0, 17.0, 9.0};
  set_condition_state();
  std::vector<std::string> lines =
      records([](DrawingPage* page) { write_soil_layers_and_levels(0, page); });
  ASSERT_GE(lines.size(), 15u);
  lines.erase(lines.begin(), lines.end() - 15);
  // Lx(6) = 3800 - 3360 = 440, Lx(5) = 627 (3173.33), Lx(4) = 814 (2986.67),
  // Lx(3) = 1000.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "L  440 1833  440 1413 1 2", "K  426 1763   70   70   90 2", "  +6.000",
                       "K  568 2043   70   70   90 2", "γ=19.00,γ'=10.00",
                       "L  627  958  627 1413 1 2", "K  613 1763   70   70   90 2", "  +5.000",
                       "K  755 2043   70   70   90 2", "γ=18.00,γ'= 9.50",
                       "L  814 2452  814 1413 1 2", "K  800 1763   70   70   90 2", "  +4.000",
                       "K  942 2043   70   70   90 2", "γ=17.00,γ'= 9.00"}));
}

TEST_F(ConditionDiagramTest, WithoutABlockInUseOnlyTheHeadAndTheTableAreWritten) {
  g_check_points[0].related_blocks[0] = 0;
  write_condition_diagram();
  const std::vector<std::string> lines = page_records("M_GZM00.PZK");
  // Frame (5), title (2), table without the circle (3 + 3 + 1).
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[12], " a点(  0.000, -5.000)");
  EXPECT_EQ(lines[13], "L  400 1105  560 1105 0 2");
}

// True when every point of the page's records lies on the sheet, x 100 to
// 4000 and y 300 to 6200 (the frame); the text line after a "K" record is
// not a record.
bool all_records_on_the_sheet(const std::vector<std::string>& lines) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    int v[4];
    int points = 0;
    if (line.rfind("L ", 0) == 0 || line.rfind("Y ", 0) == 0) {
      points = std::sscanf(line.c_str() + 2, "%d %d %d %d", &v[0], &v[1], &v[2], &v[3]) / 2;
    } else if (line.rfind("K ", 0) == 0 || line.rfind("A ", 0) == 0) {
      points = std::sscanf(line.c_str() + 2, "%d %d", &v[0], &v[1]) / 2;
      if (line[0] == 'K') ++k;
    }
    for (int p = 0; p < points; ++p) {
      if (v[2 * p] < 100 || v[2 * p] > 4000 || v[2 * p + 1] < 300 || v[2 * p + 1] > 6200)
        return false;
    }
  }
  return true;
}

TEST_F(ConditionDiagramTest, WithoutACheckPointTheLevelScaleShowsNoWallBase) {
  // No check point in use: no block stands on one and the wall has no base
  // (999.999). A surcharge zone from x 0 to 10 (10 kN/m2, L.W.L. ordinary)
  // gives the drawing its width; the wall top carries no segment.
  g_check_point_count = 0;
  find_wall_base_level();
  ASSERT_EQ(g_wall_base_level, NO_WALL_BASE_LEVEL);
  g_surcharge_zones.start_x[0] = 0.0;
  g_surcharge_zones.end_x[0] = 10.0;
  g_surcharge_segments = SurchargeSegments{};
  EXPECT_EQ(write_condition_diagram(), 0);
  const std::vector<std::string> lines = page_records("M_GZM00.PZK");
  // Extent: x 0..10 (the zone), y 0..1.8 (the water levels); no body (x max
  // -9999.9 < 10), so the bands are 815, 100, 4015, 0, 770 from 6100: o1
  // 5285. Scale min(4015 / 10 = 401.5, 2800 / 1.8 = 1555.6) = 401.5; y_min
  // = 0 - ((2800 - 1.8 × 401.5) / 3) / 401.5 = -(2077.3 / 3) / 401.5 =
  // -692.4333 / 401.5. Levels (the base left out): the crest 3 → 3800 -
  // trunc(1204.5 + 692.43) = 1904, H.W.L. 1.8 → 3800 - trunc(722.7 +
  // 692.43) = 2385, L.W.L. 0 → 3800 - trunc(692.43) = 3108, each more than
  // 112 from the one before. Leaders from y 5285 to 5285 + 70 + 35 × 11 =
  // 5740 (other) or + 35 × 17 + 150 = 6100 (water); labels at (x - 14,
  // 5355 + 35 × 15 = 5880); marks at (x, 6100 - 35 - 75 = 5990). The table
  // has no row; the soil routine has no check point to start from.
  const std::vector<std::string> expected = joined({
      {"L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3", "L 4000 6200  100 6200 0 3",
       "L  100 6200  100  300 0 3", "L  400  300  400 6200 0 3", "K  325 6000  150  150   90 2",
       "《 検 討 条 件 図 》 〈常  時 L.W.L.〉"},
      {"L  480  300  480 1105 0 2", "K  475 1070   70   70   90 2", "検 討 点",
       "L  400 1105  480 1105 0 2"},
      {"L 1904 5285 1904 5740 0 2", "K 1890 5880   70   70   90 2", "        +3.000"},
      {"L 2385 5285 2385 6100 0 2", "K 2371 5880   70   70   90 2", "H.W.L   +1.800"},
      quarter_turned_water_mark(2385, 5990),
      {"L 3108 5285 3108 6100 0 2", "K 3094 5880   70   70   90 2", "L.W.L   +0.000"},
      quarter_turned_water_mark(3108, 5990),
  });
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(all_records_on_the_sheet(lines));
  EXPECT_EQ(read_file("M_GZM00.PZK").find("999.999"), std::string::npos);
}

TEST_F(ConditionDiagramTest, TheTurnedPageKeepsItsCircles) {
  // "ZUMEN.DAT" 1: the circle at (2494, 4692) turns about (2050, 3250) to
  // (1606, 1808).
  write_file("ZUMEN.DAT", "1\n");
  write_condition_diagram();
  const std::vector<std::string> lines = page_records("M_GZM00.PZK");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "A 1606 1808   17 2"), lines.end());
  EXPECT_EQ(lines[0], "L 4000 6200  100 6200 0 3");
  EXPECT_FALSE(file_exists("ZUMEN.TMP"));
}

TEST_F(ConditionDiagramTest, NumberedCheckPointsUseThePrefix) {
  g_check_point_naming = 1;
  std::snprintf(g_check_point_prefix, sizeof g_check_point_prefix, "%s", "Sec.");
  set_condition_state();
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_check_point_table(page, true); });
  // Name at (2494 + 35, 4692 + 196).
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()),
            (std::vector<std::string>{"L  560  300  560 1105 0 2", "K  555 1070   70   70   90 2",
                                      "Sec.1(  0.000, -5.000)", "A 2494 4692   17 2",
                                      "K 2529 4888   70   70   90 2", "Sec.1",
                                      "L  400 1105  560 1105 0 2"}));
}

}  // namespace
