#include "diagrams/conversion_diagrams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "diagrams/conversion_diagram_parts.h"
#include "diagrams/conversion_failure_line.h"
#include "diagrams/conversion_layout.h"
#include "diagrams/drawing_extent.h"
#include "diagrams/level_scale.h"
#include "diagrams/wall_outline.h"
#include "run/wedge_conversion_point.h"
#include "tests/diagrams/section_drawing_test.h"

namespace {

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Section K with check point a's earth-pressure points (10, 3), (10, 0.6),
// (10, -5): layer 0 2.4 m thick, layer 1 5.6 m; ζ 45° at the bottom of both
// layers; the wedge of the last layer ends at x 18, so the surcharge
// diagram's extent reaches 18 + 5 = 23.
//
// Surcharge layout (x -1..23, y -12..3): the body (x max 11) does not reach
// 23: bands 815, 100, 5700 - 815 - 100 - 175 = 4610, 0, 175; scale
// min(4610 / 24 = 192.08, 2700 / 15 = 180) = 180, no spare height; origins
// 6100, 5285, 5185, 575, 575. Mapping Lx(z) = 3800 - trunc((z + 12) × 180),
// Sy(x) = 5185 - trunc((x + 1) × 180).

class ConversionDiagramTest : public SectionDrawingTest {
 protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    set_back_face_points({3.0, 0.6, -5.0});
    EarthPressureWork& work = g_earth_pressure_work[0];
    work.height[0] = 2.4;
    work.height[1] = 5.6;
    work.failure_angle[0][1] = 45.0;
    work.failure_angle[1][1] = 45.0;
    work.emergence_x[1] = 18.0;
    std::snprintf(g_case_titles[1], sizeof g_case_titles[1], "%s", "〈地震時 L.W.L.〉");
  }
  void TearDown() override {
    for (auto& layers : g_wedge_conversion_store)
      for (auto& ends : layers) ends[1] = WedgeConversionPoint{};
    SectionDrawingTest::TearDown();
  }

  // The surcharge layout of the fixture, as the diagram sets it.
  static void lay_out_surcharge() {
    compute_drawing_extent(EXTENT_WEDGE);
    layout_surcharge_diagram();
  }

  // Lays out the embankment or the surcharge diagram and checks its scale
  // and the first band origins.
  static void expect_layout(bool embankment, double scale, const std::vector<int>& origins) {
    if (embankment) {
      compute_drawing_extent(EXTENT_EMBANKMENT);
      layout_embankment_diagram();
    } else {
      lay_out_surcharge();
    }
    EXPECT_DOUBLE_EQ(g_drawing_scale, scale);
    EXPECT_EQ(std::vector<int>(g_band_origin, g_band_origin + origins.size()), origins);
  }

  // Runs a diagram with a page list of its own and answers the list.
  static std::string run_diagram(int (*diagram)(std::FILE*)) {
    std::FILE* list = std::fopen("LIST.PDT", "w");
    EXPECT_EQ(diagram(list), 0);
    std::fclose(list);
    return read_file("LIST.PDT");
  }

  // The records the kit and the level and width routines write for the page of
  // point j of check point i, in the page's order (each is checked by its own
  // tests).
  static std::vector<std::string> kit_records(int with_surface, int i, int j, bool embankment,
                                              const std::vector<std::string>& layers) {
    const auto outline = records([with_surface](DrawingPage* page) {
      write_wall_outline(page, 3800, g_band_origin[2], with_surface);
    });
    const auto scale = records([](DrawingPage* page) { write_level_scale(-2, page); });
    const auto levels = records([=](DrawingPage* page) {
      if (embankment)
        write_embankment_levels(i, 0, page);
      else
        write_surcharge_levels(i, 0, page);
    });
    const auto chain = records([=](DrawingPage* page) {
      if (embankment)
        write_embankment_width_chain(i, j, page);
      else
        write_surcharge_width_chain(i, j, page);
    });
    return joined({outline, scale, levels, layers, chain});
  }

