#include "drawing_programs/dimension/dimension_chain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drawing_programs/dimension/dimension_page_test.h"

namespace {

using ChainTest = DimensionPageTest;

// Labels of t = 50: "x.xx" is 4 characters, w = 4 · 50 / 2 = 100; the room
// test compares with w + t/2 = 125. Every length below is a binary fraction,
// so each s·v and each running sum is exact.

std::string chain_records(ChainWriter writer, int x, int y, const std::vector<double>& lengths,
                          int step) {
  return records_of([&](DrawingPage* page) {
    writer(x, y, static_cast<int>(lengths.size()), lengths.data(), step, page);
  });
}

std::string horizontal_chain(int x, int y, const std::vector<double>& lengths, int step) {
  return chain_records(write_horizontal_dimension_chain, x, y, lengths, step);
}

std::string vertical_chain(int x, int y, const std::vector<double>& lengths, int step) {
  return chain_records(write_vertical_dimension_chain, x, y, lengths, step);
}

// s = 100, entries 1.5, 0.25, 0, 1.0, labels alternating (step -1):
// - 1.5: seg 150, e = 1000 + 150 = 1150, tick; seg 150 > w 100, centred at
//   (1000 + 1150)/2 - 100/2 = 1025, above (y - 20 = 1980); side turns below.
// - 0.25: seg 25, e = 1000 + trunc(100 · 1.75) = 1175, tick; r1 = 25 +
//   trunc(100 · 0) = 25 is no room, l1 (index 1: the 200 units) = 225 > 125:
//   runs back, x = 1175 - 100 = 1075, below (y + 70 = 2070); side turns above.
// - 0: no tick, no label, p and side stay.
// - 1.0: seg 100, e = 1000 + 275 = 1275, the last (no tick); seg 100 is not
//   > 100, r1 = 100 + 200 = 300 > 125: runs on from p = 1175, above.
TEST_F(ChainTest, HorizontalChainSkipsZeroEntriesAndPlacesEachLabelByItsRoom) {
  g_drawing_scale = 100.0;
  EXPECT_EQ(horizontal_chain(1000, 2000, {1.5, 0.25, 0.0, 1.0}, ALTERNATE_SIDES),
            "L 1150 1990 1150 2010 0 2\n"
            "K 1025 1980   50   50    0 2\n1.50\n"
            "L 1175 1990 1175 2010 0 2\n"
            "K 1075 2070   50   50    0 2\n0.25\n"
            "K 1175 1980   50   50    0 2\n1.00\n");
}

// The same chain upward from (3000, 2000): e = 2000 - 150 = 1850, centred at
// (2000 + 1850)/2 + 50 = 1975, left (x - 20 = 2980); 0.25 ends at 1825 and
// runs back down to 1825 + 100 = 1925, right (x + 70 = 3070); 1.0 runs on up
// from p = 1825, left.
TEST_F(ChainTest, VerticalChainPlacesTheSameRulesUpThePage) {
  g_drawing_scale = 100.0;
  EXPECT_EQ(vertical_chain(3000, 2000, {1.5, 0.25, 0.0, 1.0}, ALTERNATE_SIDES),
            "L 2990 1850 3010 1850 0 2\n"
            "K 2980 1975   50   50   90 2\n1.50\n"
            "L 2990 1825 3010 1825 0 2\n"
            "K 3070 1925   50   50   90 2\n0.25\n"
            "K 2980 1825   50   50   90 2\n1.00\n");
}

struct RoomCase {
  const char* label;
  std::vector<double> lengths;
  std::string records;
};

// Short segments (0.25: seg 25) between others, s = 100, from (1000, 2000),
// all labels above (step +1, y = 1980). Entry 0 (1.0, seg 100, e 1100) runs
// back over the start: r1 = 100 + trunc(100 · v1) and l1 = 100 + 200.
TEST_F(ChainTest, CrowdedLabelsFallBackToTheRoomTwoEntriesAway) {
  g_drawing_scale = 100.0;
  const RoomCase cases[] = {
      // Entry 2 (e 1150): r1 = 25 + 25 = 50, l1 = 25 + 25 = 50, r1 + l1 - seg
      // = 75, none above 100 or 125; l2 = 25 + 200 (index 2 < 3), r2 = 25 +
      // 300 = 325: l2 < r2, runs on from p = 1125. Entry 3: r1 = 25 + 300 >
      // 125, runs on from 1150. Entry 4 (3.0, e 1475) centred at (1175 +
      // 1475)/2 - 50 = 1275.
      {"more room two to the right",
       {1.0, 0.25, 0.25, 0.25, 3.0},
       "L 1100 1990 1100 2010 0 2\nK 1000 1980   50   50    0 2\n1.00\n"
       "L 1125 1990 1125 2010 0 2\nK 1025 1980   50   50    0 2\n0.25\n"
       "L 1150 1990 1150 2010 0 2\nK 1125 1980   50   50    0 2\n0.25\n"
       "L 1175 1990 1175 2010 0 2\nK 1150 1980   50   50    0 2\n0.25\n"
       "K 1275 1980   50   50    0 2\n3.00\n"},
      // Entry 2: r2 = 25 + 100 = 125 < l2 = 225: runs back, 1150 - 100 =
      // 1050. Entry 3: r1 = 25 + 100 = 125 is not > 125, l1 = 50, but r1 + l1
      // - seg = 150 > 100: centred at (1150 + 1175)/2 - 50 = 1112. Entry 4
      // (1.0, e 1275): seg 100 not > 100, r1 = 300: runs on from 1175.
      {"more room two to the left",
       {1.0, 0.25, 0.25, 0.25, 1.0},
       "L 1100 1990 1100 2010 0 2\nK 1000 1980   50   50    0 2\n1.00\n"
       "L 1125 1990 1125 2010 0 2\nK 1025 1980   50   50    0 2\n0.25\n"
       "L 1150 1990 1150 2010 0 2\nK 1050 1980   50   50    0 2\n0.25\n"
       "L 1175 1990 1175 2010 0 2\nK 1112 1980   50   50    0 2\n0.25\n"
       "K 1175 1980   50   50    0 2\n1.00\n"},
      // Entry 2: r2 = 25 + 200 = 225 = l2: centred at (1125 + 1150)/2 - 50 =
      // 1087. Entry 3: r1 = 225, runs on from 1150. Entry 4 (2.0, e 1375)
      // centred at (1175 + 1375)/2 - 50 = 1225.
      {"equal room on both sides",
       {1.0, 0.25, 0.25, 0.25, 2.0},
       "L 1100 1990 1100 2010 0 2\nK 1000 1980   50   50    0 2\n1.00\n"
       "L 1125 1990 1125 2010 0 2\nK 1025 1980   50   50    0 2\n0.25\n"
       "L 1150 1990 1150 2010 0 2\nK 1087 1980   50   50    0 2\n0.25\n"
       "L 1175 1990 1175 2010 0 2\nK 1150 1980   50   50    0 2\n0.25\n"
       "K 1225 1980   50   50    0 2\n2.00\n"},
      // l2 from index 3 on: entry 0 (seg 100, r1 = 100 + 300) runs on from
      // 1000; entry 1 (3.0, e 1400) centred at (1100 + 1400)/2 - 50 = 1200;
      // entry 2 (e 1425): l1 = 25 + 300 > 125, runs back to 1325; entry 3 (e
      // 1450): r1 = l1 = 50, r2 = 25 + 200 (index 3 is not < 5 - 2), l2 = 25 +
      // trunc(100 · v1) = 325 > r2: runs back to 1350; entry 4 (e 1475):
      // r1 = 225, runs on from 1450.
      {"entry two back gives room",
       {1.0, 3.0, 0.25, 0.25, 0.25},
       "L 1100 1990 1100 2010 0 2\nK 1000 1980   50   50    0 2\n1.00\n"
       "L 1400 1990 1400 2010 0 2\nK 1200 1980   50   50    0 2\n3.00\n"
       "L 1425 1990 1425 2010 0 2\nK 1325 1980   50   50    0 2\n0.25\n"
       "L 1450 1990 1450 2010 0 2\nK 1350 1980   50   50    0 2\n0.25\n"
       "K 1450 1980   50   50    0 2\n0.25\n"},
  };
  for (const RoomCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(horizontal_chain(1000, 2000, c.lengths, ONE_SIDE), c.records);
  }
}

// A chain on its row: extension lines at the start and at start + trunc(s ·
// total) (here 1.5 + 0.25 + 0 + 1.0 = 2.75: 275 units), the base line between
// them, then the marks. A vertical chain runs up from its start.
TEST_F(ChainTest, ChainOnItsRowWritesExtensionAndBaseLinesFirst) {
  g_drawing_scale = 100.0;
  DimensionChain chain;
  for (double v : {1.5, 0.25, 0.0, 1.0}) chain.add(v);
  EXPECT_EQ(chain.total(), 2.75);
  auto on_row = [&chain](ChainRow row, int start, ChainWriter writer) {
    return records_of(
        [&](DrawingPage* page) { write_chain_on_row(page, row, start, chain, ONE_SIDE, writer); });
  };
  const std::string horizontal =
      on_row({false, 2100, 2090, 2110}, 1000, write_horizontal_dimension_chain);
  EXPECT_EQ(horizontal.substr(0, 78),
            "L 1000 2090 1000 2110 0 2\n"
            "L 1275 2090 1275 2110 0 2\n"
            "L 1000 2100 1275 2100 0 2\n");
  EXPECT_EQ(horizontal.substr(78), horizontal_chain(1000, 2100, {1.5, 0.25, 0.0, 1.0}, ONE_SIDE));

  const std::string vertical = on_row({true, 3000, 2990, 3010}, 2000, write_vertical_dimension_chain);
  EXPECT_EQ(vertical.substr(0, 78),
            "L 2990 2000 3010 2000 0 2\n"
            "L 2990 1725 3010 1725 0 2\n"
            "L 3000 2000 3000 1725 0 2\n");
  EXPECT_EQ(vertical.substr(78), vertical_chain(3000, 2000, {1.5, 0.25, 0.0, 1.0}, ONE_SIDE));
}

// A chain of one entry: no tick; a label longer than its segment takes the
// 200 units on its right ("10.25" is 5 characters, w = 125; s = 4: seg 41,
// r1 = 41 + 200 > 125 + 25).
TEST_F(ChainTest, SingleEntryHasNoTickAndRunsOnWhenShort) {
  g_drawing_scale = 4.0;
  EXPECT_EQ(horizontal_chain(1000, 2000, {10.25}, ONE_SIDE), "K 1000 1980   50   50    0 2\n10.25\n");
}

}  // namespace
