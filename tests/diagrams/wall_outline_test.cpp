#include "diagrams/wall_outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/design_model.h"
#include "tests/support/design_model_test.h"
#include "tests/support/file_text.h"
#include "tests/diagrams/section_drawing_test.h"

namespace {

// Mapping of these tests: paper x = 3600 - trunc(level x 100), paper
// y = 4000 - trunc(x x 100).
constexpr SectionMapping MAPPING{3600, 4000, 0.0, 0.0, 100.0};

class WallOutlineTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
    g_check_point_count = 1;
  }

  // The records written for the blocks in use, one string per line.
  static std::vector<std::string> drawn(WallOutlineStyle style = {70, false}) {
    DrawingPage page;
    begin_drawing_page(&page, "W.PZK", PORTRAIT_SHEET);
    write_wall_outline(&page, MAPPING, style);
    finish_drawing_page(&page);
    std::vector<std::string> lines;
    const std::string text = read_file("W.PZK");
    std::size_t start = text.find('\n', text.find('\n') + 1) + 1;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }
};

void set_box_points(WallBlock& b, const std::vector<std::pair<float, float>>& points) {
  for (std::size_t k = 0; k < points.size(); ++k) {
    b.box.outline_x[k] = points[k].first;
    b.box.outline_y[k] = points[k].second;
  }
}

TEST_F(WallOutlineTest, APolygonIsClosedAndLettered) {
  // (0,0) (0,2) (2,0) on origin (1,1); letter point (2, 1.5), report
  // position 27: letter 'A' + 27 mod 26 = 'B' at (3600 - 150 + 70/2,
  // 4000 - 200 + 70/4) = (3485, 3817).
  WallBlock& b = g_blocks[0];
  b.kind = BLOCK_POLYGON;
  b.origin_x = 1.0;
  b.origin_y = 1.0;
  b.polygon.vertex_count = 3;
  b.polygon.vertex_y[1] = 2.0;
  b.polygon.vertex_x[2] = 2.0;
  b.label_x = 2.0;
  b.label_y = 1.5;
  g_block_report_order[0] = 27;
  g_check_points[0].related_blocks[0] = 1;
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "L 3500 3900 3300 3900 0 3", "L 3300 3900 3500 3700 0 3",
                         "L 3500 3700 3500 3900 0 3", "K 3485 3817   70   70   90 2", "B"}));
}

TEST_F(WallOutlineTest, ABlockOnNoCheckPointInUseDrawsNothing) {
  g_blocks[0].kind = BLOCK_POLYGON;
  g_blocks[0].polygon.vertex_count = 3;
  g_check_points[1].related_blocks[0] = 1;  // check point 2 is not in use
  EXPECT_TRUE(drawn().empty());
}

TEST_F(WallOutlineTest, CaissonCellsThenBrokenPairsUpToTheListEnd) {
  // Outline of 4 points, one cell of 6 points (5 records), then pairs from
  // point 10: with a list end of 14 the pairs 10-11 and 12-13, with 13 only
  // 10-11 (point 13 is not in the list).
  WallBlock& b = g_blocks[0];
  b.kind = BLOCK_CAISSON;
  b.box.outline_count = 4;
  b.box.cells_across = 1;
  set_box_points(b, {{0, 0}, {0, 2}, {2, 2}, {2, 0},                          // outline
                     {0.5f, 2}, {0.5f, 0.5f}, {1, 0.5f}, {1.5f, 0.5f}, {1.5f, 2}, {1, 2},  // cell
                     {0.25f, 0}, {0.25f, 2}, {1.75f, 0}, {1.75f, 2}});        // pairs
  g_check_points[0].related_blocks[0] = 1;
  b.box.line_end = 14;
  std::vector<std::string> lines = drawn();
  ASSERT_EQ(lines.size(), 4u + 5u + 2u + 2u);
  EXPECT_EQ(lines[4], "L 3400 3950 3550 3950 0 3");  // (0.5, 2) - (0.5, 0.5)
  EXPECT_EQ(lines[9], "L 3600 3975 3400 3975 1 3");  // (0.25, 0) - (0.25, 2), broken
  EXPECT_EQ(lines[10], "L 3600 3825 3400 3825 1 3");
  b.box.line_end = 13;
  EXPECT_EQ(drawn().size(), 4u + 5u + 1u + 2u);
}

TEST_F(WallOutlineTest, RecordCountsOfCaissonLists) {
  // n outline records, five per caisson cell, then one broken record per
  // pair (j, j + 1) from n + 6m while j + 1 < t.
  const struct {
    int n, m, t;
    std::size_t records;
  } cases[] = {
      {10, 4, 34, 10 + 20},          // the cells end the list: no pair
      {10, 4, 37, 10 + 20 + 1},      // odd t: pair 34-35 only (36-37 is not in the list)
      {10, 4, 38, 10 + 20 + 2},      // pairs 34-35, 36-37
      {10, 0, 14, 10 + 2},           // no cells: pairs from point n
      {10, 4, 20, 10 + 20},          // a list end before the pairs: none
  };
  WallBlock& b = g_blocks[0];
  b.kind = BLOCK_CAISSON;
  g_check_points[0].related_blocks[0] = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    b.box.outline_count = static_cast<std::int16_t>(c.n);
    b.box.cells_across = static_cast<std::int16_t>(c.m);
    b.box.line_end = static_cast<std::int16_t>(c.t);
    EXPECT_EQ(drawn().size(), c.records + 2u);  // and the letter
  }
}