  // The title line of a page (after the head's eight lines).
  static std::string title_of(const std::string& page) {
    const std::vector<std::string> lines = page_records(page);
    return lines.size() > 6 ? lines[6] : "";
  }
};

std::vector<std::string> sheet_head(const char* name, const char* title) {
  return {name,
          "46  65",
          "L  100  300 4000  300 0 3",
          "L 4000  300 4000 6200 0 3",
          "L 4000 6200  100 6200 0 3",
          "L  100 6200  100  300 0 3",
          "L  400  300  400 6200 0 3",
          "K  325 6000  150  150   90 2",
          title};
}

// ---- Layouts ---------------------------------------------------------------

struct LayoutCase {
  const char* name;
  std::function<void()> setup;
  bool embankment;
  double scale;
  std::vector<int> origins;
};

TEST_F(ConversionDiagramTest, LayoutsAndCentrings) {
  const LayoutCase cases[] = {
      // See the fixture.
      {"surcharge, wedge end 18", [] {}, false, 180.0, {6100, 5285, 5185, 575, 575}},
      // Wedge end 0: x max stays 11, the body reaches it. Bands 815, 100,
      // 5700 - 815 - 100 - 35 × 57 = 2790, 1995, 0; scale min(2790 / 12,
      // 180) = 180. Centred: 815, 100, trunc(12 × 180) = 2160, 1995, 0, sum
      // 5070, origin 6100 - (5700 - 5070) / 2 = 5785.
      {"surcharge, wedge end 0",
       [] { g_earth_pressure_work[0].emergence_x[1] = 0.0; },
       false,
       180.0,
       {5785, 4970, 4870, 2710, 715}},
      // Embankment inside the body (no shape points): fitted with 815, 100,
      // 5700 - 815 - 100 - 35 × 20 = 4085, 700, 0: scale min(4085 / 12,
      // 180) = 180; centred with 815, 100, 2160, 5 × 70 = 350, 0, sum 3425,
      // origin 6100 - 2275 / 2 = 6100 - 1137 = 4963.
      {"embankment inside the body", [] {}, true, 180.0, {4963, 4148, 4048, 1888, 1538}},
      // Embankment shape to (40, 5): x -1..40, y -12..5; fitted with 815,
      // 100, 5700 - 815 - 100 - 350 = 4435, 350, 0: scale min(4435 / 41 =
      // 108.17, 2700 / 17 = 158.8) = 4435 / 41; centred with band 2 the
      // whole 41 × 4435 / 41 (4434 or 4435 by the last bit), so the spare
      // room (0 or 1) halves to 0: origin 6100.
      {"embankment shape to (40, 5)",
       [] {
         g_embankment_shape.count = 2;
         g_embankment_shape.x[0] = 10.0;
         g_embankment_shape.y[0] = 3.0;
         g_embankment_shape.x[1] = 40.0;
         g_embankment_shape.y[1] = 5.0;
       },
       true,
       4435.0 / 41.0,
       {6100, 5285, 5185}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup();
    expect_layout(c.embankment, c.scale, c.origins);
    EXPECT_EQ(g_char_size[0], 70);
    EXPECT_EQ(g_char_size[1], 70);
  }
}

TEST_F(ConversionDiagramTest, AWideBodyIsFittedWithTheBandBesideIt) {
  // The footing of section K runs on to x 39: the body's x max is the
  // extent's (the wedge end 18 + 5 = 23 lies inside it), x -1..39 (dx 40),
  // y -12..3 (dy 15). The width now sets the scale, so the band the body is
  // fitted with shows.
  g_blocks[0].polygon.vertex_x[6] = 39.0;
  g_blocks[0].polygon.vertex_x[7] = 39.0;
  struct Case {
    const char* name;
    bool embankment;
    double scale;
    std::vector<int> origins;
  };
  const Case cases[] = {
      // Fitted with 815, 100, 5700 - 815 - 100 - 35 × 20 = 4085, 700, 0:
      // scale min(4085 / 40 = 102.125, 2700 / 15 = 180) = 102.125; centred
      // with 815, 100, trunc(40 × 102.125) = 4085, 350, 0, sum 5350, origin
      // 6100 - 350 / 2 = 5925. (Fitted with 350 the scale would be
      // 4435 / 40 = 110.875 and the origin 6100.)
      {"embankment", true, 102.125, {5925, 5110, 5010, 925, 575}},
      // Fitted with 815, 100, 5700 - 815 - 100 - 35 × 57 = 2790, 1995, 0:
      // scale 2790 / 40 = 69.75; centred with 815, 100, trunc(40 × 69.75) =
      // 2790, 1995, 0, sum 5700, origin 6100. (Without the 1995 band the
      // scale would be 4610 / 40 = 115.25.)
      {"surcharge", false, 69.75, {6100, 5285, 5185, 2395, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_layout(c.embankment, c.scale, c.origins);
  }
}

// ---- Failure line -------------------------------------------------------------

// Page j 2 of the surcharge diagram, ζ 45° in both layers:
//   B = point 2 (10, -5): (3800 - trunc(7 × 180), 5185 - trunc(11 × 180))
//     = (2540, 3205);
//   T = (10 + 5.6 / tan 45°, 0.6) = (15.6, 0.6): (3800 - 2268, 5185 - 2988)
//     = (1532, 2197);
//   arc from (2540, 3205 - 80) about B to (2540 - trunc(80 sin 45° = 56.57),
//     3205 - trunc(80 cos 45°)) = (2484, 3149); reference line to 3205 - 120;
//   label at (2540 - 35, 3205 - 80 - 17) = (2505, 3108): 45° 0' 0.00";
//   layer 0 from (1532, 2197) to (10 + 5.6 + 2.4, 3) = (18, 3):
//     (3800 - 2700, 5185 - 3420) = (1100, 1765).
const std::vector<std::string> SURCHARGE_LAYERS_45 = {"L 2540 3205 1532 2197 0 2",
                                                      "P 2540 3125 2540 3205 2484 3149 2",
                                                      "L 2540 3205 2540 3085 0 2",
                                                      "K 2505 3108   70   70   90 2",
                                                      "ζ=45ﾟ 0' 0.00\"",
                                                      "L 1532 2197 1100 1765 0 2",
                                                      "P 1532 2117 1532 2197 1476 2141 2",
                                                      "L 1532 2197 1532 2077 0 2",
                                                      "K 1497 2100   70   70   90 2",
                                                      "ζ=45ﾟ 0' 0.00\""};

TEST_F(ConversionDiagramTest, FailureLineThroughBothLayersAt45Degrees) {
  lay_out_surcharge();
  EXPECT_EQ(records([](DrawingPage* page) { write_surcharge_layer_ordinary(0, 2, page); }),
            SURCHARGE_LAYERS_45);
}

TEST_F(ConversionDiagramTest, AngleLabelsInDegreesMinutesAndSeconds) {
  // 56.859816°: 56°, 0.859816 × 60 = 51.58896 → 51', 0.58896 × 60 = 35.34".
  // 60.090634°: 60°, 0.090634 × 60 = 5.43804 → 5', 0.43804 × 60 = 26.28".
  lay_out_surcharge();
  g_earth_pressure_work[0].failure_angle[1][1] = 56.859816;
  g_earth_pressure_work[0].failure_angle[0][1] = 60.090634;
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_surcharge_layer_ordinary(0, 2, page); });
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[4], "ζ=56ﾟ51'35.34\"");
  EXPECT_EQ(lines[9], "ζ=60ﾟ 5'26.28\"");
}

