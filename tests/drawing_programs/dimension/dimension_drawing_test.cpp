#include "drawing_programs/dimension/dimension_drawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "run/record_allocation.h"
#include "tests/drawing_programs/dimension/caisson_blocks.h"
#include "tests/drawing_programs/dimension/dimension_page_test.h"
#include "tests/drawing_programs/dimension/l_blocks.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

namespace {

namespace fs = std::filesystem;

class DimensionDrawingTest : public DimensionPageTest {
 protected:
  void SetUp() override {
    DimensionPageTest::SetUp();
    const int run[6] = {26, 12, 16, 9, 5, 7};
    std::memcpy(g_run_date_time, run, sizeof run);
    std::strcpy(g_data_name, "DATA");
  }
  void TearDown() override {
    g_allocation_refusal = nullptr;
    DimensionPageTest::TearDown();
  }
};

// The portrait frame, the title rule and the title of a block page.
std::string page_head(const char* page_name, const std::string& title) {
  return std::string(page_name) + "\n46  65\n" +
         "L  100  300 4000  300 0 3\n"
         "L 4000  300 4000 6200 0 3\n"
         "L 4000 6200  100 6200 0 3\n"
         "L  100 6200  100  300 0 3\n"
         "L  100  500 4000  500 0 3\n"
         "K  300  450  100  100    0 2\n" +
         title + "\n";
}

// A caisson in slot 3 and an L-shaped block in slot 7: the list names page
// 03 then page 07, each opening a sheet ("$1", the name in column 21), and
// has no end line.
TEST_F(DimensionDrawingTest, OnePagePerBlockInSlotOrder) {
  set_example_caisson(3);
  set_l_block(7, {2, 5, 0.6, 1, 0, 6, 0.4, 0.5, 0, 10, 0.4, 0.2, 0, {2.5}}, "L-BLOCK");
  EXPECT_EQ(write_dimension_drawings(), 0);
  EXPECT_EQ(read_file("GVRKESON.PDT"),
            "寸法図\n"
            "  26  12  16   9   5   7        DATA\n"
            "$1                  M_KZM03.PZK\n"
            "$1                  M_KZM07.PZK\n");
  EXPECT_EQ(files_with_extension(".PZK"), (std::vector<std::string>{"M_KZM03.PZK", "M_KZM07.PZK"}));
  const std::string caisson = read_file("M_KZM03.PZK");
  const std::string head = page_head("M_KZM03.PZK", "《 ケーソン各部の寸法 》  〈 EXAMPLE 〉");
  EXPECT_EQ(caisson.substr(0, head.size()), head);
  // The caisson's views follow: the section outline first.
  EXPECT_EQ(caisson.substr(head.size(), 2), "L ");
  const std::string l_head = page_head("M_KZM07.PZK", "《 Ｌ型ブロック各部の寸法 》〈 L-BLOCK 〉");
  EXPECT_EQ(read_file("M_KZM07.PZK").substr(0, l_head.size()), l_head);
  // The point lists are freed after each page.
  EXPECT_EQ(g_side_points.x, nullptr);
  EXPECT_EQ(g_plan_points.x, nullptr);
}

TEST_F(DimensionDrawingTest, CellularBlockPageTitle) {
  set_small_box(0, BLOCK_CELLULAR, 5, 0, 0, 0);
  EXPECT_EQ(write_dimension_drawings(), 0);
  const std::string head = page_head("M_KZM00.PZK", "《 セルラー各部の寸法 》  〈 SMALL 〉");
  EXPECT_EQ(read_file("M_KZM00.PZK").substr(0, head.size()), head);
}

// Only polygon and rectangle blocks: nothing to draw, -1, and an older page
// list of another data set is removed so that it cannot be printed as this
// one's drawings.
TEST_F(DimensionDrawingTest, NothingToDrawRemovesAnOlderList) {
  g_blocks[0].kind = BLOCK_POLYGON;
  g_blocks[1].kind = BLOCK_RECTANGLE;
  write_file("GVRKESON.PDT", "寸法図\nOLDER\n$1                  M_KZM00.PZK\n");
  EXPECT_EQ(write_dimension_drawings(), -1);
  EXPECT_FALSE(file_exists("GVRKESON.PDT"));
  EXPECT_TRUE(files_with_extension(".PZK").empty());
}

struct RefusalCase {
  const char* label;
  std::function<void()> set_blocks;
  const char8_t* message;
};

// A block that cannot be drawn is refused before the list is opened: no
// list, no page (not even of a good block before it), status -1.
TEST_F(DimensionDrawingTest, BlocksThatCannotBeDrawnAreRefusedBeforeAnyOutput) {
  auto good_then = [](std::function<void()> set_bad) {
    return [set_bad] {
      set_example_caisson(0);
      set_bad();
    };
  };
  const RefusalCase cases[] = {
      {"no cell along",
       good_then([] {
         set_caisson(4, {BLOCK_CAISSON, 5, 4, 0.5, 0, 3, 0, 0.5, 0, 5, 0.5, 0, 0.25, 0.2, 0, {2}, {}},
                     "NO-ALONG", {{0, 0}, {3, 4}});
       }),
       u8"5 番目のブロック (NO-ALONG) の縦断方向の室数 (0) が範囲外です。"},
      {"no cell across",
       good_then([] {
         set_caisson(2, {BLOCK_CELLULAR, 5, 4, 0.5, 0, 3, 0, 0.5, 0, 5, 0.5, 0, 0.25, 0.2, 0, {}, {4}},
                     "NO-ACROSS", {{0, 0}, {3, 4}});
       }),
       u8"3 番目のブロック (NO-ACROSS) の横断方向の室数 (0) が範囲外です。"},
      // A block of no size at all: section and side widths 0 + 0.
      {"no width",
       good_then([] {
         set_caisson(1, {BLOCK_CAISSON, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {0}, {0}}, "DOT",
                     {{1, 1}, {1, 1}});
       }),
       u8"2 番目のブロック (DOT) の断面図と側面図の幅の合計 (0.000) が 0 以下のため"},
      // A flat section 3 m wide and L = 0: the widths add up to 3, the
      // section and plan heights to 0 + 0.
      {"no height",
       good_then([] {
         set_caisson(1, {BLOCK_CAISSON, 5, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, {3}, {0}}, "FLAT",
                     {{0, 0}, {3, 0}});
       }),
       u8"2 番目のブロック (FLAT) の断面図と平面図の高さの合計 (0.000) が 0 以下のため"},
      // An L-shaped block of no size: every point at (0, 0).
      {"L-shaped block of no size",
       good_then([] { set_l_block(6, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}}, "EMPTY-L"); }),
       u8"7 番目のブロック (EMPTY-L) の断面図と側面図の幅の合計 (0.000) が 0 以下のため"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.label);
    reset_design_model();
    c.set_blocks();
    expect_refused(run_catching_end([] { write_dimension_drawings(); }), {utf8(c.message)});
    EXPECT_FALSE(file_exists("GVRKESON.PDT"));
    EXPECT_TRUE(files_with_extension(".PZK").empty());
  }
}

// The point lists come in the order s_x, s_y, h_x, h_y; the one that cannot
// be had is named, status -1.
TEST_F(DimensionDrawingTest, PointListThatCannotBeAllocatedIsNamed) {
  const char8_t* messages[] = {u8"メモリー(s_x)が確保できません", u8"メモリー(s_y)が確保できません",
                               u8"メモリー(h_x)が確保できません", u8"メモリー(h_y)が確保できません"};
  static int allocations_left;
  for (int refused = 0; refused < 4; ++refused) {
    SCOPED_TRACE(refused);
    set_example_caisson(0);
    allocations_left = refused;
    g_allocation_refusal = [](std::size_t, std::size_t) { return allocations_left-- == 0; };
    expect_refused(run_catching_end([] { write_dimension_drawings(); }), {utf8(messages[refused])});
    g_allocation_refusal = nullptr;
    free_view_points();
  }
}

// A page list that cannot be created is an "error" box naming it, status -1.
TEST_F(DimensionDrawingTest, PageListThatCannotBeCreatedIsAnError) {
  set_example_caisson(0);
  fs::create_directory("GVRKESON.PDT");
  expect_refused(run_catching_end([] { write_dimension_drawings(); }), {"GVRKESON.PDT"});
}

}  // namespace
