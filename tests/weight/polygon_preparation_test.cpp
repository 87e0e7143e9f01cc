#include <gtest/gtest.h>

#include <vector>

#include "model/design_model.h"
#include "tests/weight/weight_step_test.h"
#include "weight/polygon_block.h"

namespace {

class PolygonPreparationTest : public WeightStepTest {
 protected:
  // The trapezoid (0,0), (0,3), (2,3), (3,0) at origin (5.0 + shift, −0.4):
  // absolute (5,−0.4), (5,2.6), (7,2.6), (8,−0.4); area 7.5 m².
  static void set_trapezoid(double gamma, double gamma_saturated, double shift = 0.0) {
    set_polygon_block(0, 0, "笠コンクリート", {{0, 0}, {0, 3}, {2, 3}, {3, 0}}, 5.0 + shift, -0.4,
                      gamma, 12.5, gamma_saturated);
  }
};

struct ExpectedPiece {
  int shape;
  int part;
  double centroid_x;
  double centroid_y;
  double area;  // base × height (× ½ for a triangle)
};

void expect_pieces(const std::vector<PolygonPiece>& pieces,
                   const std::vector<ExpectedPiece>& expected) {
  ASSERT_EQ(pieces.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const DivisionPiece& piece = pieces[i].piece;
    EXPECT_EQ(piece.shape, expected[i].shape);
    EXPECT_EQ(pieces[i].part, expected[i].part);
    EXPECT_NEAR(piece.centroid_x, expected[i].centroid_x, 1e-6);
    EXPECT_NEAR(piece.centroid_y, expected[i].centroid_y, 1e-6);
    const double factor = piece.shape == PIECE_TRIANGLE ? 0.5 : 1.0;
    EXPECT_NEAR(piece.base * piece.height * factor, expected[i].area, 1e-6);
  }
}

// x of the sloping edge at level 0.6: 7 + 2/3.
constexpr double CUT_X = 7.0 + 2.0 / 3.0;

TEST_F(PolygonPreparationTest, OneUnitWeightDividesTheWholeOutlineWhateverTheLevel) {
  // γ = γsat: the rectangle x 5..7, y −0.4..2.6 (centroid (6, 1.1), 6 m²),
  // then the triangle (7,2.6), (7,−0.4), (8,−0.4) (centroid (7.3333, 0.6),
  // 1.5 m²), all of part 0 although R.W.L. 0.6 crosses the block.
  set_trapezoid(22.6, 22.6);
  g_rwl = 0.6;
  expect_pieces(divide_polygon_for_weight(0),
                {{PIECE_RECTANGLE, PART_ABOVE, 6.0, 1.1, 6.0},
                 {PIECE_TRIANGLE, PART_ABOVE, 22.0 / 3.0, 0.6, 1.5}});
}

TEST_F(PolygonPreparationTest, TwoUnitWeightsDivideThePartAboveThenThePartBelow) {
  // Above R.W.L. 0.6: rectangle x 5..7, y 0.6..2.6 (centroid (6, 1.6), 4 m²)
  // and triangle (7,2.6), (7,0.6), (7.6667,0.6) (centroid (7.2222, 1.2667),
  // ½ × 2/3 × 2 = 0.6667 m²). Below: rectangle x 5..7.6667, y −0.4..0.6
  // (centroid (6.3333, 0.1), 2.6667 m²) and triangle (7.6667,0.6),
  // (7.6667,−0.4), (8,−0.4) (centroid (7.7778, −0.0667), ½ × 1/3 × 1 =
  // 0.1667 m²).
  set_trapezoid(18.0, 20.0);
  g_rwl = 0.6;
  const std::vector<ExpectedPiece> below = {
      {PIECE_RECTANGLE, PART_BELOW, (5.0 + CUT_X) / 2.0, 0.1, CUT_X - 5.0},
      {PIECE_TRIANGLE, PART_BELOW, (2.0 * CUT_X + 8.0) / 3.0, (0.6 - 0.4 - 0.4) / 3.0,
       0.5 * (8.0 - CUT_X)}};
  std::vector<ExpectedPiece> weight = {
      {PIECE_RECTANGLE, PART_ABOVE, 6.0, 1.6, 4.0},
      {PIECE_TRIANGLE, PART_ABOVE, (14.0 + CUT_X) / 3.0, (2.6 + 0.6 + 0.6) / 3.0,
       0.5 * (CUT_X - 7.0) * 2.0}};
  weight.insert(weight.end(), below.begin(), below.end());
  expect_pieces(divide_polygon_for_weight(0), weight);

  // The buoyancy takes the part below, whatever the unit weights.
  expect_pieces(divide_polygon_for_buoyancy(0), below);
  set_trapezoid(22.6, 22.6);
  expect_pieces(divide_polygon_for_buoyancy(0), below);
}

TEST_F(PolygonPreparationTest, ABlockOnOneSideOfTheLevelHasOnePart) {
  set_trapezoid(18.0, 20.0);
  const std::vector<ExpectedPiece> whole = {{PIECE_RECTANGLE, PART_ABOVE, 6.0, 1.1, 6.0},
                                            {PIECE_TRIANGLE, PART_ABOVE, 22.0 / 3.0, 0.6, 1.5}};
  // Wholly above: every piece of part 0, no buoyancy piece.
  g_rwl = -1.0;
  expect_pieces(divide_polygon_for_weight(0), whole);
  EXPECT_TRUE(divide_polygon_for_buoyancy(0).empty());
  // On the bottom edge: the part below has no area, hence no piece.
  g_rwl = -0.4;
  expect_pieces(divide_polygon_for_weight(0), whole);
  EXPECT_TRUE(divide_polygon_for_buoyancy(0).empty());

  // Wholly below, or R.W.L. through the top vertices: every piece of part 1,
  // and the buoyancy pieces are those of the whole block.
  std::vector<ExpectedPiece> submerged = whole;
  for (ExpectedPiece& piece : submerged) piece.part = PART_BELOW;
  for (double rwl : {3.0, 2.6}) {
    SCOPED_TRACE(rwl);
    g_rwl = rwl;
    expect_pieces(divide_polygon_for_weight(0), submerged);
    expect_pieces(divide_polygon_for_buoyancy(0), submerged);
  }
}

TEST_F(PolygonPreparationTest, ABlockBeyondAHundredMetresIsCutAsWell) {
  set_trapezoid(18.0, 20.0, 150.0);
  g_rwl = 0.6;
  expect_pieces(divide_polygon_for_buoyancy(0),
                {{PIECE_RECTANGLE, PART_BELOW, 150.0 + (5.0 + CUT_X) / 2.0, 0.1, CUT_X - 5.0},
                 {PIECE_TRIANGLE, PART_BELOW, 150.0 + (2.0 * CUT_X + 8.0) / 3.0,
                  (0.6 - 0.4 - 0.4) / 3.0, 0.5 * (8.0 - CUT_X)}});
}

}  // namespace