TEST_F(ConversionDiagramTest, ALayerWithoutAngleDrawsNothingAndTheNextStartsAtTheSameX) {
  // Layer 1 ζ 0: its top stays at x 10, level 0.6 (1532, 3205); layer 0 at
  // 45° runs to (12.4, 3): (1100, 5185 - trunc(13.4 × 180) = 2773); arc end
  // (1532 - 56, 3205 - 56).
  lay_out_surcharge();
  g_earth_pressure_work[0].failure_angle[1][1] = 0.0;
  EXPECT_EQ(records([](DrawingPage* page) { write_surcharge_layer_ordinary(0, 2, page); }),
            (std::vector<std::string>{
                "L 1532 3205 1100 2773 0 2", "P 1532 3125 1532 3205 1476 3149 2",
                "L 1532 3205 1532 3085 0 2", "K 1497 3108   70   70   90 2", "ζ=45ﾟ 0' 0.00\""}));
  // Both angles 0: nothing at all.
  g_earth_pressure_work[0].failure_angle[0][1] = 0.0;
  EXPECT_TRUE(
      records([](DrawingPage* page) { write_surcharge_layer_ordinary(0, 2, page); }).empty());
}

TEST_F(ConversionDiagramTest, ALayerWithoutThicknessIsSkipped) {
  // Points 3, 0.6, 0.6, -5: layer 1 (0.6 → 0.6) is skipped, layer 2 (5.6 m)
  // and layer 0 are drawn exactly as the two layers of the fixture; layer 1's
  // angle (30°) never shows.
  set_back_face_points({3.0, 0.6, 0.6, -5.0});
  EarthPressureWork& work = g_earth_pressure_work[0];
  work.height[2] = 5.6;
  work.failure_angle[2][1] = 45.0;
  work.failure_angle[1][1] = 30.0;
  work.emergence_x[2] = 18.0;
  lay_out_surcharge();
  EXPECT_EQ(records([](DrawingPage* page) { write_surcharge_layer_ordinary(0, 3, page); }),
            SURCHARGE_LAYERS_45);
}

