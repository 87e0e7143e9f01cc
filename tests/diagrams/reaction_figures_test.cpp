#include "diagrams/reaction_figures.h"

#include <gtest/gtest.h>

#include <string>

#include "diagrams/drawing_kit.h"
#include "diagrams/ground_reaction_diagram.h"
#include "tests/diagrams/ground_reaction_test.h"

namespace {

// ---- Arrow rows ------------------------------------------------------------------

class ArrowRow : public GroundReactionTest {
 protected:
  // The records that one row writes into a page of its own.
  static std::string row(int x1, int x2, int y0, int ya, int yb, int* status) {
    DrawingPage page;
    begin_drawing_page(&page, "ROW.PZK", PORTRAIT_SHEET);
    *status = write_distributed_arrows(x1, x2, y0, ya, yb, REACTION_ARROW_STEP, &page);
    finish_drawing_page(&page);
    return read_file("ROW.PZK").substr(std::string("ROW.PZK\n46  65\n").size());
  }
};

TEST_F(ArrowRow, NarrowerThanTwoAndAHalfStepsDrawsNothing) {
  int status = 0;
  EXPECT_EQ(row(0, 249, 0, 300, 300, &status), "");
  EXPECT_EQ(status, -1);
}

// n = 250, r = 50: the first arrow at 0 + (50 + 100)/2 = 75, then 175.
TEST_F(ArrowRow, TheRestIsSharedAtBothEnds) {
  int status = -1;
  EXPECT_EQ(row(0, 250, 0, 300, 300, &status),
            "Y   75    0   75  300   35   17 1\n"
            "Y  175    0  175  300   35   17 1\n");
  EXPECT_EQ(status, 0);
}

// n = 300 divides evenly: arrows at 100 + 100 and 100 + 200 (x < 400). The
// fall 100/300: h(200) = 1100 - trunc(100/3) = 1067, 67 > ch/2: an arrow;
// h(300) = 1100 - trunc(200/3) = 1034, 34 ≤ 35: a plain line.
TEST_F(ArrowRow, EvenWidthAndShortArrows) {
  int status = -1;
  EXPECT_EQ(row(100, 400, 1000, 1100, 1000, &status),
            "Y  200 1000  200 1067   35   17 1\n"
            "L  300 1000  300 1034 0 2\n");
}

// ---- Layer reaction: the three width placements --------------------------------

// s = 100 units/m, ps = 1 unit per kN/m2; the layer at (400, 2000), 10 m
// wide, 100 in front and 50 behind: Xr = 1400, PA = 2100, PB = 2050. The
// line above ends at (600, 1800) and (1350, 1800). Level -10 - 2 = -12.
class LayerFigure : public GroundReactionTest {
 protected:
  void SetUp() override {
    GroundReactionTest::SetUp();
    g_base_check_point = 0;
    g_drawing_scale = 100.0;
    g_reaction_pressure_scale = 1.0;
  }
  std::string figure(double thickness_below, int reaction_case) {
    BearingResult r{};
    r.reaction_case = reaction_case;
    DrawingPage page;
    begin_drawing_page(&page, "LAYER.PZK", PORTRAIT_SHEET);
    const PaperPoint right = write_layer_reaction_figure(
        &page, {400, 2000}, {100.0, 50.0, 10.0, 2.0, thickness_below}, {600, 1800}, {1350, 1800},
        r);
    finish_drawing_page(&page);
    EXPECT_EQ(right.x, 1400);
    EXPECT_EQ(right.y, 2000);
    return read_file("LAYER.PZK");
  }
};

// Pref = PA = 2100, y1 = 2100 + 175 = 2275.
TEST_F(LayerFigure, OutlineIntensitiesAndLevel) {
  const std::string p = figure(NO_LAYER_BELOW, 0);
  for (const char* record : {
           "L  400 2000  400 2100 0 2", "L  400 2100 1400 2050 0 2", "L 1400 2050 1400 2000 0 2",
           "L 1400 2000  400 2000 0 2", "L  400 2000  600 1800 0 2", "L 1400 2000 1350 1800 0 2",
           // qa at (min(400, 600 - 105) - 35, 2100 - 7); qb at (max(1400,
           // 1350 + 105) + 105, 2050 - 7).
           "K  365 2093   70   70   90 2\n100.000 kN/m\\U2",
           "K 1560 2043   70   70   90 2\n50.000 kN/m\\U2",
           "L 3450 2000 3800 2000 0 2", "K 3485 1979   70   70    0 2\n -12.000"}) {
    EXPECT_TRUE(page_has(p, record)) << record;
  }
}

struct Placement {
  const char* name;
  double thickness_below;
  int reaction_case;
  std::string dimension, text, front_extension, back_extension;
};

// The width "10.000 m" (8 bytes) centred at (900 - 140) unless said.
const Placement PLACEMENTS[] = {
    // No layer below: yl = y1 + 10 > y1; row 2100 + 140.
    {"NoLayerBelow", NO_LAYER_BELOW, 0, "Y  400 2240 1400 2240   35   17 2",
     "K  760 2219   70   70    0 2\n10.000 m", "L  400 2135  400 2275 0 2",
     "L 1400 2085 1400 2275 0 2"},
    // L 2.8: yl = 2000 + 280 = 2280 > 2275: the same row.
    {"RoomBelow", 2.8, 0, "Y  400 2240 1400 2240   35   17 2",
     "K  760 2219   70   70    0 2\n10.000 m", "L  400 2135  400 2275 0 2",
     "L 1400 2085 1400 2275 0 2"},
    // L 2.2: yl = 2220, room 120 ≥ trunc(1.6 × 70) = 112: row 2100 + 84.
    {"CloserRow", 2.2, 0, "Y  400 2184 1400 2184   35   17 2",
     "K  760 2177   70   70    0 2\n10.000 m", "L  400 2114  400 2198 0 2",
     "L 1400 2064 1400 2198 0 2"},
    // L 2.0: yl = 2200, room 100 < 112: halfway, row (2100 + 2200)/2 = 2150,
    // the text at (1400 - 280 - 70, 2150 - 14).
    {"Halfway", 2.0, 0, "Y  400 2150 1400 2150   35   17 2",
     "K 1050 2136   70   70    0 2\n10.000 m", "L  400 2114  400 2186 0 2",
     "L 1400 2064 1400 2186 0 2"},
    // Reversed: Pref = PB = 2050; L 1.5: yl = 2150, room 100: row 2100, the
    // text at (400 + 70, 2100 - 14).
    {"HalfwayReversed", 1.5, 3, "Y  400 2100 1400 2100   35   17 2",
     "K  470 2086   70   70    0 2\n10.000 m", "L  400 2114  400 2136 0 2",
     "L 1400 2064 1400 2136 0 2"},
};

class LayerWidthPlacement : public LayerFigure, public ::testing::WithParamInterface<Placement> {};

TEST_P(LayerWidthPlacement, ByTheRoomBelow) {
  const Placement& c = GetParam();
  const std::string p = figure(c.thickness_below, c.reaction_case);
  for (const std::string& record : {c.dimension, c.text, c.front_extension, c.back_extension})
    EXPECT_TRUE(page_has(p, record)) << record << "\n" << p;
}

INSTANTIATE_TEST_SUITE_P(GroundReaction, LayerWidthPlacement, ::testing::ValuesIn(PLACEMENTS),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Two-layer ground on its page ----------------------------------------------

// Sand over clay, DS1 2.5, DN1 3.0, θ 0 (t1 = tan 30° = 0.57735), b = B = 12,
// p1 = p2 = 200, spread 16 m with 150/150, layer 2 20 m with 120/120:
//   s = min(2840/20 = 142, 5100/5.5) = 142; ps = min(trunc(142 × 2.5 × 0.8)
//   = 284 / 200 = 1.42, trunc(142 × 3 × 0.8) = 340 / 150 = 2.27, trunc((4700
//   - 781) × 0.8) = 3135 / 120) = 1.42.
//   X1 = 405 + trunc(5.5 × 0.57735 × 142 = 450.9) = 855; Xb = 855 + 1704 =
//   2559. First layer at X2 = 405 + trunc(3 × 0.57735 × 142 = 245.9) = 650,
//   Y2 = 1800 + trunc(142 × 2.5 = 355) = 2155, Xr = 650 + 2272 = 2922, PA =
//   PB = 2155 + trunc(150 × 1.42 = 213) = 2368. Its room: yl = 2155 +
//   trunc(3 × 142 = 426) = 2581 > 2368 + 175: the row 2368 + 140 = 2508.
//   Second layer at (405, 1800 + trunc(5.5 × 142 = 781) = 2581), Xr = 405 +
//   2840 = 3245, spread lines up to (650, 2155) and (2922, 2155); level -10 -
//   5.5.
TEST_F(GroundReactionTest, TwoLayerGround) {
  g_ground_section_count = 1;
  set_ground(0, GROUND_SAND_OVER_CLAY, 2.5, 3.0);
  BearingResult& r = pair[0];
  r.p1 = r.p2 = 200.0;
  r.base_width = r.reaction_width = 12.0;
  r.resultant_distance = 6.0;
  r.reversed_distance = 6.0;
  r.reaction_case = 0;
  r.spread_width[0] = 16.0;
  r.spread_p1[0] = r.spread_p2[0] = 150.0;
  r.layer2_width[0] = 20.0;
  r.layer2_p1[0] = r.layer2_p2[0] = 120.0;
  ASSERT_EQ(write_ground_reaction_diagram(pair), 0);
  const std::string p = read_file("M_JZM0A0.PZK");
  for (const char* record : {
           "L  855 1800  855 2084 0 2", "L 2559 1800  855 1800 0 2",
           "L  650 2155  650 2368 0 2", "L  650 2155  855 1800 0 2", "L 2922 2155 2559 1800 0 2",
           "Y  650 2508 2922 2508   35   17 2",
           "L  405 2581  405 2751 0 2", "L  405 2581  650 2155 0 2", "L 3245 2581 2922 2155 0 2",
           "K 3485 2134   70   70    0 2\n -12.500", "K 3485 2560   70   70    0 2\n -15.500"}) {
    EXPECT_TRUE(page_has(p, record)) << record;
  }
}

}  // namespace
