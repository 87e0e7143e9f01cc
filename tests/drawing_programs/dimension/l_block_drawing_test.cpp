#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing_programs/dimension/dimension_chain.h"
#include "drawing_programs/dimension/dimension_drawing.h"
#include "drawing_programs/dimension/l_block_drawing.h"
#include "drawing_programs/dimension/l_block_views.h"
#include "tests/drawing_programs/dimension/dimension_page_test.h"
#include "tests/drawing_programs/dimension/l_blocks.h"
#include "tests/support/file_text.h"

namespace {

using LBlockTest = DimensionPageTest;
using Texts = std::vector<std::string>;

// A block of codes other than 3: H 5, ts 0.6, hr 1, B 6, tw 0.4, bv 0.5, L
// 10, tb 0.4, h 0.2, footing f, tf, hf, the spacings given.
LBlockShape plain(int code, std::initializer_list<double> spacing, double f = 0, double tf = 0,
                  double hf = 0) {
  return {code, 5, 0.6, 1, tf, 6, 0.4, 0.5, f, 10, 0.4, 0.2, hf, spacing};
}

void lay_out(int slot) {
  if (g_blocks[slot].shape_code == L_BLOCK_INCLINED_FRONT_WALL)
    build_inclined_l_block_view_outlines(slot);
  else
    build_l_block_view_outlines(slot);
  measure_l_block_views(slot);
  layout_l_block_views(slot);
}

int line_count(const std::string& records) {
  return static_cast<int>(std::count(records.begin(), records.end(), '\n'));
}

TEST_F(LBlockTest, PointCountsByCodeAndButtresses) {
  const std::initializer_list<double> spacings[] = {{}, {2}, {2, 2}, {2, 2, 2}};
  for (int code : {1, 2, 4, 3}) {
    for (int n = 0; n <= 3; ++n) {
      SCOPED_TRACE(testing::Message() << "code " << code << ", n " << n);
      if (code == 3) {
        set_inclined_l_block(0, spacings[n], false);
        build_inclined_l_block_view_outlines(0);
      } else {
        set_l_block(0, plain(code, spacings[n], 1, 0.5, 0.3), "L");
        build_l_block_view_outlines(0);
      }
      EXPECT_EQ(g_section_points.count, code == 3 ? 17 : 14);
      EXPECT_EQ(g_side_points.count, code == 3 ? 8 * n + 10 : 8 * n + 8);
      EXPECT_EQ(g_plan_points.count, code == 3 ? 8 * n + 8 : 8 * n + 10 + (code == 1 ? 2 : 0));
      free_view_points();
    }
  }
}

// Code 2, one buttress, a0 2.5: xa = 0 + 2.5 - 0.2 = 2.3, the faces at 2.5
// and 2.9, the haunch foot at 3.1; then the haunch edges' tops (2.3, 5),
// (3.1, 5) and the haunch along the front wall at ts + h = 0.8.
TEST_F(LBlockTest, SidePointsOfOneButtress) {
  set_l_block(0, {2, 5, 0.6, 1, 0, 6, 0.4, 0.5, 0, 10, 0.4, 0.2, 0, {2.5}}, "L");
  build_l_block_view_outlines(0);
  const double expected[16][2] = {{0, 0},     {0, 5},     {10, 5},   {10, 0},   {0, 0.6},  {2.3, 0.6},
                                  {2.5, 0.8}, {2.5, 5},   {2.9, 5},  {2.9, 0.8}, {3.1, 0.6}, {10, 0.6},
                                  {2.3, 5},   {3.1, 5},   {0, 0.8},  {10, 0.8}};
  ASSERT_EQ(g_side_points.count, 16);
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(g_side_points.x[k], expected[k][0]);
    EXPECT_DOUBLE_EQ(g_side_points.y[k], expected[k][1]);
  }
}

// Section 6 × 5, side and plan 10 long: s = min(2700 / 16, 3800 / 15) =
// 168.75; section (6·50 + 100, trunc(843.75) + 300 + 1000) = (400, 2143);
// side x 400 + trunc(1012.5) + 300 + 200 = 1912; plan y 2143 + 300 +
// trunc(1687.5) + 300 = 4430.
TEST_F(LBlockTest, LayoutOfTheThreeViews) {
  set_l_block(0, plain(2, {2.5}), "L");
  lay_out(0);
  EXPECT_EQ(g_drawing_scale, 168.75);
  EXPECT_EQ(g_section_view.origin_x, 400);
  EXPECT_EQ(g_section_view.origin_y, 2143);
  EXPECT_EQ(g_side_view.origin_x, 1912);
  EXPECT_EQ(g_side_view.origin_y, 2143);
  EXPECT_EQ(g_plan_view.origin_x, 400);
  EXPECT_EQ(g_plan_view.origin_y, 4430);
}