TEST_F(ConversionDiagramTest, SeismicAnglesComeFromTheRowOfThePagesPoint) {
  // The wedge through point 1 (row 0) has 0.8 rad in layer 0; the wedge
  // through point 2 (row 1) has 1.0 rad in layer 0 and 0.8 rad in layer 1.
  // The ordinary angles (10°) are not read.
  //   0.8 rad = 45.836624°: 45°, 0.836624 × 60 = 50.197417 → 50',
  //     0.197417 × 60 = 11.84";
  //   1.0 rad = 57.295780°: 57°, 0.295780 × 60 = 17.746771 → 17',
  //     0.746771 × 60 = 44.81".
  // Page 1: B (10, 0.6) = (1532, 3205); T = (10 + 2.4 / tan 0.8 = 12.330915,
  // 3) = (1100, 5185 - trunc(13.330915 × 180 = 2399.56)) = (1100, 2786); arc
  // end (1532 - trunc(80 sin 0.8 = 57.39), 3205 - trunc(80 cos 0.8 = 55.74))
  // = (1475, 3150).
  lay_out_surcharge();
  EarthPressureWork& work = g_earth_pressure_work[0];
  work.failure_angle[0][1] = work.failure_angle[1][1] = 10.0;
  work.failure_angle_table[0][0] = 0.8;
  work.failure_angle_table[1][0] = 1.0;
  work.failure_angle_table[1][1] = 0.8;
  EXPECT_EQ(records([](DrawingPage* page) { write_surcharge_layer_seismic(0, 1, page); }),
            (std::vector<std::string>{
                "L 1532 3205 1100 2786 0 2", "P 1532 3125 1532 3205 1475 3150 2",
                "L 1532 3205 1532 3085 0 2", "K 1497 3108   70   70   90 2", "ζ=45ﾟ50'11.84\""}));
  // Page 2 shows layer 0 at the angle of its own wedge.
  const std::vector<std::string> page2 =
      records([](DrawingPage* page) { write_surcharge_layer_seismic(0, 2, page); });
  ASSERT_EQ(page2.size(), 10u);
  EXPECT_EQ(page2[4], "ζ=45ﾟ50'11.84\"");
  EXPECT_EQ(page2[9], "ζ=57ﾟ17'44.81\"");
}

