#include "drawing_programs/block_division/block_division_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drawing_programs/block_division/block_division_fixture.h"
#include "tests/support/run_outcome.h"

namespace {

using BlockDivisionPiecesTest = BlockDivisionTest;

// Fixture F's sheet: paper x = 3600 - trunc((level + 5) x 325), paper
// y = 4476 - trunc(x x 325). A piece number "n" stands at
// (paper x + 25, paper y + 50 / 4 = 12) for one digit.
std::string division_drawn(int part) {
  const BlockDivisionSheet sheet = laid_out_sheet();
  return records_drawn(
      [&](DrawingPage* page) { divide_blocks_and_write_points(page, sheet, part); });
}

TEST_F(BlockDivisionPiecesTest, FixtureFBlockDivisionTable) {
  // C (γ = γsat) is divided whole: rectangles 0..3 x 0..3 and 3..3.5 x
  // 0..1; their lines (no line along a left side) add the point (3, 0).
  // D (γ 18, γsat 20) is cut at R.W.L. +0.5 (crossing of the edge
  // (4.5, 1)-(8.5, -5): x = 4.5 + 4 x 0.5 / 6 = 4.8333):
  //   above (3.5, 0.5) (3.5, 1) (4.5, 1) (4.8333, 0.5): a rectangle
  //     3.5..4.5 whose lines add (4.5, 0.5) and (3.5, 0.5), and a triangle;
  //   below (4, -5) (4, -2.5) (3.5, -2.5) (3.5, 0.5) (4.8333, 0.5) (8.5, -5):
  //     a rectangle 3.5..4 x -2.5..0.5 adding (4, 0.5), a rectangle
  //     4..4.8333 x -5..0.5 adding (4.8333, 0.5) and (4.8333, -5), and a
  //     triangle.
  division_drawn(BLOCK_DIVISION_PART);
  EXPECT_EQ(read_file("GVR_DVL0.CSV"),
            "ブロック分割構成点\nブロックNo,No,X,Y\n"
            "C,1,0.0000,0.0000\nC,2,0.0000,3.0000\nC,3,3.0000,3.0000\nC,4,3.0000,1.0000\n"
            "C,5,3.5000,1.0000\nC,6,3.5000,0.0000\nC,7,3.0000,0.0000\n"
            "D,1,4.0000,-5.0000\nD,2,4.0000,-2.5000\nD,3,3.5000,-2.5000\nD,4,3.5000,1.0000\n"
            "D,5,4.5000,1.0000\nD,6,8.5000,-5.0000\nD,7,4.5000,0.5000\nD,8,3.5000,0.5000\n"
            "D,9,4.0000,0.5000\nD,10,4.8333,0.5000\nD,11,4.8333,-5.0000\n");
}

TEST_F(BlockDivisionPiecesTest, FixtureFBuoyancyPartPage) {
  // Numbers, one per piece below R.W.L. +0.5, restarting in every block:
  //   A 4.0 x 2.5 on (0, -5), top -2.5 below R.W.L.: one at (2.0, -3.75):
  //     x 3600 - trunc(406.25) + 25 = 3219, y 4476 - 650 + 12 = 3838;
  //   B 3.5 x 2.5 on (0, -2.5), top 0: one at (1.75, -1.25):
  //     x 3600 - trunc(1218.75) + 25 = 2407, y 4476 - trunc(568.75) + 12 = 3920;
  //   C below R.W.L.: (0,0) (0,0.5) (3.5,0.5) (3.5,0), one rectangle at
  //     (1.75, 0.25): x 3600 - trunc(1706.25) + 25 = 1919, y 3920; its top
  //     line lies on R.W.L. and is not drawn, its right side (3.5, 0.5)-(3.5,
  //     0) and base (3.5, 0)-(0, 0) are;
  //   D below R.W.L.: 1 rectangle 3.5..4 x -2.5..0.5 at (3.75, -1):
  //     x 2300 + 25 = 2325, y 4476 - trunc(1218.75) + 12 = 3270;
  //     2 rectangle 4..4.8333 x -5..0.5 at (4.41667, -2.25):
  //     x 3600 - trunc(893.75) + 25 = 2732, y 4476 - trunc(1435.4) + 12 = 3053;
  //     3 triangle (4.8333, 0.5) (8.5, -5) (4.8333, -5) at (6.0556, -3.1667):
  //     x 3600 - trunc(595.8) + 25 = 3030, y 4476 - trunc(1968.1) + 12 = 2520;
  //     the line (3.5, 0.5)-(4, 0.5) on R.W.L. is left out, and so is
  //     (4, 0.5)-(4.8333, 0.5).
  // Last the R.W.L. line from (0, 0.5) to (8.5, 0.5): paper x 1813, paper y
  // 4476 to 4476 - 2762 = 1714, chain line, pen 1.
  EXPECT_EQ(division_drawn(BUOYANCY_PART),
            "K 3219 3838   50   50   90 2\n1\n"
            "K 2407 3920   50   50   90 2\n1\n"
            "K 1919 3920   50   50   90 2\n1\n"
            "L 1813 3339 1975 3339 1 1\n"
            "L 1975 3339 1975 4476 1 1\n"
            "K 2325 3270   50   50   90 2\n1\n"
            "K 2732 3053   50   50   90 2\n2\n"
            "K 3030 2520   50   50   90 2\n3\n"
            "L 1813 3176 2788 3176 1 1\n"
            "L 2788 3176 2788 3339 1 1\n"
            "L 1813 2906 3600 2906 1 1\n"
            "L 3600 2906 3600 3176 1 1\n"
            "L 1813 4476 1813 1714 3 1\n");
  // The ends of the lines left out are still composition points; D's point
  // (4.5, 0.5) belongs to the part above only.
  EXPECT_EQ(read_file("GVR_DVL1.CSV"),
            "ブロック分割構成点(浮力部分)\nブロックNo,No,X,Y\n"
            "C,1,0.0000,0.0000\nC,2,0.0000,3.0000\nC,3,3.0000,3.0000\nC,4,3.0000,1.0000\n"
            "C,5,3.5000,1.0000\nC,6,3.5000,0.0000\nC,7,0.0000,0.5000\nC,8,3.5000,0.5000\n"
            "D,1,4.0000,-5.0000\nD,2,4.0000,-2.5000\nD,3,3.5000,-2.5000\nD,4,3.5000,1.0000\n"
            "D,5,4.5000,1.0000\nD,6,8.5000,-5.0000\nD,7,3.5000,0.5000\nD,8,4.0000,0.5000\n"
            "D,9,4.8333,0.5000\nD,10,4.8333,-5.0000\n");
}

TEST_F(BlockDivisionPiecesTest, APolygonCutAtRwlListsTheCrossingsOnBothPages) {
  // (5,-6) (5,2) (7,2) (11,-6), γ 18, γsat 20, R.W.L. +0.60: the edge
  // (7,2)-(11,-6) crosses at x = 7 + 1.4 x 4 / 8 = 7.7.
  //   above (5,0.6) (5,2) (7,2) (7.7,0.6): a rectangle 5..7 whose lines
  //     add (7, 0.6) and (5, 0.6), and a triangle adding (7.7, 0.6);
  //   below (5,-6) (5,0.6) (7.7,0.6) (11,-6): a rectangle 5..7.7 adding
  //     (7.7, -6), and a triangle.
  // The buoyancy page divides only the part below: (5,0.6), (7.7,0.6),
  // (7.7,-6). The same block 150 m further right is cut alike.
  for (double dx : {0.0, 150.0}) {
    SCOPED_TRACE(dx);
    for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
    set_polygon_block(0, {{5 + dx, -6}, {5 + dx, 2}, {7 + dx, 2}, {11 + dx, -6}}, 18, 20);
    g_rwl = 0.6;
    // "5" becomes "155", "7" "157", "11" "161".
    auto x = [&](const char* units, const char* shifted) {
      return std::string(dx == 0.0 ? units : shifted);
    };
    const std::string outline = "A,1," + x("5", "155") + ".0000,-6.0000\nA,2," + x("5", "155") +
                                ".0000,2.0000\nA,3," + x("7", "157") + ".0000,2.0000\nA,4," +
                                x("11", "161") + ".0000,-6.0000\n";
    division_drawn(BLOCK_DIVISION_PART);
    EXPECT_EQ(read_file("GVR_DVL0.CSV"),
              "ブロック分割構成点\nブロックNo,No,X,Y\n" + outline + "A,5," + x("7", "157") +
                  ".0000,0.6000\nA,6," + x("5", "155") + ".0000,0.6000\nA,7," +
                  x("7", "157") + ".7000,0.6000\nA,8," + x("7", "157") + ".7000,-6.0000\n");
    division_drawn(BUOYANCY_PART);
    EXPECT_EQ(read_file("GVR_DVL1.CSV"),
              "ブロック分割構成点(浮力部分)\nブロックNo,No,X,Y\n" + outline + "A,5," +
                  x("5", "155") + ".0000,0.6000\nA,6," + x("7", "157") + ".7000,0.6000\nA,7," +
                  x("7", "157") + ".7000,-6.0000\n");
  }
}

TEST_F(BlockDivisionPiecesTest, APolygonWhollyAboveRwlHasOnlyItsVerticesOnTheBuoyancyPage) {
  // C raised by 1 m lies wholly above R.W.L. +0.5: no piece, no number and
  // no line on the buoyancy page, yet its table lists its outline.
  for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
  set_polygon_block(0, {{0, 1}, {0, 4}, {3, 4}, {3, 1}}, 18, 20);
  const std::string drawn = division_drawn(BUOYANCY_PART);
  EXPECT_EQ(drawn.find("K "), std::string::npos) << drawn;
  EXPECT_EQ(lines_of(drawn).size(), 1u) << drawn;  // the R.W.L. line alone
  EXPECT_EQ(read_file("GVR_DVL1.CSV"),
            "ブロック分割構成点(浮力部分)\nブロックNo,No,X,Y\n"
            "A,1,0.0000,1.0000\nA,2,0.0000,4.0000\nA,3,3.0000,4.0000\nA,4,3.0000,1.0000\n");
}

TEST_F(BlockDivisionPiecesTest, TableLettersDoNotWrapAroundLikeThePageLetters) {
  // Report position 27: the page letter is 'A' + 27 mod 26 = 'B', the
  // table letter 'A' + 27 = '\'.
  g_block_report_order[2] = 27;
  g_check_points[0].related_blocks[3] = 0;
  division_drawn(BLOCK_DIVISION_PART);
  EXPECT_NE(read_file("GVR_DVL0.CSV").find("\\,1,0.0000,0.0000\n"), std::string::npos);
}

struct RectangleCase {
  const char* name;
  double width, height, x, y, gamma, gamma_sat;
  const char* block_division;  // numbers on the block-division page
  const char* buoyancy;        // numbers on the buoyancy page
};

class RectangleNumberTest : public BlockDivisionTest,
                            public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(RectangleNumberTest, NumbersOnBothPages) {
  // Drawn on fixture F's sheet with R.W.L. +0.50; every rectangle here is
  // 3.5 m or 3.0 m wide on x 0: its middle 1.75 lies at paper y
  // 4476 - trunc(568.75) + 12 = 3920, 1.5 at 4476 - trunc(487.5) + 12 = 4001.
  const RectangleCase& c = GetParam();
  set_rectangle_block(0, c.width, c.height, c.x, c.y, c.gamma, c.gamma_sat);
  const BlockDivisionSheet sheet = laid_out_sheet();
  for (int part : {BLOCK_DIVISION_PART, BUOYANCY_PART}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(records_drawn([&](DrawingPage* page) {
                number_split_block_parts(page, sheet, 0, part);
              }),
              part == BLOCK_DIVISION_PART ? c.block_division : c.buoyancy);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectangleNumberTest,
    ::testing::Values(
        // 3.5 x 2.5 on (0, -1.0): R.W.L. +0.5 between bottom -1 and top 1.5.
        // Part 0: 1 at (1.75, 0.5 + 1.0 / 2 = 1.00): x 3600 - 1950 + 25 = 1675;
        // 2 at (1.75, -1 + 1.5 / 2 = -0.25): x 3600 - trunc(1543.75) + 25 = 2082.
        // Part 1: the part below alone, as 1.
        RectangleCase{"Split", 3.5, 2.5, 0.0, -1.0, 22.6, 23.0,
                      "K 1675 3920   50   50   90 2\n1\nK 2082 3920   50   50   90 2\n2\n",
                      "K 2082 3920   50   50   90 2\n1\n"},
        // γ = γsat: one piece at the middle (1.75, 0.25) on the division
        // page, x 3600 - trunc(1706.25) + 25 = 1919; the buoyancy page still
        // shows the part below.
        RectangleCase{"SaturatedAlike", 3.5, 2.5, 0.0, -1.0, 23.0, 23.0,
                      "K 1919 3920   50   50   90 2\n1\n",
                      "K 2082 3920   50   50   90 2\n1\n"},
        // Unit weights 0.00009 apart count as equal on the division page.
        RectangleCase{"WithinTolerance", 3.5, 2.5, 0.0, -1.0, 23.0, 23.00009,
                      "K 1919 3920   50   50   90 2\n1\n",
                      "K 2082 3920   50   50   90 2\n1\n"},
        // 3.5 x 2.5 on (0, -5.0), top -2.5 below R.W.L.: one at (1.75, -3.75):
        // x 3600 - trunc(406.25) + 25 = 3219, on both pages.
        RectangleCase{"Submerged", 3.5, 2.5, 0.0, -5.0, 22.6, 23.0,
                      "K 3219 3920   50   50   90 2\n1\n", "K 3219 3920   50   50   90 2\n1\n"},
        // 3.0 x 1.5 on (0, 1.0), bottom above R.W.L.: one at (1.5, 1.75):
        // x 3600 - trunc(2193.75) + 25 = 1432, on both pages (kept: a dry
        // rectangle is numbered on the buoyancy page too).
        RectangleCase{"Dry", 3.0, 1.5, 0.0, 1.0, 22.6, 23.0,
                      "K 1432 4001   50   50   90 2\n1\n", "K 1432 4001   50   50   90 2\n1\n"},
        // R.W.L. exactly at the top (3.5 x 2.5 on (0, -2.0)): an upper part of
        // height 0 numbered 1 at the top, x 1813 + 25 = 1838, and the whole
        // block as 2 at (1.75, -0.75): x 3600 - trunc(1381.25) + 25 = 2244.
        RectangleCase{"RwlAtTheTop", 3.5, 2.5, 0.0, -2.0, 22.6, 23.0,
                      "K 1838 3920   50   50   90 2\n1\nK 2244 3920   50   50   90 2\n2\n",
                      "K 2244 3920   50   50   90 2\n1\n"},
        // R.W.L. exactly at the bottom (on (0, 0.5)): one piece at the middle
        // (1.75, 0.5 + 1.25 = 1.75): x 3600 - trunc(2193.75) + 25 = 1432.
        RectangleCase{"RwlAtTheBottom", 3.5, 2.5, 0.0, 0.5, 22.6, 23.0,
                      "K 1432 3920   50   50   90 2\n1\n", "K 1432 3920   50   50   90 2\n1\n"}),
    [](const ::testing::TestParamInfo<RectangleCase>& info) { return info.param.name; });

TEST(MergeDivisionPointsTest, EachLineIsTestedAgainstTheListBeforeIt) {
  const std::vector<SectionPoint> outline{{0, 0}, {0, 1}};
  const std::vector<SectionLine> lines{
      // start within 0.0001 of (0, 0) in x and y: not new; end new.
      {{0.00009, -0.00009}, {3, 3}},
      // a line that starts and ends at one new point adds it twice: both
      // ends are tested against the list as it stood before the line.
      {{2, 0}, {2, 0}},
      // (3, 3.00009) lies within 0.0001 of the end added two lines before.
      {{3, 3.00009}, {4, 4}},
      // 0.0001 or more away in y is another point.
      {{4, 4.00011}, {0, 1}},
  };
  const std::vector<SectionPoint> points = merge_division_points(outline, lines);
  const std::vector<std::pair<double, double>> expected{{0, 0}, {0, 1}, {3, 3}, {2, 0},
                                                        {2, 0}, {4, 4}, {4, 4.00011}};
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_EQ(points[k].x, expected[k].first) << k;
    EXPECT_EQ(points[k].y, expected[k].second) << k;
  }
}

// A block with teeth along its top and its bottom, 2 x `teeth` m wide:
// (0,0) (0,9) then the top teeth (k, 9 or 10), (2t, 9), (2t, 0), then the
// bottom teeth back (k, 0 or -1).
void set_comb_block(int slot, int teeth, double gamma, double gamma_sat) {
  WallBlock& b = g_blocks[slot];
  set_polygon_block(slot, {}, gamma, gamma_sat);
  int n = 0;
  auto add = [&](double x, double y) {
    b.polygon.vertex_x[n] = x;
    b.polygon.vertex_y[n] = y;
    ++n;
  };
  add(0, 0);
  for (int k = 0; k <= 2 * teeth; ++k) add(k, k % 2 == 0 ? 9 : 10);
  for (int k = 2 * teeth; k >= 0; --k) add(k, k % 2 == 0 ? 0 : -1);
  b.polygon.vertex_count = static_cast<std::int16_t>(n - 1);  // (0, 0) closes it
}

TEST_F(BlockDivisionPiecesTest, TwoPartsMayHoldMoreThanAHundredPiecesTogether) {
  // 15 teeth on each side, cut at R.W.L. +0.5: each part alone stays
  // within the division's 100 pieces, together they exceed 100; every
  // piece is numbered, the last one with its three digits.
  for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
  set_comb_block(0, 15, 18, 20);
  g_rwl = 5.0;
  g_hwl = g_lwl = 5.0;
  const std::string drawn = division_drawn(BLOCK_DIVISION_PART);
  int numbers = 0;
  for (const std::string& line : lines_of(drawn))
    if (line.rfind("K ", 0) == 0) ++numbers;
  EXPECT_GT(numbers, 100);
  EXPECT_NE(drawn.find("\n" + std::to_string(numbers) + "\n"), std::string::npos);
}

TEST_F(BlockDivisionPiecesTest, AnOutlineTheDivisionRefusesEndsTheRun) {
  // A counter-clockwise outline: " ERROR:ブロック分割 ", status -1.
  for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
  set_polygon_block(0, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 20, 20);
  const BlockDivisionSheet sheet = laid_out_sheet();
  RunOutcome refused = run_catching_end([&] {
    records_drawn([&](DrawingPage* page) {
      divide_blocks_and_write_points(page, sheet, BLOCK_DIVISION_PART);
    });
  });
  expect_refused(refused, {utf8(u8" ERROR:ブロック分割 ")});

  // A comb of 26 teeth divided whole gives 101 pieces in one division:
  // "分割数オーバー" in an "error blk_dv" box, then status -1, exit code 1.
  set_polygon_block(0, {}, 20, 20);
  WallBlock& comb = g_blocks[0];
  int n = 0;
  comb.polygon.vertex_x[n] = 0;
  comb.polygon.vertex_y[n++] = 0;
  for (int k = 0; k <= 52; ++k) {
    comb.polygon.vertex_x[n] = k;
    comb.polygon.vertex_y[n++] = (k % 2 == 0) ? 1 : 2;
  }
  comb.polygon.vertex_x[n] = 52;
  comb.polygon.vertex_y[n++] = 0;
  comb.polygon.vertex_count = static_cast<std::int16_t>(n);
  const BlockDivisionSheet comb_sheet = laid_out_sheet();
  refused = run_catching_end([&] {
    records_drawn([&](DrawingPage* page) {
      divide_blocks_and_write_points(page, comb_sheet, BLOCK_DIVISION_PART);
    });
  });
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(refused.status_word, "-1\n");
  EXPECT_EQ(refused.shown, utf8(u8"[error blk_dv] 分割数オーバー\n"));
}

}  // namespace
