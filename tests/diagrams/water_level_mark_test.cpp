#include "diagrams/water_level_mark.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"

namespace {

using WaterLevelMarkTest = ScratchDirectoryTest;

std::string marks_drawn(void (*draw)(DrawingPage*)) {
  DrawingPage page;
  begin_drawing_page(&page, "M.PZK", PORTRAIT_SHEET);
  draw(&page);
  finish_drawing_page(&page);
  return read_file("M.PZK").substr(std::string("M.PZK\n46  65\n").size());
}

// The mark turned by a quarter turn about its tip (1299, 5990): a point
// (px + dx, py + dy) lands on (px + dy, py - dx). Triangle (0,0) (-25,-50)
// (25,-50); dashes at dy 10, 20, 30 of half lengths 75, 50, 25.
const char* const QUARTER_TURNED_MARK =
    "L 1299 5990 1249 6015 0 2\n"
    "L 1249 6015 1249 5965 0 2\n"
    "L 1249 5965 1299 5990 0 2\n"
    "L 1309 6065 1309 5915 0 2\n"
    "L 1319 6040 1319 5940 0 2\n"
    "L 1329 6015 1329 5965 0 2\n";

TEST_F(WaterLevelMarkTest, AQuarterTurnGivesTheSameMarkWhetherExactOrByItsAngle) {
  // cos(1.5707963267948966) is 6.1e-17, not 0; the terms it scales vanish
  // in the sums, so both forms land on the same whole units.
  EXPECT_EQ(marks_drawn([](DrawingPage* page) {
              write_water_level_mark(page, 1299, 5990, 1.5707963267948966);
            }),
            QUARTER_TURNED_MARK);
  EXPECT_EQ(marks_drawn([](DrawingPage* page) {
              write_turned_water_level_mark(page, 1299, 5990, 0.0, 1.0);
            }),
            QUARTER_TURNED_MARK);
}

TEST_F(WaterLevelMarkTest, AnUnturnedMarkStandsOnItsTip) {
  EXPECT_EQ(marks_drawn([](DrawingPage* page) { write_water_level_mark(page, 1000, 1000, 0.0); }),
            "L 1000 1000  975  950 0 2\n"
            "L  975  950 1025  950 0 2\n"
            "L 1025  950 1000 1000 0 2\n"
            "L  925 1010 1075 1010 0 2\n"
            "L  950 1020 1050 1020 0 2\n"
            "L  975 1030 1025 1030 0 2\n");
}

}  // namespace