// ---- Pages ---------------------------------------------------------------------

TEST_F(ConversionDiagramTest, ThePagesOfTheSurchargeDiagram) {
  // Mode 0: points 1 and 2 of check point a; case digit 0.
  const std::string list = run_diagram(write_surcharge_diagram);
  EXPECT_EQ(list,
            "$1                  M_JSK0A1.PZK\n"
            "$1                  M_JSK0A2.PZK\n");
  lay_out_surcharge();
  const std::vector<std::string> expected = joined(
      {sheet_head("M_JSK0A2.PZK",
                  "《 上載荷重換算図 》  〈常  時 L.W.L.〉  〈 ａ点  -5.000 m 〉  ( -5.000m)"),
       kit_records(0, 0, 2, false, SURCHARGE_LAYERS_45)});
  std::vector<std::string> page = page_records("M_JSK0A2.PZK");
  page.insert(page.begin(), {"M_JSK0A2.PZK", "46  65"});
  EXPECT_EQ(page, expected);
  EXPECT_EQ(title_of("M_JSK0A1.PZK"),
            "《 上載荷重換算図 》  〈常  時 L.W.L.〉  〈 ａ点  -5.000 m 〉  ( +0.600m)");
}

// The embankment page of point 2 in the seismic L.W.L. case (digit 1), mode
// 1, with a conversion record of two pieces. Layout: the body reaches x max
// 11 (no shape points): scale 180, band 2 from 4048 (see LayoutsAndCentrings):
// Lx(z) = 3800 - trunc((z + 12) × 180), Sy(x) = 4048 - trunc((x + 1) × 180).
TEST_F(ConversionDiagramTest, ThePageOfTheEmbankmentDiagram) {
  set_case_under_way(0, 0, 1, 0);
  g_multi_surcharge_weight_mode = 1;
  EarthPressureWork& work = g_earth_pressure_work[0];
  work.failure_angle_table[1][1] = 1.0;
  work.failure_angle_table[1][0] = 0.8;
  WedgeConversionPoint& r = g_wedge_conversion_store[0][1][1];
  r.polygon_count = 2;
  r.centre_x[0] = 13.0;
  r.centre_y[0] = 4.0;
  r.centre_x[1] = 15.0;
  r.centre_y[1] = 3.5;
  r.left_x[0] = 11.0;
  r.left_y[0] = 3.5;
  r.right_x[0] = 16.0;
  r.right_y[0] = 3.5;
  r.left_x[1] = r.right_x[1] = 99.0;  // the last piece has no dividing line
  r.span = 5.9266;
  r.surface_x = 20.0;
  r.surface_y = 4.0;

  EXPECT_EQ(run_diagram(write_embankment_diagram), "$1                  M_MRD1A2.PZK\n");
  compute_drawing_extent(EXTENT_EMBANKMENT);
  layout_embankment_diagram();
  // Layer 1, ζ 1.0 rad = 57.295780°: 57°, 0.295780 × 60 = 17.746771 → 17',
  //   0.746771 × 60 = 44.81". B (10, -5) = (3800 - 1260, 4048 - 1980) =
  //   (2540, 2068); T = (10 + 5.6 / tan 1 = 13.595719, 0.6) = (3800 - 2268,
  //   4048 - trunc(14.595719 × 180 = 2627.23)) = (1532, 1421); arc end
  //   (2540 - trunc(80 sin 1 = 67.32), 2068 - trunc(80 cos 1 = 43.22)) =
  //   (2473, 2025); label (2505, 2068 - 97).
  // Layer 0, ζ 0.8 rad (45°50'11.84", see above): T = (13.595719 + 2.4 /
  //   tan 0.8 = 15.926634, 3) = (1100, 4048 - trunc(16.926634 × 180 =
  //   3046.79)) = (1100, 1002); arc end (1532 - 57, 1421 - 55).
  // Tail: E (20, 4) = (3800 - 2880, 4048 - 3780) = (920, 268); A = point 0
  //   (10, 3) = (1100, 2068); dimension from (1100 - 50, 1002) to (1100 -
  //   50, 2068), heads 35 × 17; extension lines 1025..1075 at y 1002 and
  //   2068; "5.9266m" (7 characters) at (1100 + trunc(1.3 × 70) = 1191,
  //   (1002 + 2068) / 2 + trunc(7 × 70 × 0.25 = 122.5) = 1535 + 122).
  // Pieces: "1" at (13, 4) = (920, 1528) + (35, trunc(17.5)) = (955, 1545);
  //   its dividing line (11, 3.5)–(16, 3.5) = (1010, 1888)–(1010, 988);
  //   "2" at (15, 3.5) = (1010, 1168) + (35, 17), no line after the last.
  const std::vector<std::string> layers = {"L 2540 2068 1532 1421 0 2",
                                           "P 2540 1988 2540 2068 2473 2025 2",
                                           "L 2540 2068 2540 1948 0 2",
                                           "K 2505 1971   70   70   90 2",
                                           "ζ=57ﾟ17'44.81\"",
                                           "L 1532 1421 1100 1002 0 2",
                                           "P 1532 1341 1532 1421 1475 1366 2",
                                           "L 1532 1421 1532 1301 0 2",
                                           "K 1497 1324   70   70   90 2",
                                           "ζ=45ﾟ50'11.84\"",
                                           "L 1100 1002  920  268 0 2",
                                           "Y 1050 1002 1050 2068   35   17 2",
                                           "L 1025 1002 1075 1002 0 2",
                                           "L 1025 2068 1075 2068 0 2",
                                           "K 1191 1657   70   70   90 2",
                                           "5.9266m",
                                           "K  955 1545   70   70   90 2",
                                           "1",
                                           "L 1010 1888 1010  988 0 2",
                                           "K 1045 1185   70   70   90 2",
                                           "2"};
  const std::vector<std::string> expected = joined(
      {sheet_head("M_MRD1A2.PZK", "《 盛土荷重換算図 》  〈地震時 L.W.L.〉  〈 ａ点  -5.000 m 〉"),
       kit_records(1, 0, 2, true, layers)});
  std::vector<std::string> page = page_records("M_MRD1A2.PZK");
  page.insert(page.begin(), {"M_MRD1A2.PZK", "46  65"});
  EXPECT_EQ(page, expected);
}

