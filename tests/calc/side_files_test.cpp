/*
 * Covers the side files named by the stem in "DT_PATH": how the stem is read, the .SIN records of
 * the deep-mixing cases, the .KSN description of the caisson, and runs ended by a missing path
 * file or folder. Each writer reads the stem first and appends its own extension, so every test
 * writes "DT_PATH" before calling a writer. The fixture clears the deep-mixing records, the
 * caisson bearing values and the caisson flag on both sides of each test, so global state cannot
 * carry over from one test to the next.
 */
#include "calc/side_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "calc/driver_settings.h"
#include "calc/side_file_stem.h"
#include "model/design_model.h"
#include "run/case_globals.h"
#include "run/result_records.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

namespace fs = std::filesystem;

class SideFilesTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    // Records start at zero, so a case the test leaves unset must come out as a line of zeros.
    for (DeepMixingRecord& record : g_deep_mixing_records) record = {};
    for (CaissonBearingValues& bearing : g_caisson_detail_bearing) bearing = {};
    g_caisson_used = 0;
  }
  // Cleared again so that later suites sharing these globals find no caisson in use.
  void TearDown() override {
    g_caisson_used = 0;
    for (DeepMixingRecord& record : g_deep_mixing_records) record = {};
    for (CaissonBearingValues& bearing : g_caisson_detail_bearing) bearing = {};
    DesignModelTest::TearDown();
  }
};

// The stem is the first line of "DT_PATH": a CR before its LF is dropped,
// later lines are not read, and a path of 300 bytes is kept whole.
TEST_F(SideFilesTest, StemIsTheFirstLineOfThePathFile) {
  write_file("DT_PATH", "out/run1\r\nsecond line\r\n");
  EXPECT_EQ(read_side_file_stem(), "out/run1");
  write_file("DT_PATH", "plain");
  EXPECT_EQ(read_side_file_stem(), "plain");
  // An empty first line gives an empty stem, not an error.
  write_file("DT_PATH", "\n");
  EXPECT_EQ(read_side_file_stem(), "");

  // "long/" + 150 'a' + "/" + 144 'b' = 300 bytes.
  const std::string folder = "long/" + std::string(150, 'a');
  const std::string stem = folder + "/" + std::string(144, 'b');
  // Guards the arithmetic above: 5 + 150 + 1 + 144 = 300.
  ASSERT_EQ(stem.size(), 300u);
  fs::create_directories(folder);
  write_file("DT_PATH", stem + "\r\n");
  EXPECT_EQ(read_side_file_stem(), stem);
  // The file appears under the long stem, so the stem reaches the writer with no truncation.
  write_deep_mixing_file();
  EXPECT_TRUE(file_exists(stem + ".SIN"));

  // At most 511 bytes are read.
  write_file("DT_PATH", std::string(600, 'c') + "\n");
  // 600 bytes on the line come back as 511, the read limit.
  EXPECT_EQ(read_side_file_stem(), std::string(511, 'c'));
}

// Four records in case order, eight values each (P1' is not written); a
// case not computed is all zeros.
TEST_F(SideFilesTest, DeepMixingFileHoldsTheFourCases) {
  write_file("DT_PATH", "WALL01\n");
  // The seventh of the nine values (999.0) is the one missing from the output, which shows which
  // field is skipped.
  g_deep_mixing_records[0] = {1.5, -10.0, 4.25, 12.3456, 250.1234, 10.0, 999.0, 0.0, 0.0};
  g_deep_mixing_records[3] = {1.5, -10.0, 3.5, 20.5, 300.5, 10.0, 999.0, 45.6789, 3.21};
  EXPECT_EQ(write_deep_mixing_file(), 0);
  EXPECT_EQ(read_file("WALL01.SIN"),
            "1.5000,-10.0000,4.2500,12.3456,250.1234,10.0000,0.0000,0.0000\n"
            "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000\n"
            "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000\n"
            "1.5000,-10.0000,3.5000,20.5000,300.5000,10.0000,45.6789,3.2100\n");
}

