#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "diagrams/ground_mark.h"
#include "diagrams/wall_back_face.h"
#include "tests/diagrams/section_drawing_test.h"

namespace {

using WallBackFaceTest = SectionDrawingTest;

TEST_F(WallBackFaceTest, TheLargestCrossingOfTheLevelWithABlockEdge) {
  const struct {
    double level;
    int result;
    double x;
  } cases[] = {
      {0.6, 0, 10.0},     // the wall's faces at 0 and 10
      {-11.5, 0, 11.0},   // the footing's ends at -1 and 11
      {3.0, 0, 10.0},     // the crest: the faces' ends count, the top edge lies along it
      // The base: the footing's end meets it at its own end (t = 1), so the
      // crossing is taken on the level line: -100 + (111 / 200) × 200 =
      // 11.000000000000014 in doubles.
      {-12.0, 0, 11.000000000000014},
      {3.5, 1, 0.0},      // above every edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    double x = -1.0;
    EXPECT_EQ(find_wall_back_x_at_level(c.level, &x), c.result);
    EXPECT_EQ(x, c.x);
  }
}

TEST_F(WallBackFaceTest, ARectangleIsFoundByItsClosingEdgeAndCaissonsRounded) {
  // A rectangle whose corners 10..13 run (6, 2) (0, 2) (0, 0) (6, 0): its
  // back face is the closing edge from corner 13 back to corner 10.
  g_blocks[0].kind = BLOCK_EMPTY;
  WallBlock& r = g_blocks[1];
  r.kind = BLOCK_RECTANGLE;
  const double cx[] = {6, 0, 0, 6}, cy[] = {2, 2, 0, 0};
  for (int k = 0; k < 4; ++k) {
    r.rectangle.corner_x[k] = cx[k];
    r.rectangle.corner_y[k] = cy[k];
  }
  g_check_points[0].related_blocks[1] = 1;
  double x = 0.0;
  EXPECT_EQ(find_wall_back_x_at_level(1.0, &x), 0);
  EXPECT_EQ(x, 6.0);
  // A caisson edge at the float 2.3f is read rounded to 2.3.
  WallBlock& c = g_blocks[2];
  c.kind = BLOCK_CAISSON;
  c.box.outline_count = 2;
  c.box.outline_x[0] = c.box.outline_x[1] = 12.3f;
  c.box.outline_y[0] = -1.0f;
  c.box.outline_y[1] = 3.0f;
  g_check_points[0].related_blocks[2] = 1;
  EXPECT_EQ(find_wall_back_x_at_level(1.0, &x), 0);
  EXPECT_EQ(x, 12.3);
}

using GroundMarkTest = SectionDrawingTest;

TEST_F(GroundMarkTest, AFlatGroundMarkIsAQuarterTurnOfItsStrokes) {
  // β 0: a stroke point (px + dx, py + dy) lands at (px + dy, py - dx).
  // Hatches g, k: (100g + 20k, 0) → (100g + 20k - 20, 50); slanted strokes
  // with t = atan 0.4, L = 60 sin t = 22.28: (trunc(100g + 40 - 10k sin t),
  // trunc(10k cos t)) → (trunc(100g + 100 - (10k + L) sin t), trunc((10k + L)
  // cos t)), sin t = 0.3714, cos t = 0.9285.
  const int px = 1000, py = 1713;
  std::vector<std::string> expected;
  auto stroke = [&](int x1, int y1, int x2, int y2) {
    char line[64];
    std::snprintf(line, sizeof line, "L %4d %4d %4d %4d 0 2", px + y1, py - x1, px + y2, py - x2);
    expected.push_back(line);
  };
  for (int g = 0; g < 3; ++g)
    for (int k = 0; k < 3; ++k) stroke(100 * g + 20 * k, 0, 100 * g + 20 * k - 20, 50);
  // k 0: (40, 0) → (100 - 8.27 = 91.72, 20.69); k 1: (40 - 3.71 = 36.28,
  // 9.28) → (100 - 11.99 = 88.0, 30.0); k 2: (32.57, 18.56) → (84.29, 39.26).
  const int slanted[3][4] = {{40, 0, 91, 20}, {36, 9, 88, 29}, {32, 18, 84, 39}};
  for (int g = 0; g < 2; ++g)
    for (const auto& s : slanted) stroke(100 * g + s[0], s[1], 100 * g + s[2], s[3]);
  const std::vector<std::string> lines =
      records([&](DrawingPage* page) { write_ground_mark(page, px, py, 0.0); });
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lines[0], "L 1000 1713 1050 1733 0 2");
  EXPECT_EQ(lines.size(), 15u);
}

TEST_F(GroundMarkTest, AnInclinedMarkIsTruncatedAfterEachTurn) {
  // β 10° at (804, 1708): the first hatch's far end (-20, 50) turns by 10°
  // to (-20 cos + 50 sin, 50 cos + 20 sin) = (-11.01, 52.71), truncated to
  // (792, 1760) (relative -12, 52), then a quarter turn to (804 + 52,
  // 1708 + 12) = (856, 1720); untruncated it would be 1719.01.
  const std::vector<std::string> lines = records([](DrawingPage* page) {
    write_ground_mark(page, 804, 1708, 10.0 * 3.141592653589793 / 180.0);
  });
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "L  804 1708  856 1720 0 2");
}

}  // namespace