TEST_F(ConversionDiagramTest, AnEmbankmentRecordWithOnePieceDrawsNoDividingLine) {
  compute_drawing_extent(EXTENT_EMBANKMENT);
  layout_embankment_diagram();
  WedgeConversionPoint& r = g_wedge_conversion_store[0][1][1];
  r.polygon_count = 1;
  r.centre_x[0] = 13.0;
  r.centre_y[0] = 4.0;
  r.left_x[0] = 11.0;
  r.right_x[0] = 16.0;
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_embankment_layer_ordinary(0, 2, page); });
  // 10 failure-line records, the tail (4 records and a text) and the number.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[16], "K  955 1545   70   70   90 2");
  EXPECT_EQ(lines[17], "1");
}

// Check point a: points 3, 0.6, -5, -5 (its lowest repeats the level above);
// check point b (level -11): 3, 3, 0.6, -11 (its first repeats the top).
struct PagesCase {
  int mode;
  const char* list;
  std::vector<std::pair<const char*, const char*>> titles;
};

TEST_F(ConversionDiagramTest, PagesAndTitlesByTheSurchargeWeightRule) {
  g_check_point_count = 2;
  allocate_work_areas();
  set_back_face_points({3.0, 0.6, -5.0, -5.0});
  g_check_points[1].level = -11.0;
  CheckPoint& b = g_check_points[1];
  b.pressure_point_count = 4;
  const double b_levels[] = {3.0, 3.0, 0.6, -11.0};
  for (int k = 0; k < 4; ++k) {
    b.pressure_point_x[k] = 10.0;
    b.pressure_point_level[k] = b_levels[k];
  }
  const char* head = "《 上載荷重換算図 》  〈常  時 L.W.L.〉  ";
  const PagesCase cases[] = {
      {0,
       "$1                  M_JSK0A1.PZK\n$1                  M_JSK0A2.PZK\n"
       "$1                  M_JSK0B2.PZK\n$1                  M_JSK0B3.PZK\n",
       {{"M_JSK0A1.PZK", "〈 ａ点  -5.000 m 〉  ( +0.600m)"},
        {"M_JSK0A2.PZK", "〈 ａ点  -5.000 m 〉  ( -5.000m)"},
        {"M_JSK0B2.PZK", "〈 ｂ点 -11.000 m 〉  ( +0.600m)"},
        {"M_JSK0B3.PZK", "〈 ｂ点 -11.000 m 〉  (-11.000m)"}}},
      // The lowest point only: a's repeats the level above, so a has none.
      {1, "$1                  M_JSK0B3.PZK\n", {{"M_JSK0B3.PZK", "〈 ｂ点 -11.000 m 〉"}}},
      // The last check point only, without its name.
      {2, "$1                  M_JSK0B3.PZK\n", {{"M_JSK0B3.PZK", ""}}},
      {5, "$1                  M_JSK0B3.PZK\n", {{"M_JSK0B3.PZK", ""}}},
  };
  for (const PagesCase& c : cases) {
    SCOPED_TRACE(c.mode);
    g_multi_surcharge_weight_mode = c.mode;
    EXPECT_EQ(run_diagram(write_surcharge_diagram), c.list);
    for (const auto& [page, tail] : c.titles)
      EXPECT_EQ(title_of(page), std::string(head) + tail) << page;
  }
}

