#include "drawing_programs/block_division/block_division_chains.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/drawing_programs/block_division/block_division_fixture.h"

namespace {

using BlockDivisionChainsTest = BlockDivisionTest;

// Fixture F's sheet: scale 325, x_min 0, y_min -5, origin y 4476; the
// highest block vertex +3, the lowest -5, the largest x 8.5.
std::string x_chain(int group) {
  const BlockDivisionSheet sheet = laid_out_sheet();
  return records_drawn([&](DrawingPage* page) { write_x_dimension_chains(page, sheet, group); });
}

std::string y_chain(int group) {
  const BlockDivisionSheet sheet = laid_out_sheet();
  return records_drawn([&](DrawingPage* page) { write_y_dimension_chains(page, sheet, group); });
}

TEST_F(BlockDivisionChainsTest, UpperChainOfFixtureFWithItsOverallDimension) {
  // Chain line X = 3600 - trunc((3 + 5) x 325) - 150 = 850; points 0, 3,
  // 3.5 at paper y 4476, 4476 - 975 = 3501, 4476 - trunc(1137.5) = 3339.
  // Labels "%1.3f" are 5 characters: h = 5 x 60 / 4 = 75; the trackers
  // start at 4476 + 150 = 4626.
  //   3.000: a = (4476 + 3501) / 2 + 75 = 3988 + 75 = 4063 < 4626 - 30:
  //          near side, x 850 - 24 = 826; tracker 4063 - 150 = 3913.
  //   0.500: a = (3501 + 3339) / 2 + 75 = 3420 + 75 = 3495 < 3913 - 30:
  //          near side. 162 units > 120: a dimension line with heads.
  // Overall 3.500 at X - 150 = 700, label at 700 - 24 = 676 and
  // (4476 + 3339) / 2 + 75 = 3907 + 75 = 3982.
  EXPECT_EQ(x_chain(DIMENSION_UPPER),
            "L  838 4476  862 4476 0 2\n"
            "L  838 3501  862 3501 0 2\n"
            "Y  850 4476  850 3501   40   20 2\n"
            "K  826 4063   60   60   90 2\n3.000\n"
            "L  838 3339  862 3339 0 2\n"
            "Y  850 3501  850 3339   40   20 2\n"
            "K  826 3495   60   60   90 2\n0.500\n"
            "L  688 4476  712 4476 0 2\n"
            "L  688 3339  712 3339 0 2\n"
            "Y  700 4476  700 3339   40   20 2\n"
            "K  676 3982   60   60   90 2\n3.500\n");
}

TEST_F(BlockDivisionChainsTest, AFallingPointIsPassedOverAndTheSegmentLabelledAsDrawn) {
  // 0, 2.0, 1.5, 4.0: 1.5 makes no segment; the next segment runs from 2.0
  // to 4.0 and is labelled 2.000 (its own length), not 4.0 - 1.5 = 2.500.
  // Paper y: 4476, 4476 - 650 = 3826, 4476 - 1300 = 3176.
  //   a1 = (4476 + 3826) / 2 + 75 = 4226, a2 = (3826 + 3176) / 2 + 75 = 3576;
  //   overall 4.000 at (4476 + 3176) / 2 + 75 = 3901.
  set_dimension_group(DIMENSION_UPPER, {0, 2.0, 1.5, 4.0});
  EXPECT_EQ(x_chain(DIMENSION_UPPER),
            "L  838 4476  862 4476 0 2\n"
            "L  838 3826  862 3826 0 2\n"
            "Y  850 4476  850 3826   40   20 2\n"
            "K  826 4226   60   60   90 2\n2.000\n"
            "L  838 3176  862 3176 0 2\n"
            "Y  850 3826  850 3176   40   20 2\n"
            "K  826 3576   60   60   90 2\n2.000\n"
            "L  688 4476  712 4476 0 2\n"
            "L  688 3176  712 3176 0 2\n"
            "Y  700 4476  700 3176   40   20 2\n"
            "K  676 3901   60   60   90 2\n4.000\n");
}

TEST_F(BlockDivisionChainsTest, ShortSegmentsPutTheirLabelsNearFarAndNearAgain) {
  // 0, 0.2, 0.4, 0.6 at paper y 4476, 4411, 4346, 4281: segments of 65
  // units, plain lines. Trackers near = far = 4626.
  //   a1 = (4476 + 4411) / 2 + 75 = 4518 < 4596: near; near = 4368.
  //   a2 = (4411 + 4346) / 2 + 75 = 4453, not below 4368 - 30 = 4338, but
  //        below 4626 - 30: far side, x 850 + 84 = 934; far = 4303.
  //   a3 = (4346 + 4281) / 2 + 75 = 4388: neither 4338 nor 4273 is beyond
  //        it: near side at 4338 (30 beyond the first label's end).
  // Overall 0.600 over 195 units: with heads; label (4476 + 4281) / 2 + 75.
  set_dimension_group(DIMENSION_UPPER, {0, 0.2, 0.4, 0.6});
  EXPECT_EQ(x_chain(DIMENSION_UPPER),
            "L  838 4476  862 4476 0 2\n"
            "L  838 4411  862 4411 0 2\n"
            "L  850 4476  850 4411 0 2\n"
            "K  826 4518   60   60   90 2\n0.200\n"
            "L  838 4346  862 4346 0 2\n"
            "L  850 4411  850 4346 0 2\n"
            "K  934 4453   60   60   90 2\n0.200\n"
            "L  838 4281  862 4281 0 2\n"
            "L  850 4346  850 4281 0 2\n"
            "K  826 4338   60   60   90 2\n0.200\n"
            "L  688 4476  712 4476 0 2\n"
            "L  688 4281  712 4281 0 2\n"
            "Y  700 4476  700 4281   40   20 2\n"
            "K  676 4453   60   60   90 2\n0.600\n");
}

TEST_F(BlockDivisionChainsTest, LowerChainWithOneSegmentHasNoOverallDimension) {
  // X = 3600 - trunc((-5 + 5) x 325) + 150 = 3750; 0 .. 8.5 at paper y
  // 4476 and 4476 - 2762 = 1714; label a = (4476 + 1714) / 2 + 75 = 3170.
  set_dimension_group(DIMENSION_LOWER, {0, 8.5});
  EXPECT_EQ(x_chain(DIMENSION_LOWER),
            "L 3738 4476 3762 4476 0 2\n"
            "L 3738 1714 3762 1714 0 2\n"
            "Y 3750 4476 3750 1714   40   20 2\n"
            "K 3726 3170   60   60   90 2\n8.500\n");
}

TEST_F(BlockDivisionChainsTest, OuterLevelChainOfFixtureF) {
  // Chain line Y = 4476 - trunc(8.5 x 325) - 450 = 1264; -5 and 3 at paper
  // x 3600 and 1000; label a = (3600 + 1000) / 2 + 75 = 2375 on the near
  // side, y 1264 + 24 = 1288, at 180 degrees.
  EXPECT_EQ(y_chain(DIMENSION_RIGHT_OUTER),
            "L 3600 1252 3600 1276 0 2\n"
            "L 1000 1252 1000 1276 0 2\n"
            "Y 3600 1264 1000 1264   40   20 2\n"
            "K 2375 1288   60   60  180 2\n8.000\n");
}

TEST_F(BlockDivisionChainsTest, ALevelChainStoredFromTheTopIsTakenInReverse) {
  // Inner chain at Y = 4476 - 2762 - 250 = 1464; -5, -2.5, 0, 3 at paper x
  // 3600, 2788, 1975, 1000; labels at (3600 + 2788) / 2 + 75 = 3269,
  // (2788 + 1975) / 2 + 75 = 2456, (1975 + 1000) / 2 + 75 = 1562, all on
  // the near side (y 1488).
  const std::string expected =
      "L 3600 1452 3600 1476 0 2\n"
      "L 2788 1452 2788 1476 0 2\n"
      "Y 3600 1464 2788 1464   40   20 2\n"
      "K 3269 1488   60   60  180 2\n2.500\n"
      "L 1975 1452 1975 1476 0 2\n"
      "Y 2788 1464 1975 1464   40   20 2\n"
      "K 2456 1488   60   60  180 2\n2.500\n"
      "L 1000 1452 1000 1476 0 2\n"
      "Y 1975 1464 1000 1464   40   20 2\n"
      "K 1562 1488   60   60  180 2\n3.000\n";
  EXPECT_EQ(y_chain(DIMENSION_RIGHT_INNER), expected);
  set_dimension_group(DIMENSION_RIGHT_INNER, {3, 0, -2.5, -5});
  EXPECT_EQ(y_chain(DIMENSION_RIGHT_INNER), expected);
}

TEST_F(BlockDivisionChainsTest, AGroupWithoutAStartPointDrawsNothing) {
  for (std::initializer_list<double> points :
       {std::initializer_list<double>{}, {2.0}, {2.0, 2.00005}, {3.0, 2.0, 1.0}}) {
    set_dimension_group(DIMENSION_UPPER, points);
    set_dimension_group(DIMENSION_RIGHT_OUTER, points);
    EXPECT_EQ(x_chain(DIMENSION_UPPER), "");
    // A falling level list is reversed and rises; only the flat and the
    // short ones stay without a chain.
    if (points.size() < 3) {
      EXPECT_EQ(y_chain(DIMENSION_RIGHT_OUTER), "");
    }
  }
}

}  // namespace
