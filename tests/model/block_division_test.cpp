#include "model/block_division.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/support/scratch_directory.h"

namespace {

constexpr double TOLERANCE = 1e-9;

// Every test runs in a scratch directory: a division that ends the process
// writes "mode.flg" there.
class BlockDivisionTest : public ScratchDirectoryTest {};

struct Outline {
  std::vector<double> x;
  std::vector<double> y;
};

Outline outline_of(std::initializer_list<std::pair<double, double>> points) {
  Outline o;
  for (const auto& [x, y] : points) {
    o.x.push_back(x);
    o.y.push_back(y);
  }
  return o;
}

std::unique_ptr<BlockDivision> divide(const Outline& o) {
  auto division = std::make_unique<BlockDivision>();
  EXPECT_EQ(divide_block_section(o.x.data(), o.y.data(),
                                 static_cast<int>(o.x.size()), division.get()),
            0);
  return division;
}

struct ExpectedPiece {
  int shape;
  double centroid_x, centroid_y, base, height;
};

void expect_pieces(const BlockDivision& d, const std::vector<ExpectedPiece>& expected) {
  ASSERT_EQ(d.piece_count, static_cast<int>(expected.size()));
  for (int i = 0; i < d.piece_count; ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    EXPECT_EQ(d.pieces[i].shape, expected[i].shape);
    EXPECT_NEAR(d.pieces[i].centroid_x, expected[i].centroid_x, TOLERANCE);
    EXPECT_NEAR(d.pieces[i].centroid_y, expected[i].centroid_y, TOLERANCE);
    EXPECT_NEAR(d.pieces[i].base, expected[i].base, TOLERANCE);
    EXPECT_NEAR(d.pieces[i].height, expected[i].height, TOLERANCE);
  }
}

constexpr int T = PIECE_TRIANGLE;
constexpr int R = PIECE_RECTANGLE;

struct DivisionCase {
  const char* name;
  Outline outline;
  std::vector<ExpectedPiece> pieces;  // in the order returned
  int line_count;
};

// Every expected piece below is worked out by hand from the cut rules (the
// comments give the cut and the corners P1 lower-left, P2 lower-right,
// P3 upper-left, P4 upper-right of each piece cut off).
const std::vector<DivisionCase>& division_cases() {
  static const std::vector<DivisionCase> cases = {
      // One cut from the left side: band 0..10, lines top, right, bottom.
      {"rectangle", outline_of({{0, 0}, {0, 10}, {10, 10}, {10, 0}}),
       {{R, 5, 5, 10, 10}}, 3},
      // Left side 0..3, right side collapsed to (4,0): triangle with centroid
      // ((0+0+4)/3, (3+0+0)/3); the apex (4,0) is level with P1, so base 4 and
      // height 3 (exchanged). No line.
      {"right triangle, right side collapsed",
       outline_of({{0, 0}, {0, 3}, {4, 0}}), {{T, 4.0 / 3.0, 1, 4, 3}}, 0},
      // Apex (0,5) on the left, right side 0..8 at x = 6: centroid
      // ((0+6+6)/3, (5+8+0)/3), base 8, height 6; line along the right side.
      {"left side collapsed", outline_of({{0, 5}, {6, 8}, {6, 0}}),
       {{T, 4, 13.0 / 3.0, 8, 6}}, 1},
      // Apex (0,0) level with P2 (6,0): base and height exchanged, 6 and 8.
      {"left side collapsed, right triangle", outline_of({{0, 0}, {6, 8}, {6, 0}}),
       {{T, 4, 8.0 / 3.0, 6, 8}}, 1},
      // P1 (0,0), P2 (6,1), P3 (0,4), P4 (6,4): band 1..4 (3 lines), then the
      // triangle below it: x (2*0+6)/3, y (1+0+1)/3, base 6, height 1.
      {"trapezoid", outline_of({{0, 0}, {0, 4}, {6, 4}, {6, 1}}),
       {{R, 3, 2.5, 6, 3}, {T, 2, 2.0 / 3.0, 6, 1}}, 3},
      {"trapezoid with a repeated vertex",
       outline_of({{0, 0}, {0, 0}, {0, 4}, {6, 4}, {6, 4}, {6, 1}}),
       {{R, 3, 2.5, 6, 3}, {T, 2, 2.0 / 3.0, 6, 1}}, 3},
      // (3,4) in the middle of the top, (3,0.5) in the middle of the slope.
      {"trapezoid with vertices inside straight edges",
       outline_of({{0, 0}, {0, 4}, {3, 4}, {6, 4}, {6, 1}, {3, 0.5}}),
       {{R, 3, 2.5, 6, 3}, {T, 2, 2.0 / 3.0, 6, 1}}, 3},
      // P1 (0,6) above P4 (4,4): split along P1-P4 into (P3,P1,P4) with
      // centroid ((0+0+4)/3, (10+6+4)/3) and (P1,P4,P2) with
      // ((0+4+4)/3, (6+4+0)/3), bases 4 and 4, heights 4. Lines P1-P4, P4-P2.
      {"diagonal split, falling to the right",
       outline_of({{0, 6}, {0, 10}, {4, 4}, {4, 0}}),
       {{T, 4.0 / 3.0, 20.0 / 3.0, 4, 4}, {T, 8.0 / 3.0, 10.0 / 3.0, 4, 4}}, 2},
      // P2 (4,6) above P3 (0,4): (P3,P4,P2) with ((0+4+4)/3, (4+10+6)/3),
      // then (P1,P3,P2) with ((0+0+4)/3, (0+4+6)/3). Lines P3-P2, P4-P2.
      {"diagonal split, rising to the right",
       outline_of({{0, 0}, {0, 4}, {4, 10}, {4, 6}}),
       {{T, 8.0 / 3.0, 20.0 / 3.0, 4, 4}, {T, 4.0 / 3.0, 10.0 / 3.0, 4, 4}}, 2},
      // P1 (0,2), P2 (3,0), P3 (0,6), P4 (3,9): upper triangle above 6 with
      // its vertical side on the right, x (0+2*3)/3, y (9+6+6)/3, base 3,
      // height 3, line (3,9)-(3,6); band 2..6 (3 lines); lower triangle with
      // its vertical side on the right, x (2*3+0)/3, y (0+2+2)/3, base 3,
      // height 2, line (3,2)-(3,0). Five lines.
      {"band with triangles on the right",
       outline_of({{0, 2}, {0, 6}, {3, 9}, {3, 0}}),
       {{T, 2, 7, 3, 3}, {R, 1.5, 4, 3, 4}, {T, 2, 4.0 / 3.0, 3, 2}}, 5},
      // Mirrored slopes: P1 (0,0), P2 (3,2), P3 (0,9), P4 (3,6): the
      // triangles have their vertical sides on the left, x (2*0+3)/3; no line
      // of their own.
      {"band with triangles on the left",
       outline_of({{0, 0}, {0, 9}, {3, 6}, {3, 2}}),
       {{T, 1, 7, 3, 3}, {R, 1.5, 4, 3, 4}, {T, 1, 4.0 / 3.0, 3, 2}}, 3},
      // First cut at the left side, at x = 2 (the nearer neighbour (2,6)); the
      // bottom edge from (6,3) to (0,0) is cut there: 3 - (3-0)*(6-2)/(6-0) = 1,
      // so (0,0) moves to (2,1). Piece P1 (0,0), P2 (2,1), P3 (0,4), P4 (2,6):
      // upper triangle x (0+2*2)/3, y (6+4+4)/3, base 2, height 2; band 1..4;
      // lower triangle x (2*0+2)/3, y (1+0+1)/3, base 2, height 1.
      // Second cut P1 (2,1), P2 (6,3), P3 (2,6), P4 (6,6): band 3..6, then the
      // triangle x (2*2+6)/3, y (3+1+3)/3, base 4, height 2. Lines 4 + 3.
      {"cut that moves a vertex to the cut line",
       outline_of({{0, 0}, {0, 4}, {2, 6}, {6, 6}, {6, 3}}),
       {{T, 4.0 / 3.0, 14.0 / 3.0, 2, 2},
        {R, 1, 2.5, 2, 3},
        {T, 2.0 / 3.0, 2.0 / 3.0, 2, 1},
        {R, 4, 4.5, 4, 3},
        {T, 10.0 / 3.0, 7.0 / 3.0, 4, 2}},
       7},
      // The mirror image, listed from its right side: the first cut takes the
      // right end at x = 4 (nearer neighbour (4,6)); the edge from (6,0) to
      // (0,3) is cut there: 3 - (3-0)*(0-4)/(0-6) = 1. Piece P1 (4,1),
      // P2 (6,0), P3 (4,6), P4 (6,4), key 4: upper triangle x (2*4+6)/3,
      // y (4+6+4)/3; band 1..4; lower triangle x (2*6+4)/3, y (0+1+1)/3 with
      // line (6,1)-(6,0). Second cut (right end at x = 4, key 0): P1 (0,3),
      // P2 (4,1), P3 (0,6), P4 (4,6): band 3..6, triangle x (2*4+0)/3,
      // y (1+3+3)/3 with line (4,3)-(4,1). Sorted by key, then top to bottom.
      {"right end cut first, pieces sorted by left side",
       outline_of({{6, 4}, {6, 0}, {0, 3}, {0, 6}, {4, 6}}),
       {{R, 2, 4.5, 4, 3},
        {T, 8.0 / 3.0, 7.0 / 3.0, 4, 2},
        {T, 14.0 / 3.0, 14.0 / 3.0, 2, 2},
        {R, 5, 2.5, 2, 3},
        {T, 16.0 / 3.0, 2.0 / 3.0, 2, 1}},
       8},
      // The left cut would hide the inner corner (3,3): it lies on the cut
      // line and its successor (8,3) goes on to the right. The right end is
      // cut at x = 3 first (key 3): the band x 3..8, y 0..3, centroid
      // ((3+8)/2, (0+3)/2), base 5, height 3. Then the rest (key 0): the band
      // x 0..3, y 0..10, centroid (3/2, 10/2), base 3, height 10. Three lines
      // each (top, right side, bottom).
      {"L-shape", outline_of({{0, 0}, {0, 10}, {3, 10}, {3, 3}, {8, 3}, {8, 0}}),
       {{R, 1.5, 5, 3, 10}, {R, 5.5, 1.5, 5, 3}}, 6},
      // Both prongs of a C are cut from the right (key 3), top prong first:
      // x 3..9 by y 6..9, centroid ((3+9)/2, (6+9)/2), then x 3..9 by y 0..3,
      // centroid (6, 1.5), each base 6 and height 3; then the back x 0..3 by
      // y 0..9 (key 0), centroid (1.5, 4.5), base 3, height 9. Three lines
      // each. Sorting brings the back first and keeps the prongs top to
      // bottom.
      {"C-shape",
       outline_of({{0, 0}, {0, 9}, {9, 9}, {9, 6}, {3, 6}, {3, 3}, {9, 3}, {9, 0}}),
       {{R, 1.5, 4.5, 3, 9}, {R, 6, 7.5, 6, 3}, {R, 6, 1.5, 6, 3}}, 9},
      // (-0.0000005, 5) is 0.0005 mm off the left side: within 0.001 mm it
      // belongs to the vertical run, so the left side is one side.
      {"vertical run within 0.001 mm",
       outline_of({{0, 0}, {-0.0000005, 5}, {0, 10}, {10, 10}, {10, 0}}),
       {{R, 5, 5, 10, 10}}, 3},
      // The top-left corner 0.0005 mm right of the bottom-left one: one side
      // from P1 (0,0) to P3 (0.0005 mm, 10 m); the band runs from X3:
      // centroid x (10 + 0.0000005)/2, base 10 - 0.0000005.
      {"left side leaning by less than 0.001 mm",
       outline_of({{0, 0}, {0.0000005, 10}, {10, 10}, {10, 0}}),
       {{R, 5.00000025, 5, 9.9999995, 10}}, 3},
      // (5, 10.0000005) lies 0.0005 mm above its predecessor (0,10) and its
      // successor lies 0.0008 mm above it: neither offset exceeds 0.001 mm, so
      // the vertex counts as lying on a horizontal line and is removed. The
      // top then differs by 0.0008 mm < 0.001 mm: one band, no triangle.
      {"vertex within 0.001 mm of a horizontal line",
       outline_of({{0, 0}, {0, 10}, {5, 10.0000005}, {10, 10.0000008}, {10, 0}}),
       {{R, 5, 5, 10, 10}}, 3},
      // A left end whose vertical run leans by 0.0005 mm: a = (0,0),
      // b = (0.0005 mm, 4), p = (3,0) nearer than s = (6,10), so the top
      // edge from b to s is cut at x = 3 and b moves there. The interpolation
      // divides by the distance from a: 10 - (10-4)*(6-3)/(6-0) = 7 (from b
      // it would give 6.99999975). Piece P1 (0,0), P2 (3,0), P3 (0.0000005,4),
      // P4 (3,7): upper triangle x (X3 + 2*3)/3, y (7+4+4)/3, base 3 - X3,
      // height 3, with its line; band 0..4 with x (3 + X3)/2. Then the rest
      // (3,7), (6,10), (6,3), (3,0): upper triangle x (3+2*6)/3, y (10+7+7)/3;
      // band 3..7; lower triangle x (2*3+6)/3, y (3+0+3)/3. Lines 4 + 4.
      {"moved vertex b interpolated from the run's first vertex",
       outline_of({{0, 0}, {0.0000005, 4}, {6, 10}, {6, 3}, {3, 0}}),
       {{T, (0.0000005 + 2 * 3) / 3, 5, 3 - 0.0000005, 3},
        {R, (3 + 0.0000005) / 2, 2, 3 - 0.0000005, 4},
        {T, 5, 8, 3, 3},
        {R, 4.5, 5, 3, 4},
        {T, 4, 2, 3, 3}},
       8},
      // Two cuts with the same left side x = 0 and two pieces of equal
      // centroid level. Cut 1 (left end (0,-2), cut at x = 4, the apex of
      // the notch): band -2..0, upper triangle (0,0), (4,0), (4,5) with
      // y (5+0+0)/3 = 5/3. Cut 2 (left end (0,1), cut at x = 1): the notch
      // edge from (4,5) to (0,1) is cut there, 5 - (5-1)*(4-1)/(4-0) = 2;
      // band 2..3 and the lower triangle (0,1), (1,2), (0,2) with
      // y (2+1+2)/3 = 5/3. Cut 3 (left end (1,2), key 1): the edge from
      // (1,3) to (6,8) is cut at x = 4, 8 - (8-3)*(6-4)/(6-1) = 6; P2 (4,5)
      // lies above P3 (1,3): diagonal split into (P3,P4,P2) and (P1,P3,P2).
      // Cut 4 (key 4): upper triangle and band 4..6 x -2..6.
      // The exchange sort swaps equal keys also when the centroid levels
      // are equal, so the triangle of cut 2 comes before that of cut 1.
      {"equal keys and equal centroid levels are exchanged",
       outline_of({{0, -2}, {0, 0}, {4, 5}, {0, 1}, {0, 3}, {1, 3}, {6, 8}, {6, -2}}),
       {{R, 0.5, 2.5, 1, 1},
        {T, 1.0 / 3.0, 5.0 / 3.0, 1, 1},
        {T, 8.0 / 3.0, 5.0 / 3.0, 4, 5},
        {R, 2, -1, 4, 2},
        {T, 3, 14.0 / 3.0, 1, 3},
        {T, 2, 10.0 / 3.0, 1, 3},
        {T, 16.0 / 3.0, 20.0 / 3.0, 2, 2},
        {R, 5, 2, 2, 8}},
       13},
      // The right-side rule of the containment test: a vertex on the right
      // side of the piece whose successor lies left of the piece makes the
      // cut conflict. Outline (3,3), (5,3), (2,0), (3,2), (0,1), (0,4),
      // shoelace area 8.5.
      // Cut 1, vertex (5,3), a right end (p (3,3), s (2,0)): cut at x = 3;
      // the edge to s is cut there, 0 - (0-3)*(2-3)/(2-5) = 1, so (5,3)
      // moves to (3,1). P1 (3,1), P2 (5,3), P3 (3,3), P4 (5,3): the right
      // side collapses, one triangle ((3+3+5)/3, (3+1+3)/3), base 3-1 = 2,
      // height 5-3 = 2 (a right triangle: exchanged, the same). Area 2.
      // Search 2, vertex (3,3), a right end (p (0,4), s (2,0); the run is
      // (3,3), (3,1)): cut at x = 2, the top edge cut at
      // 4 - (4-3)*(0-2)/(0-3) = 10/3. P1 (2,0), P2 (3,1), P3 (2,10/3),
      // P4 (3,3). The vertex (3,2) lies on the right side x = 3 and inside
      // by its winding; its successor (0,1) lies left of the piece (class
      // 0 < 3): the cut conflicts. Vertex (3,1) gives the same run.
      // Cut 2, vertex (2,0), a left end (p (3,1), s (3,2)): cut at x = 3,
      // nothing moves. P1 = P3 = (2,0), P2 (3,1), P4 (3,2): the left side
      // collapses, triangle ((2+3+3)/3, (0+2+1)/3), base 2-1 = 1, height
      // 3-2 = 1, line (3,2)-(3,1). Area 0.5.
      // Cut 3, of (3,3), (3,2), (0,1), (0,4) ((3,1) is dropped between two
      // vertices on x = 3): vertex (3,3) is a right end cut at x = 0.
      // P1 (0,1), P2 (3,2), P3 (0,4), P4 (3,3): Y1 <= Y4 and Y2 <= Y3, so
      // T 4, t 3, B 2, b 1: upper triangle x (2*0+3)/3, y (3+4+3)/3, base 3,
      // height 1; band 2..3, centroid (1.5, 2.5), base 3, height 1, three
      // lines; lower triangle x (2*0+3)/3, y (2+1+2)/3, base 3, height 1.
      // Areas 1.5 + 3 + 1.5. Sum 2 + 0.5 + 6 = 8.5. Sorted by key (0, 0, 0,
      // 2, 3) and, for key 0, top to bottom.
      {"right side: a vertex whose successor lies left of the piece conflicts",
       outline_of({{3, 3}, {5, 3}, {2, 0}, {3, 2}, {0, 1}, {0, 4}}),
       {{T, 1, 10.0 / 3.0, 3, 1},
        {R, 1.5, 2.5, 3, 1},
        {T, 1, 5.0 / 3.0, 3, 1},
        {T, 8.0 / 3.0, 1, 1, 1},
        {T, 11.0 / 3.0, 7.0 / 3.0, 2, 2}},
       4},
      {"two vertices", outline_of({{0, 0}, {0, 10}}), {}, 0},
      {"no vertex", Outline{}, {}, 0},
      {"all vertices on one line", outline_of({{0, 0}, {5, 0}, {10, 0}}), {}, 0},
  };
  return cases;
}

TEST_F(BlockDivisionTest, EdgeCases) {
  for (const DivisionCase& c : division_cases()) {
    SCOPED_TRACE(c.name);
    auto d = divide(c.outline);
    expect_pieces(*d, c.pieces);
    EXPECT_EQ(d->line_count, c.line_count);
  }
}

TEST_F(BlockDivisionTest, RectangleLinesRunAlongTopRightSideAndBottom) {
  auto d = divide(outline_of({{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
  ASSERT_EQ(d->line_count, 3);
  const double expected[3][4] = {{0, 10, 10, 10}, {10, 10, 10, 0}, {10, 0, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d->lines[i].x1, expected[i][0]);
    EXPECT_EQ(d->lines[i].y1, expected[i][1]);
    EXPECT_EQ(d->lines[i].x2, expected[i][2]);
    EXPECT_EQ(d->lines[i].y2, expected[i][3]);
  }
}

// The division lines in the order drawn, each from (x1, y1) to (x2, y2).
void expect_lines(const BlockDivision& d, const std::vector<DivisionLine>& expected) {
  ASSERT_EQ(d.line_count, static_cast<int>(expected.size()));
  for (int i = 0; i < d.line_count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(d.lines[i].x1, expected[i].x1, TOLERANCE);
    EXPECT_NEAR(d.lines[i].y1, expected[i].y1, TOLERANCE);
    EXPECT_NEAR(d.lines[i].x2, expected[i].x2, TOLERANCE);
    EXPECT_NEAR(d.lines[i].y2, expected[i].y2, TOLERANCE);
  }
}

TEST_F(BlockDivisionTest, LinesOfABandWithTriangles) {
  // Upper triangle's right side, the band's top, right side and bottom, the
  // lower triangle's right side; never the left side x = 0.
  auto d = divide(outline_of({{0, 2}, {0, 6}, {3, 9}, {3, 0}}));
  expect_lines(*d, {{3, 9, 3, 6}, {0, 6, 3, 6}, {3, 6, 3, 2}, {3, 2, 0, 2}, {3, 2, 3, 0}});
}

struct LinesCase {
  const char* name;
  Outline outline;
  std::vector<DivisionLine> lines;  // in the order drawn
};

TEST_F(BlockDivisionTest, LinesOfDiagonalSplitsCollapsedSidesAndRightEnds) {
  const LinesCase cases[] = {
      // P1 (0,6) above P4 (4,4): the diagonal P1-P4, then the right side P4-P2.
      {"diagonal split, falling to the right",
       outline_of({{0, 6}, {0, 10}, {4, 4}, {4, 0}}),
       {{0, 6, 4, 4}, {4, 4, 4, 0}}},
      // P2 (4,6) above P3 (0,4): the diagonal P3-P2, then the right side P4-P2.
      {"diagonal split, rising to the right",
       outline_of({{0, 0}, {0, 4}, {4, 10}, {4, 6}}),
       {{0, 4, 4, 6}, {4, 10, 4, 6}}},
      // Left side collapsed to (0,5): only the right side P4-P2.
      {"left side collapsed", outline_of({{0, 5}, {6, 8}, {6, 0}}), {{6, 8, 6, 0}}},
      // Cut 1 at x = 4 with P1 (4,1), P2 (6,0), P3 (4,6), P4 (6,4): band
      // t = 4, B = 1 (top, right side, bottom), then the lower triangle's
      // right side (X2,Y1)-(X2,Y2). Cut 2 with P1 (0,3), P2 (4,1), P3 (0,6),
      // P4 (4,6): band t = 6, B = 3, then (4,3)-(4,1).
      {"right ends", outline_of({{6, 4}, {6, 0}, {0, 3}, {0, 6}, {4, 6}}),
       {{4, 4, 6, 4}, {6, 4, 6, 1}, {6, 1, 4, 1}, {6, 1, 6, 0},
        {0, 6, 4, 6}, {4, 6, 4, 3}, {4, 3, 0, 3}, {4, 3, 4, 1}}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.name);
    expect_lines(*divide(c.outline), c.lines);
  }
}

TEST_F(BlockDivisionTest, UnusedEntriesAreClearedAndTheOutlineIsKept) {
  auto d = std::make_unique<BlockDivision>();
  for (DivisionPiece& p : d->pieces) p = DivisionPiece{9, 9, 9, 9, 9};
  for (DivisionLine& l : d->lines) l = DivisionLine{9, 9, 9, 9};
  Outline o = outline_of({{0, 0}, {0, 4}, {6, 4}, {6, 1}});
  const Outline original = o;
  ASSERT_EQ(divide_block_section(o.x.data(), o.y.data(), 4, d.get()), 0);
  ASSERT_EQ(d->piece_count, 2);
  for (int i = 2; i < MAX_DIVISION_PIECES; ++i) {
    EXPECT_EQ(d->pieces[i].shape, 0);
    EXPECT_EQ(d->pieces[i].centroid_x, 0.0);
  }
  for (int i = 3; i < MAX_DIVISION_POINTS; ++i) EXPECT_EQ(d->lines[i].x1, 0.0);
  EXPECT_EQ(o.x, original.x);
  EXPECT_EQ(o.y, original.y);
}

// ---- invariants on realistic sections ---------------------------------------

struct AreaAndCentroid {
  double area, x, y;
};

// Shoelace area and the centroid of the area, with the signed area of the
// outline (negative for a clockwise outline).
AreaAndCentroid polygon_area_and_centroid(const Outline& o, double* signed_area) {
  double a = 0, cx = 0, cy = 0;
  size_t n = o.x.size();
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    double cross = o.x[i] * o.y[j] - o.x[j] * o.y[i];
    a += cross;
    cx += (o.x[i] + o.x[j]) * cross;
    cy += (o.y[i] + o.y[j]) * cross;
  }
  a /= 2;
  *signed_area = a;
  return {std::fabs(a), cx / (6 * a), cy / (6 * a)};
}

AreaAndCentroid pieces_area_and_centroid(const BlockDivision& d) {
  double area = 0, mx = 0, my = 0;
  for (int i = 0; i < d.piece_count; ++i) {
    const DivisionPiece& p = d.pieces[i];
    double a = p.base * p.height * (p.shape == PIECE_TRIANGLE ? 0.5 : 1.0);
    area += a;
    mx += a * p.centroid_x;
    my += a * p.centroid_y;
  }
  return {area, mx / area, my / area};
}

Outline staircase_back(int steps) {
  // A block with a vertical front and a stepped back: every step 0.5 m
  // wide and 0.4 m high, rising to the front.
  Outline o;
  o.x.push_back(0);
  o.y.push_back(0);
  o.x.push_back(0);
  o.y.push_back(0.4 * steps);
  for (int k = 0; k < steps; ++k) {
    o.x.push_back(0.5 * (k + 1));
    o.y.push_back(0.4 * (steps - k));
    o.x.push_back(0.5 * (k + 1));
    o.y.push_back(0.4 * (steps - k - 1));
  }
  return o;  // the last step ends on the base line at (0.5 * steps, 0)
}

TEST_F(BlockDivisionTest, RealisticSectionsKeepAreaAndCentroid) {
  const std::vector<std::pair<const char*, Outline>> sections = {
      {"cap block with parapet",
       outline_of({{0, 0}, {0, 3.5}, {1.0, 3.5}, {1.0, 2.5}, {6.0, 2.5}, {6.0, 0}})},
      {"block with battered front and heel",
       outline_of({{0, 0}, {0.5, 4.0}, {3.0, 4.0}, {3.0, 1.0}, {5.0, 1.0}, {5.0, 0}})},
      {"lower part of that block below R.W.L. +2.35",
       outline_of({{0, 0}, {0.29375, 2.35}, {3.0, 2.35}, {3.0, 1.0}, {5.0, 1.0}, {5.0, 0}})},
      {"block with toe notch and chamfered top",
       outline_of({{0, 0.5}, {0, 2.0}, {1.2, 3.8}, {4.5, 3.8}, {5.2, 1.6},
                   {5.2, 0}, {0.8, 0}, {0.8, 0.5}})},
      {"superstructure with sloped back and key",
       outline_of({{-0.35, -1.2}, {-0.35, 3.1}, {1.625, 3.1}, {1.625, 2.4},
                   {7.35, 1.85}, {7.35, -1.2}, {4.0, -1.2}, {4.0, -1.75},
                   {2.5, -1.75}, {2.5, -1.2}})},
      {"cap of the caisson example",
       outline_of({{0.0, 1.0}, {0.0, 2.8}, {0.2, 3.0}, {10.0, 3.0}, {10.0, 1.0}})},
      {"fill on the L-shaped block of the stacked example",
       outline_of({{0.6, 2.5}, {0.6, 3.0}, {7.0, 3.0}, {7.0, 1.5}, {4.5, 1.5}, {4.5, 2.5}})},
      {"staircase back of 12 steps", staircase_back(12)},
      {"notch whose right cut hides a vertex",
       outline_of({{3, 3}, {5, 3}, {2, 0}, {3, 2}, {0, 1}, {0, 4}})},
  };
  for (const auto& [name, outline] : sections) {
    SCOPED_TRACE(name);
    double signed_area = 0;
    AreaAndCentroid polygon = polygon_area_and_centroid(outline, &signed_area);
    ASSERT_LT(signed_area, 0.0) << "test outline must be clockwise";
    auto d = divide(outline);
    ASSERT_GT(d->piece_count, 0);
    for (int i = 0; i < d->piece_count; ++i) {
      EXPECT_GT(d->pieces[i].base, 0.0);
      EXPECT_GT(d->pieces[i].height, 0.0);
    }
    AreaAndCentroid pieces = pieces_area_and_centroid(*d);
    EXPECT_NEAR(pieces.area, polygon.area, 1e-9);
    EXPECT_NEAR(pieces.x, polygon.x, 1e-9);
    EXPECT_NEAR(pieces.y, polygon.y, 1e-9);
  }
}

// ---- refusals ------------------------------------------------------------------

class BlockDivisionRefusalTest : public BlockDivisionTest {
 protected:
  // Runs `step`, expecting it to end the process with status -1; returns the
  // message shown.
  static std::string refusal_of(const std::function<void()>& step) {
    const RunOutcome outcome = run_catching_end(step);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.status_word, "-1\n");
    return outcome.shown;
  }

  // Divides, expecting the process to end; returns the message shown.
  static std::string refusal_of(const Outline& o) {
    return refusal_of([&o] {
      auto d = std::make_unique<BlockDivision>();
      divide_block_section(o.x.data(), o.y.data(), static_cast<int>(o.x.size()), d.get());
    });
  }
};

const std::string DIVISION_ERROR = utf8(u8"[error]  ERROR:ブロック分割 \n");

TEST_F(BlockDivisionRefusalTest, CounterClockwiseRectangle) {
  EXPECT_EQ(refusal_of(outline_of({{0, 0}, {10, 0}, {10, 10}, {0, 10}})),
            DIVISION_ERROR);
}

TEST_F(BlockDivisionRefusalTest, CounterClockwiseTriangleWithAVerticalSide) {
  // Its left end would pass the convexity test; the orientation refuses it.
  EXPECT_EQ(refusal_of(outline_of({{0, 0}, {4, 0}, {0, 3}})), DIVISION_ERROR);
}

// A comb of `teeth` teeth on a base 1 m high: (0,0), (0,1), (1,2), (2,1),
// (3,2), ..., (2*teeth, 1), (2*teeth, 0). Every unit of width is one cut
// from the left giving an upper triangle and a band: 4 pieces per tooth.
Outline sawtooth(int teeth) {
  Outline o;
  o.x.push_back(0);
  o.y.push_back(0);
  for (int k = 0; k <= 2 * teeth; ++k) {
    o.x.push_back(k);
    o.y.push_back(k % 2 == 0 ? 1 : 2);
  }
  o.x.push_back(2 * teeth);
  o.y.push_back(0);
  return o;
}

TEST_F(BlockDivisionRefusalTest, HundredPiecesFitTheTable) {
  // 25 teeth: 100 pieces; lines 3 per band plus 1 per rising triangle:
  // 50 * 3 + 25 = 175.
  auto d = divide(sawtooth(25));
  EXPECT_EQ(d->piece_count, 100);
  EXPECT_EQ(d->line_count, 175);
}

TEST_F(BlockDivisionRefusalTest, HundredAndFirstPieceEndsTheRun) {
  EXPECT_EQ(refusal_of(sawtooth(26)),
            utf8(u8"[error blk_dv] 分割数オーバー\n"));
}

TEST_F(BlockDivisionRefusalTest, MoreThanTwoHundredVertices) {
  // 200 vertices: a rectangle with 196 extra vertices along its top.
  Outline o = outline_of({{0, 0}, {0, 10}});
  for (int k = 1; k <= 196; ++k) {
    o.x.push_back(k * 0.05);
    o.y.push_back(10);
  }
  o.x.insert(o.x.end(), {10, 10});
  o.y.insert(o.y.end(), {10, 0});
  ASSERT_EQ(o.x.size(), 200u);
  auto d = divide(o);
  expect_pieces(*d, {{R, 5, 5, 10, 10}});

  o.x.insert(o.x.begin() + 1, 0);
  o.y.insert(o.y.begin() + 1, 5);
  EXPECT_EQ(refusal_of(o), DIVISION_ERROR);
}

TEST_F(BlockDivisionRefusalTest, TableChecksAcceptTheirCapacity) {
  EXPECT_EQ(check_division_count(MAX_DIVISION_PIECES), 0);
  EXPECT_EQ(check_division_line_count(MAX_DIVISION_POINTS), 0);
}

TEST_F(BlockDivisionRefusalTest, ThreeHundredAndFirstLineEndsTheRun) {
  EXPECT_EQ(refusal_of([] { check_division_line_count(MAX_DIVISION_POINTS + 1); }),
            utf8(u8"[error blk_dv] 分割線数オーバー\n"));
}

TEST(ClassifyInIntervalTest, PositionsRelativeToAnInterval) {
  EXPECT_EQ(classify_in_interval(2, 5, 2.00005), 1);  // at a, within 0.0001
  EXPECT_EQ(classify_in_interval(2, 5, 4.99995), 3);  // at b
  EXPECT_EQ(classify_in_interval(2, 5, 1.9998), 0);   // left of a
  EXPECT_EQ(classify_in_interval(2, 5, 5.0002), 4);   // right of b
  EXPECT_EQ(classify_in_interval(2, 5, 3), 2);        // strictly inside
  EXPECT_EQ(classify_in_interval(2, 2, 2), 1);        // a is tested first
}

}  // namespace