// One buttress: section 10 + 5 lines, side 4 + 7 + 2 + 2, plan 4 + 1 + 7 + 2
// + 2 (code 1 one more, the footing-haunch toe).
TEST_F(LBlockTest, OutlineLineCounts) {
  for (int code : {2, 1}) {
    SCOPED_TRACE(code);
    set_l_block(0, plain(code, {2.5}, 1, 0.5, 0.3), "L");
    lay_out(0);
    const std::string records = records_of([](DrawingPage* page) { draw_l_block_outlines(0, page); });
    EXPECT_EQ(line_count(records), 15 + 15 + 16 + (code == 1 ? 1 : 0));
    free_view_points();
  }
}

// Code 1 with hf 0.5 > f 0.2: the toe of the footing haunch lies at x =
// -0.3, mapped with the side view's x_min (0): origin_x - trunc(0.3 s), left
// of the plan's origin; the section's x_min is -0.3 as well.
TEST_F(LBlockTest, FootingHaunchLeftOfThePlanOrigin) {
  set_l_block(0, plain(1, {2.5}, 0.2, 0.5, 0.5), "L");
  lay_out(0);
  EXPECT_DOUBLE_EQ(g_section_view.x_min, -0.3);
  EXPECT_DOUBLE_EQ(g_plan_view.x_min, -0.3);
  const std::string records = records_of([](DrawingPage* page) { draw_l_block_outlines(0, page); });
  const std::string last = records.substr(records.rfind("L ", records.size() - 2));
  const int x = g_plan_view.origin_x - static_cast<int>(0.3 * g_drawing_scale);
  char expected[64];
  std::snprintf(expected, sizeof expected, "L %4d %4d %4d %4d 0 2\n", x, g_plan_view.origin_y - static_cast<int>(10 * g_drawing_scale), x,
                g_plan_view.origin_y);
  EXPECT_LT(x, g_plan_view.origin_x);
  EXPECT_EQ(last, expected);
}

std::string arrow_chain(bool vertical, int x, int y, std::vector<double> lengths) {
  return records_of([&](DrawingPage* page) {
    (vertical ? write_vertical_arrow_dimension_chain : write_horizontal_arrow_dimension_chain)(
        x, y, static_cast<int>(lengths.size()), lengths.data(), ONE_SIDE, page);
  });
}

// One entry 1.5 at (1000, 2000): "1.500" is 5 characters, w = 125. At s =
// 60 the segment is 90 units: no arrowheads; r1 = 90 + 200 > 150: the label
// runs on from 1000. At s = 70, 105 units: four arrowhead lines from a =
// 1105 - 105 = 1000 and e = 1105, 35 long, 10 to either side.
TEST_F(LBlockTest, ArrowChainsDrawHeadsOnLongSegments) {
  g_drawing_scale = 60.0;
  EXPECT_EQ(arrow_chain(false, 1000, 2000, {1.5}), "K 1000 1980   50   50    0 2\n1.500\n");
  g_drawing_scale = 70.0;
  EXPECT_EQ(arrow_chain(false, 1000, 2000, {1.5}),
            "L 1000 2000 1035 1990 0 2\n"
            "L 1000 2000 1035 2010 0 2\n"
            "L 1105 2000 1070 1990 0 2\n"
            "L 1105 2000 1070 2010 0 2\n"
            "K 1000 1980   50   50    0 2\n1.500\n");
  // Upward from (3000, 2000): e = 1895, a = 1895 + 105 = 2000.
  EXPECT_EQ(arrow_chain(true, 3000, 2000, {1.5}),
            "L 3000 2000 2990 1965 0 2\n"
            "L 3000 2000 3010 1965 0 2\n"
            "L 3000 1895 2990 1930 0 2\n"
            "L 3000 1895 3010 1930 0 2\n"
            "K 2980 2000   50   50   90 2\n1.500\n");
  // Ticks: 0.3t = 15 on a horizontal chain, 0.2t = 10 on a vertical one.
  g_drawing_scale = 20.0;
  EXPECT_EQ(arrow_chain(false, 1000, 2000, {1.0, 1.0}).substr(0, 26), "L 1020 1985 1020 2015 0 2\n");
  EXPECT_EQ(arrow_chain(true, 3000, 2000, {1.0, 1.0}).substr(0, 26), "L 2990 1980 3010 1980 0 2\n");
}