TEST_F(ConversionDiagramTest, TitlesOfTheRecessionPassAndOfNumberedCheckPoints) {
  // Wave-recession pass, design tide 1: digit 4 + 1 = 5 and the tide's name.
  set_case_under_way(1, 2, 0, 1);
  std::snprintf(g_recession_conditions.tide_name[1], TIDE_NAME_SIZE, "%s", "潮位B");
  g_check_point_naming = 1;
  std::snprintf(g_check_point_prefix, sizeof g_check_point_prefix, "%s", "Sec.");
  g_multi_surcharge_weight_mode = 1;
  EXPECT_EQ(run_diagram(write_embankment_diagram), "$1                  M_MRD5A2.PZK\n");
  EXPECT_EQ(title_of("M_MRD5A2.PZK"),
            "《 盛土荷重換算図 》  引き波時 潮位B  〈 Sec.1  -5.000 m 〉");
}

}  // namespace

namespace {

TEST_F(ConversionDiagramTest, TheDrawingOptionTurnsThePages) {
  // Turned about (100 + 3900 / 2, 300 + 5900 / 2) = (2050, 3250): the frame
  // line (100, 300)-(4000, 300) becomes (4000, 6200)-(100, 6200).
  write_file("ZUMEN.DAT", "1\n");
  g_multi_surcharge_weight_mode = 1;
  run_diagram(write_surcharge_diagram);
  const std::vector<std::string> lines = page_records("M_JSK0A2.PZK");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "L 4000 6200  100 6200 0 3");
  EXPECT_FALSE(file_exists("ZUMEN.TMP"));
}

TEST_F(ConversionDiagramTest, WithoutABlockInUseOnlyTheHeadAndTheTitleAreWritten) {
  for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
  g_multi_surcharge_weight_mode = 1;
  EXPECT_EQ(run_diagram(write_surcharge_diagram), "$1                  M_JSK0A2.PZK\n");
  std::vector<std::string> page = page_records("M_JSK0A2.PZK");
  page.insert(page.begin(), {"M_JSK0A2.PZK", "46  65"});
  EXPECT_EQ(page, sheet_head("M_JSK0A2.PZK",
                             "《 上載荷重換算図 》  〈常  時 L.W.L.〉  〈 ａ点  -5.000 m 〉"));
}

}  // namespace