TEST_F(WallOutlineTest, CellularCellsAreTwoSeparateLines) {
  // Two cells of 4 points: records 4-5, 6-7, 8-9, 10-11; pairs from 12.
  WallBlock& b = g_blocks[0];
  b.kind = BLOCK_CELLULAR;
  b.box.outline_count = 4;
  b.box.cells_across = 2;
  b.box.line_end = 12;
  set_box_points(b, {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0.5f, 0}, {0.5f, 2}, {0.7f, 0}, {0.7f, 2},
                     {1.3f, 0}, {1.3f, 2}, {1.5f, 0}, {1.5f, 2}});
  g_check_points[0].related_blocks[0] = 1;
  std::vector<std::string> lines = drawn();
  ASSERT_EQ(lines.size(), 4u + 4u + 2u);
  // Points 6-7 at x 0.7f = 0.69999998..: the float is not rounded, so
  // trunc(69.999998) = 69 and paper y 4000 - 69 = 3931.
  EXPECT_EQ(lines[5], "L 3600 3931 3400 3931 0 3");
}

TEST_F(WallOutlineTest, LShapedMembersByShapeCode) {
  WallBlock& b = g_blocks[0];
  b.kind = BLOCK_L_SHAPED;
  g_check_points[0].related_blocks[0] = 1;
  // Point k at (0.25 k, 0.5 k): paper (3600 - 50 k, 4000 - 25 k).
  for (int k = 0; k < 23; ++k) {
    b.l_block.outline_x[k] = 0.25 * k;
    b.l_block.outline_y[k] = 0.5 * k;
  }
  // Code 1: 17 outline points, then n-(n+1), (n+1)-(n+2), (n+2)-(n+3) and
  // (n+4)-(n+5): points 17-18 first, 21-22 last (no 20-21).
  b.shape_code = 1;
  b.l_block.outline_count = 17;
  std::vector<std::string> lines = drawn();
  ASSERT_EQ(lines.size(), 17u + 4u + 2u);
  EXPECT_EQ(lines[17], "L 2750 3575 2700 3550 0 3");
  EXPECT_EQ(lines[20], "L 2550 3475 2500 3450 0 3");
  // Code 3 (inclined front wall): six fixed members, the first 3-9, the
  // last 15-16.
  b.shape_code = 3;
  lines = drawn();
  ASSERT_EQ(lines.size(), 17u + 6u + 2u);
  EXPECT_EQ(lines[17], "L 3450 3925 3150 3775 0 3");
  EXPECT_EQ(lines[22], "L 2850 3625 2800 3600 0 3");
}

TEST_F(WallOutlineTest, ACatalogueShapeIsDrawnByItsEdgesMirroredByItsFacing) {
  // Shape of width 2: points 1 (0, 0), 2 (0, 1), 3 (1, 1); edges 1-2 and
  // 2-3. Block origin (4, 0), facing 1: x = 2 - px + 4.
  CatalogueShape& shape = g_catalogue_shapes[0];
  shape.width = 2.0;
  shape.point_x[3] = 1.0;
  shape.point_y[2] = shape.point_y[3] = 1.0;
  shape.edge_count = 2;
  shape.edge_from[1] = 1;
  shape.edge_to[1] = 2;
  shape.edge_from[2] = 2;
  shape.edge_to[2] = 3;
  WallBlock& b = g_blocks[0];
  b.kind = BLOCK_CATALOGUE;
  b.origin_x = 4.0;
  b.catalogue.facing = 1;
  g_check_points[0].related_blocks[0] = 1;
  std::vector<std::string> lines = drawn();
  ASSERT_EQ(lines.size(), 2u + 2u);
  EXPECT_EQ(lines[0], "L 3600 3400 3500 3400 0 3");  // (6, 0) - (6, 1)
  EXPECT_EQ(lines[1], "L 3500 3400 3500 3500 0 3");  // (6, 1) - (5, 1)
}

TEST_F(WallOutlineTest, TheEmbankmentSurfaceOnlyWhenAskedAndInModeOne) {
  g_embankment_shape.count = 3;
  g_embankment_shape.x[1] = 1.0;
  g_embankment_shape.x[2] = 2.0;
  g_embankment_shape.y[2] = 1.0;
  g_embankment_shape_mode = 1;
  EXPECT_EQ(drawn({70, true}), (std::vector<std::string>{"L 3600 4000 3600 3900 0 3",
                                                          "L 3600 3900 3500 3800 0 3"}));
  EXPECT_TRUE(drawn({70, false}).empty());
  g_embankment_shape_mode = 0;
  EXPECT_TRUE(drawn({70, true}).empty());
}

using KitWallOutlineTest = SectionDrawingTest;

TEST_F(KitWallOutlineTest, TheKitFormTakesTheKitMappingAndLetterSize) {
  // Section K on the force-summary page (scale 163, y_min -13.54397, x_min
  // -1), base point (3800, 5255): 8 closed records, the first from (-1, -12)
  // = (3549, 5255) to (-1, -11) = (3800 - trunc(2.54397 × 163 = 414.67),
  // 5255) = (3386, 5255). Letter point (5, -5): (3800 - trunc(8.54397 × 163
  // = 1392.67) + 35, 5255 - 978 + 70 / 4) = (2443, 4294).
  set_force_summary_state();
  const std::vector<std::string> lines =
      records([](DrawingPage* page) { write_wall_outline(page, 3800, 5255, 1); });
  ASSERT_EQ(lines.size(), 8u + 2u);
  EXPECT_EQ(lines[0], "L 3549 5255 3386 5255 0 3");
  EXPECT_EQ(lines[8], "K 2443 4294   70   70   90 2");
  EXPECT_EQ(lines[9], "A");
}

}  // namespace