// The square thickness, section origin (400, 2481), minima 0, s = 337.5, H
// 3.5, hr 1, bv 0.5, tw 0.4, h 0.2: θ = atan2(0.5, 2.5) = 11.31°, cos 0.98058,
// sin 0.19612. M = (0.25, 2.25) → (400 + trunc(84.4), 2481 - trunc(759.4)) =
// (484, 1722); E = M + 0.4 (cos, -sin) = (0.64223, 2.17155) → (616, 1749);
// "0.40" (w 100) at trunc(550 + 1.96 - 49.03) = 502, trunc(1735.5 - 9.81 -
// 9.81) = 1715, angle 360 - 11 = 349; F = E + 0.2 (cos, -sin) = (0.83835,
// 2.13233) → (682, 1762); the arrow from (682 + trunc(0.98058·145), 1762 +
// trunc(0.19612·145)) = (824, 1790); "0.20" at trunc(39.22 + 683.96) = 723,
// trunc(7.84 + 1752.19) = 1760.
TEST_F(LBlockTest, SquareThicknessOfTheInclinedFrontWall) {
  set_inclined_l_block(0, {}, false);
  lay_out(0);
  g_section_view.origin_x = 400;
  g_section_view.origin_y = 2481;
  g_drawing_scale = 337.5;
  const std::string records =
      records_of([](DrawingPage* page) { draw_inclined_l_block_dimensions(0, page); });
  EXPECT_NE(records.find("Y  484 1722  616 1749 35 20 2\n"
                         "K  502 1715   50   50  349 2\n0.40\n"
                         "L  616 1749  682 1762 0 1\n"
                         "Y  824 1790  682 1762 35 20 1\n"
                         "K  723 1760   50   50  349 2\n0.20\n"),
            std::string::npos)
      << records;
  // A vertical face (bv = 0): θ = 0, the values at the angle 360.
  g_blocks[0].l_block.dimensions[6] = 0;
  const std::string upright =
      records_of([](DrawingPage* page) { draw_inclined_l_block_dimensions(0, page); });
  EXPECT_NE(upright.find("   50   50  360 2\n0.40\n"), std::string::npos);
}

// One buttress with a stored a0 of 3.0: the side view puts its face at a0
// (xa + h = 3.0), the chains take (10 - 0.4)·0.5 = 4.8: D1 4.8 - 0.2 = 4.6,
// 0.2, 0.4, 0.2, 4.6; D2 4.8, 0.4, 4.8.
TEST_F(LBlockTest, OneButtressChainsCentreIt) {
  set_l_block(0, plain(2, {3.0}), "L");
  lay_out(0);
  EXPECT_DOUBLE_EQ(g_side_points.x[6], 3.0);
  const std::vector<Texts> views =
      texts_by_view(records_of([](DrawingPage* page) { draw_l_block_dimensions(0, page); }));
  ASSERT_EQ(views.size(), 4u);
  const Texts side(views[2].begin(), views[2].begin() + 8);
  EXPECT_EQ(side, (Texts{"4.600", "0.200", "0.400", "0.200", "4.600", "4.800", "0.400", "4.800"}));
}

// Code 4: S1's zero pair and S3's zero f have no label, no S5 (tf, hf) and
// no P1; P2 (B + f = 6) in the inner row. Section: S1 0.4, 0.2, 6 - 0.4 -
// 0.2 = 5.4; S2 0.4, 0.2, 0.5 - 0.2 = 0.3, 6 - 0.4 - 0.5 = 5.1; S3 0.4, 5.6;
// S4 0.6, 0.2, 1 - 0.2 = 0.8, 5 - 0.6 - 1 = 3.4. Plan: 6, then L 10.
TEST_F(LBlockTest, NoFootingChains) {
  set_l_block(0, plain(4, {2.5, 2.5}), "L");
  lay_out(0);
  const std::string records = records_of([](DrawingPage* page) { draw_l_block_dimensions(0, page); });
  const std::vector<Texts> views = texts_by_view(records);
  ASSERT_EQ(views.size(), 4u);
  EXPECT_EQ(views[1], (Texts{"0.400", "0.200", "5.400", "0.400", "0.200", "0.300", "5.100", "0.400",
                             "5.600", "0.600", "0.200", "0.800", "3.400"}));
  EXPECT_EQ(views[3], (Texts{"6.000", "10.000"}));
  // P2 at y0 + 2t = 4430 + 100... with its extension lines from y0 + 85 to
  // y0 + 114 (trunc(2.3 · 50) = 114).
  char inner[64];
  std::snprintf(inner, sizeof inner, "L %4d %4d %4d %4d 0 2\n", g_plan_view.origin_x,
                g_plan_view.origin_y + 85, g_plan_view.origin_x, g_plan_view.origin_y + 114);
  EXPECT_NE(records.find(inner), std::string::npos);
}

