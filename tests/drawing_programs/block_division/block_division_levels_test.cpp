#include "drawing_programs/block_division/block_division_levels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drawing_programs/block_division/block_division_fixture.h"

namespace {

using BlockDivisionLevelsTest = BlockDivisionTest;

std::string levels_drawn() {
  const BlockDivisionSheet sheet = laid_out_sheet();
  return records_drawn([&](DrawingPage* page) { draw_block_division_levels(page, sheet); });
}

// The six records of a water mark with its tip at (x, y): the triangle
// (x, y)-(x - 50, y + 25)-(x - 50, y - 25), then three dashes 10, 20 and
// 30 units beyond the tip, 150, 100 and 50 units long.
std::string water_mark(int x, int y) {
  char text[512];
  std::snprintf(text, sizeof text,
                "L %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\n"
                "L %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\nL %4d %4d %4d %4d 0 2\n",
                x, y, x - 50, y + 25, x - 50, y + 25, x - 50, y - 25, x - 50, y - 25, x, y,
                x + 10, y + 75, x + 10, y - 75, x + 20, y + 50, x + 20, y - 50, x + 30, y + 25,
                x + 30, y - 25);
  return text;
}

TEST_F(BlockDivisionLevelsTest, FixtureFListsSevenLevelsHighestFirst) {
  // Scale 325, y_min -5: paper x = 3600 - trunc((level + 5) x 325):
  //   +3.0 -> 1000, +1.5 -> 3600 - trunc(2112.5) = 1488, +1.0 -> 1650,
  //   +0.5 -> 3600 - trunc(1787.5) = 1813, 0 -> 1975,
  //   -2.5 -> 3600 - trunc(812.5) = 2788, -5.0 -> 3600.
  // Elevation points 0 (= L.W.L.) and 3 (= crest) are left out.
  // Leaders start at y1 = 4476 + 150 = 4626; y3 = y1 + 70 = 4696; a water
  // level ends at y3 + 35 x 17 + 150 = 5441, another at y3 + 35 x 11 = 5081.
  // Labels at (x - trunc(0.2 x 70) = x - 14, y3 + 35 x 15 = 5221); the water
  // mark's tip at (x, 5441 - 35 - 75 = 5331). Every gap is 112 or more.
  const std::string expected =
      "L 1000 4626 1000 5081 0 2\nK  986 5221   70   70   90 2\n       +3.000\n"
      "L 1488 4626 1488 5441 0 2\nK 1474 5221   70   70   90 2\nH.W.L  +1.500\n" +
      water_mark(1488, 5331) +
      "L 1650 4626 1650 5081 0 2\nK 1636 5221   70   70   90 2\n       +1.000\n"
      "L 1813 4626 1813 5441 0 2\nK 1799 5221   70   70   90 2\nR.W.L  +0.500\n" +
      water_mark(1813, 5331) +
      "L 1975 4626 1975 5441 0 2\nK 1961 5221   70   70   90 2\nL.W.L  +0.000\n" +
      water_mark(1975, 5331) +
      "L 2788 4626 2788 5081 0 2\nK 2774 5221   70   70   90 2\n       -2.500\n"
      "L 3600 4626 3600 5081 0 2\nK 3586 5221   70   70   90 2\n       -5.000\n";
  EXPECT_EQ(levels_drawn(), expected);
}

TEST_F(BlockDivisionLevelsTest, ALabelTooCloseToThePreviousOneIsPushedAlongWithAJog) {
  // +1.2 lies at 3600 - trunc(6.2 x 325 = 2015) = 1585, only 97 beyond
  // H.W.L.'s label at 1488: its label goes to 1488 + 112 = 1600 and its
  // leader bends between y2 = 4626 + 35 = 4661 and y3 = 4696. +1.0 at 1650
  // is then only 50 beyond 1600 and moves to 1712.
  set_dimension_group(DIMENSION_ELEVATION, {1, -2.5, 0, 3, 1.2});
  const std::string drawn = levels_drawn();
  EXPECT_NE(drawn.find("L 1585 4626 1585 4661 0 2\n"
                       "L 1585 4661 1600 4696 0 2\n"
                       "L 1600 4696 1600 5081 0 2\n"
                       "K 1586 5221   70   70   90 2\n       +1.200\n"
                       "L 1650 4626 1650 4661 0 2\n"
                       "L 1650 4661 1712 4696 0 2\n"
                       "L 1712 4696 1712 5081 0 2\n"
                       "K 1698 5221   70   70   90 2\n       +1.000\n"),
            std::string::npos)
      << drawn;
}

struct LevelListCase {
  const char* name;
  int embankment_mode;
  double hwl;
  std::vector<double> elevations;
  std::vector<double> levels;        // expected, in drawing order
  std::vector<std::string> names;    // expected
};

class LevelListTest : public BlockDivisionTest,
                      public ::testing::WithParamInterface<LevelListCase> {};

TEST_P(LevelListTest, EntriesAndOrder) {
  const LevelListCase& c = GetParam();
  g_embankment_shape_mode = c.embankment_mode;
  g_hwl = c.hwl;
  g_dimension_points.count[DIMENSION_ELEVATION] = static_cast<int>(c.elevations.size());
  for (std::size_t k = 0; k < c.elevations.size(); ++k)
    g_dimension_points.y[DIMENSION_ELEVATION][k] = c.elevations[k];
  const BlockDivisionSheet sheet = laid_out_sheet();
  LevelEntry entries[MAX_LEVEL_ENTRIES];
  const int count = collect_block_division_levels(sheet, entries);
  ASSERT_EQ(count, static_cast<int>(c.levels.size()));
  for (int k = 0; k < count; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(entries[k].level, c.levels[k]);
    EXPECT_EQ(entries[k].name, c.names[k]);
    EXPECT_EQ(entries[k].marked, c.names[k] != "     ");
  }
}

const char* const U = "     ";  // an unnamed level

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelListTest,
    ::testing::Values(
        // Embankment mode 1: no crest entry, yet the elevation point 3.0
        // (equal to the crest) is still left out.
        LevelListCase{"EmbankmentModeOne", 1, 1.5, {1, -2.5, 0, 3},
                      {1.5, 1.0, 0.5, 0.0, -2.5, -5.0},
                      {"H.W.L", U, "R.W.L", "L.W.L", U, U}},
        // An elevation point within 0.0001 of R.W.L. or of the lowest
        // vertex is left out; 0.00015 away, or equal to another elevation
        // point, it is listed.
        LevelListCase{"ElevationTolerance", 0, 1.5, {0.49995, 0.50015, -4.99995, 2, 2},
                      {3.0, 2.0, 2.0, 1.5, 0.50015, 0.5, 0.0, -5.0},
                      {U, U, U, "H.W.L", U, "R.W.L", "L.W.L", U}},
        // H.W.L. equal to R.W.L.: both listed, never exchanged, H.W.L. first.
        LevelListCase{"EqualWaterLevels", 0, 0.5, {1, -2.5},
                      {3.0, 1.0, 0.5, 0.5, 0.0, -2.5, -5.0},
                      {U, U, "H.W.L", "R.W.L", "L.W.L", U, U}}),
    [](const ::testing::TestParamInfo<LevelListCase>& info) { return info.param.name; });

TEST_F(BlockDivisionLevelsTest, EqualWaterLevelsGetTheirOwnLeadersApart) {
  // H.W.L. = R.W.L. = +0.5 at paper x 1813: R.W.L.'s label goes to
  // 1813 + 112 = 1925 with a jog and its own water mark; L.W.L. at 1975 is
  // only 50 beyond and moves to 2037.
  g_hwl = 0.5;
  const std::string drawn = levels_drawn();
  EXPECT_NE(drawn.find("L 1813 4626 1813 5441 0 2\nK 1799 5221   70   70   90 2\nH.W.L  +0.500\n" +
                       water_mark(1813, 5331) +
                       "L 1813 4626 1813 4661 0 2\nL 1813 4661 1925 4696 0 2\n"
                       "L 1925 4696 1925 5441 0 2\nK 1911 5221   70   70   90 2\nR.W.L  +0.500\n" +
                       water_mark(1925, 5331) + "L 1975 4626 1975 4661 0 2\n"),
            std::string::npos)
      << drawn;
}

}  // namespace