// The first caisson in use (slot 2; slot 0 stands on no check point), the
// tide levels as read and the L.W.L. base reactions.
TEST_F(SideFilesTest, CaissonFileDescribesTheCaissonAndItsReactions) {
  write_file("DT_PATH", "WALL01\n");
  g_caisson_used = 1;
  std::strcpy(g_project_name, "ケーソン岸壁");
  g_design_standard = 1;
  g_hwl = 1.8;
  g_lwl = 0.0;
  g_rwl = 1.8;  // the H.W.L. cases' level; the file gives the one read
  g_saved_rwl = 0.6;
  g_wall_crest_level = 1.5;
  g_check_point_count = 1;
  // Only block 2 is tied to the check point; block 0 is also a caisson but is passed over, and its
  // shape code 7 would show if it were picked.
  g_check_points[0].related_blocks[2] = 1;
  g_blocks[0].kind = BLOCK_CAISSON;
  g_blocks[0].shape_code = 7;
  WallBlock& caisson = g_blocks[2];
  caisson.kind = BLOCK_CAISSON;
  caisson.shape_code = 1;
  caisson.unit_weight[0] = 24.0;
  caisson.unit_weight[1] = 14.0;
  caisson.origin_y = -11.0;
  BoxLayout& box = caisson.box;
  // The output takes these by index: 4, 6, 7 then 8, 9, 10 on two lines; crest, 0, origin, 1, 12
  // on the next; 5, 2, 14 after that; the zeros at 3, 11 and 13 appear nowhere.
  const double sizes[15] = {12.5, 0.5, 0.8, 0, 10.0, 1.0, 0.4, 0.2, 15.0, 0.4, 0.2, 0, 0.3, 0, 0.25};
  std::memcpy(box.dimensions, sizes, sizeof sizes);
  box.cells_across = 2;
  box.cell_width_across[0] = 4.2;
  box.cell_width_across[1] = 4.2;
  // Only cells_across widths are written, so this third value must not appear.
  box.cell_width_across[2] = 9.9;  // beyond the count
  box.cells_along = 3;
  for (int i = 0; i < 3; ++i) box.cell_width_along[i] = 4.5;
  box.part_count = 2;
  std::strcpy(box.part_names[0], "中詰砂");
  std::strcpy(box.part_names[1], "蓋コン");
  // Rows are cases and columns are parts, so each part's line lists column `layer` of all four
  // rows.
  const double parts[4][2] = {{10.0, 2.0}, {20.0, 23.0}, {21.0, 23.5}, {11.0, 13.5}};
  for (int row = 0; row < 4; ++row)
    for (int layer = 0; layer < 2; ++layer) box.part_values[row][layer] = parts[row][layer];
  // Both bearing records become the last two lines, in slot order.
  g_caisson_detail_bearing[0] = {250.5, 80.25, 10.0, 0};
  g_caisson_detail_bearing[1] = {300.0, 0.0, 7.5, 1};

  EXPECT_EQ(write_caisson_detail_file(), 0);
  EXPECT_EQ(read_file("WALL01.KSN"),
            "#1\n"
            "0\n"
            "ケーソン岸壁\n"
            "1\n"
            "1.800,0.000,0.600\n"
            "1,24.000,14.000\n"
            "10.000,0.400,0.200\n"
            "15.000,0.400,0.200\n"
            "1.500,12.500,-11.000,0.500,0.300\n"
            "1.000,0.800,0.250\n"
            "2,4.200,4.200\n"
            "3,4.500,4.500,4.500\n"
            "2\n"
            "中詰砂\n"
            "10.000,20.000,21.000,11.000\n"
            "蓋コン\n"
            "2.000,23.000,23.500,13.500\n"
            "0.000\n"
            "0.000,0.000\n"
            "250.500,80.250,10.000,0\n"
            "300.000,0.000,7.500,1\n");
}

// Without a caisson in use nothing is read or written, not even "DT_PATH".
TEST_F(SideFilesTest, NoCaissonNoCaissonFile) {
  // Returns -1 without touching "DT_PATH", and no .KSN file is left.
  EXPECT_EQ(write_caisson_detail_file(), -1);
  EXPECT_TRUE(files_with_extension(".KSN").empty());
}

TEST_F(SideFilesTest, MissingPathFileOrFolderEndsTheRun) {
  // No "DT_PATH" has been written yet, so both writers stop at the path file.
  expect_refused(run_catching_end([] { write_deep_mixing_file(); }),
                 {utf8(u8"データパスファイル (DT_PATH) がオープンできません。")});
  g_caisson_used = 1;
  expect_refused(run_catching_end([] { write_caisson_detail_file(); }),
                 {utf8(u8"データパスファイル (DT_PATH) がオープンできません。")});

  // The folder does not exist, so each writer's message names the full path, stem plus its own
  // extension.
  write_file("DT_PATH", "no_such_folder/WALL01\n");
  expect_refused(run_catching_end([] { write_deep_mixing_file(); }),
                 {utf8(u8"深層混合システム用ファイル (no_such_folder/WALL01.SIN) がオープンできません。")});
  expect_refused(run_catching_end([] { write_caisson_detail_file(); }),
                 {utf8(u8"ケーソン細部設計用ファイル (no_such_folder/WALL01.KSN) がオープンできません。")});
  expect_refused(run_catching_end([] { write_l_block_file(); }),
                 {utf8(u8"Ｌ型用ファイル (no_such_folder/WALL01.KL2) がオープンできません。")});
}

}  // namespace
