#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drawing_programs/dimension/dimension_drawing.h"
#include "tests/drawing_programs/dimension/dimension_page_test.h"
#include "tests/support/refused_design_files_run.h"
#include "tests/support/example_run_test.h"

namespace {

namespace fs = std::filesystem;

// The program on every example data set: nothing on the terminal (the window
// is never shown), status 0, the list with the run's own date and one page
// per caisson, cellular and L-shaped slot, in slot order, each complete; a
// data set of plain blocks only has nothing to draw and writes no list.
TEST_F(ExampleRunTest, EveryExampleDrawsItsBlocks) {
  const std::vector<fs::path> sets = example_data_sets();
  ASSERT_FALSE(sets.empty());
  int sets_drawn = 0;
  for (const fs::path& folder : sets) {
    SCOPED_TRACE(folder.string());
    const ExampleRun run = run_on_example(folder, run_dimension_drawing_program);
    EXPECT_EQ(run.exit_code, 0) << run.boxes;
    EXPECT_EQ(read_file("mode.flg"), "0\n");
    EXPECT_EQ(run.window, "");
    EXPECT_EQ(run.boxes, "");

    std::string expected_list = "寸法図\n  26  12  16   9  30   0        " + std::string(g_data_name) + "\n";
    int drawn = 0;
    for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
      const int kind = g_blocks[slot].kind;
      if (kind != BLOCK_CAISSON && kind != BLOCK_CELLULAR && kind != BLOCK_L_SHAPED) continue;
      char name[16];
      std::snprintf(name, sizeof name, "M_KZM%02d.PZK", slot);
      expected_list += "$1                  " + std::string(name) + "\n";
      const std::string page = read_file(name);
      EXPECT_EQ(page.substr(0, 19), std::string(name) + "\n46  65\n");
      // A complete page: the section, side and plan views, each titled and
      // dimensioned.
      const std::vector<std::vector<std::string>> views = texts_by_view(page);
      ASSERT_EQ(views.size(), 4u) << name;
      for (int view = 1; view <= 3; ++view) EXPECT_FALSE(views[view].empty()) << name;
      ++drawn;
    }
    if (drawn == 0) {
      EXPECT_FALSE(file_exists("GVRKESON.PDT"));
      continue;
    }
    ++sets_drawn;
    EXPECT_EQ(read_file("GVRKESON.PDT"), expected_list);
  }
  EXPECT_GT(sets_drawn, 0);
}

// Design files no wall can have, or with a value typed that would be read
// as another, are refused as every program that reads them refuses them;
// nothing is drawn.
TEST_F(ExampleRunTest, DesignFilesNoWallCanHaveAreRefused) {
  expect_every_design_file_refused(run_dimension_drawing_program, "GVRKESON.PDT");
}

}  // namespace