// Code 3: S2 bv 0.5, x3 - x2 0.4, x4 - x3 0.2, then x5 - x4 0.9 (4 entries)
// or, with the corner cut, x15 - x4 0.7, x5 - x15 0.2 (5); S3 ts 0.5, h 0.2,
// then y5 - y6 2.8 (3) or y16 - y6 2.6, y5 - y16 0.2 (4); S4 hr 1, H - hr 2.5.
TEST_F(LBlockTest, InclinedSectionChainsWithAndWithoutTheCutCorner) {
  for (bool cut : {false, true}) {
    SCOPED_TRACE(cut);
    set_inclined_l_block(0, {2.0}, cut);
    lay_out(0);
    const std::vector<Texts> views = texts_by_view(
        records_of([](DrawingPage* page) { draw_inclined_l_block_dimensions(0, page); }));
    ASSERT_EQ(views.size(), 4u);
    const Texts expected =
        cut ? Texts{"3.000", "0.500", "0.400", "0.200", "0.700", "0.200", "0.500", "0.200", "2.600",
                    "0.200", "1.000", "2.500", "0.40", "0.20"}
            : Texts{"3.000", "0.500", "0.400", "0.200", "0.900", "0.500", "0.200", "2.800", "1.000",
                    "2.500", "0.40", "0.20"};
    EXPECT_EQ(views[1], expected);
    free_view_points();
  }
}

// An inclined front wall without buttresses: the side view is its rectangle,
// the slab top, the level of the wall's back face and the haunch top; D1 and
// D2 hold L alone. Plan: rectangle, the face's top edge, Q6-Q7.
TEST_F(LBlockTest, InclinedFrontWallWithoutButtresses) {
  set_inclined_l_block(0, {}, false);
  lay_out(0);
  const std::string outlines =
      records_of([](DrawingPage* page) { draw_inclined_l_block_outlines(0, page); });
  EXPECT_EQ(line_count(outlines), 15 + 7 + 6);
  const std::vector<Texts> views = texts_by_view(
      records_of([](DrawingPage* page) { draw_inclined_l_block_dimensions(0, page); }));
  ASSERT_EQ(views.size(), 4u);
  // D1 10, D2 10, D3 10, D4 ts 0.5, h 0.2, y5 - y6 2.8, y3 - y5 0, y2 - y3 0,
  // D5 3.5.
  EXPECT_EQ(views[2], (Texts{"10.000", "10.000", "10.000", "0.500", "0.200", "2.800", "3.500"}));
}

// Blocks of codes 1, 2, 3 and 4 through the page driver: four complete
// pages, each with its three view titles.
TEST_F(LBlockTest, PagesOfEveryCode) {
  set_l_block(0, plain(1, {2.5, 3.0}, 0.5, 0.5, 0.2), "L1");
  set_l_block(1, plain(2, {2.5}, 0.5, 0.5, 0.2), "L2");
  set_inclined_l_block(2, {2.0, 3.0, 1.5}, true);
  set_l_block(3, plain(4, {1.0, 2.0, 2.0}), "L4");
  EXPECT_EQ(write_dimension_drawings(), 0);
  for (const char* page : {"M_KZM00.PZK", "M_KZM01.PZK", "M_KZM02.PZK", "M_KZM03.PZK"}) {
    SCOPED_TRACE(page);
    const std::vector<Texts> views = texts_by_view(read_file(page));
    ASSERT_EQ(views.size(), 4u);
    EXPECT_FALSE(views[1].empty());
    EXPECT_FALSE(views[2].empty());
    EXPECT_FALSE(views[3].empty());
  }
}

}  // namespace
