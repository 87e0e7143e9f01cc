#include "model/block_outline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "model/blocks_in_use.h"
#include "model/clear_table.h"
#include "model/design_model.h"
#include "model/wall_base_level.h"

namespace {

// Blocks and check points set up record by record; every test starts from
// an empty design model.
class BlockOutlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_table(g_blocks);
    for (WallBlock& block : g_blocks) block.kind = BLOCK_EMPTY;
    clear_table(g_check_points);
    g_check_point_count = 0;
    g_wall_base_level = -1.0;
  }
  void TearDown() override { SetUp(); }
};

constexpr double UNTOUCHED_COORDINATE = 777.0;

struct Vertex {
  double x, y;
};

std::vector<Vertex> outline_of_slot(int slot, int* first_out = nullptr) {
  int first = -7, end = -7;
  EXPECT_EQ(get_block_vertex_range(slot, &first, &end), 0);
  if (first_out) *first_out = first;
  std::vector<Vertex> vertices;
  for (int k = first; k < end; ++k) {
    Vertex v{};
    EXPECT_EQ(get_block_vertex(slot, k, &v.x, &v.y), 0);
    vertices.push_back(v);
  }
  return vertices;
}

void set_polygon(int slot) {
  WallBlock& b = g_blocks[slot];
  b.kind = BLOCK_POLYGON;
  b.origin_x = 5.0;
  b.origin_y = -3.0;
  b.polygon.vertex_count = 3;
  const double x[] = {0, 1, 2}, y[] = {0, 2, 0};
  for (int k = 0; k < 3; ++k) {
    b.polygon.vertex_x[k] = x[k];
    b.polygon.vertex_y[k] = y[k];
  }
}

void set_rectangle(int slot) {
  WallBlock& b = g_blocks[slot];
  b.kind = BLOCK_RECTANGLE;
  b.rectangle.width = 4.0;
  b.rectangle.height = 3.0;
  const double x[] = {1, 1, 5, 5}, y[] = {-5, -2, -2, -5};
  for (int k = 0; k < 4; ++k) {
    b.rectangle.corner_x[k] = x[k];
    b.rectangle.corner_y[k] = y[k];
  }
}

void set_box(int slot, BlockKind kind) {
  WallBlock& b = g_blocks[slot];
  b.kind = kind;
  b.box.outline_count = 4;
  const float x[] = {0.0f, 0.0f, 12.35f, 12.35f}, y[] = {-12.3f, 2.3f, 2.3f, -12.3f};
  for (int k = 0; k < 4; ++k) {
    b.box.outline_x[k] = x[k];
    b.box.outline_y[k] = y[k];
  }
  // Points after the outer outline (cell lines) are not outline vertices.
  b.box.outline_x[4] = 3.0f;
  b.box.outline_y[4] = -50.0f;
  b.box.line_end = 6;
}

void set_corners(double* corner_x, double* corner_y, double left, double bottom) {
  const double x[] = {left, left, left + 2, left + 2}, y[] = {bottom, bottom + 1, bottom + 1, bottom};
  for (int k = 0; k < 4; ++k) {
    corner_x[k] = x[k];
    corner_y[k] = y[k];
  }
}

void set_l_block(int slot) {
  WallBlock& b = g_blocks[slot];
  b.kind = BLOCK_L_SHAPED;
  b.l_block.outline_count = 6;
  const double x[] = {0, 0, 0.6, 0.6, 5.2, 5.2}, y[] = {-4, 3.1, 3.1, -3.2, -3.2, -4};
  for (int k = 0; k < 6; ++k) {
    b.l_block.outline_x[k] = x[k];
    b.l_block.outline_y[k] = y[k];
  }
}

TEST_F(BlockOutlineTest, PolygonVerticesAreShiftedByTheOrigin) {
  set_polygon(0);
  int first = -1;
  std::vector<Vertex> v = outline_of_slot(0, &first);
  EXPECT_EQ(first, 0);
  ASSERT_EQ(v.size(), 3u);
  // Vertex (1,2) of a block with origin (5,-3): (6,-1).
  EXPECT_EQ(v[1].x, 6.0);
  EXPECT_EQ(v[1].y, -1.0);
  EXPECT_EQ(v[0].x, 5.0);
  EXPECT_EQ(v[2].y, -3.0);
}

TEST_F(BlockOutlineTest, RectangleGivesItsFourAbsoluteCornersAsTenToThirteen) {
  set_rectangle(3);
  int first = -1;
  std::vector<Vertex> v = outline_of_slot(3, &first);
  EXPECT_EQ(first, 10);
  ASSERT_EQ(v.size(), 4u);
  // Never the width and height (4, 3).
  EXPECT_EQ(v[0].x, 1.0);
  EXPECT_EQ(v[0].y, -5.0);
  EXPECT_EQ(v[2].x, 5.0);
  EXPECT_EQ(v[2].y, -2.0);
}

TEST_F(BlockOutlineTest, CaissonAndCellularOutlinesAreReadToTheMillimetre) {
  set_box(0, BLOCK_CAISSON);
  set_box(1, BLOCK_CELLULAR);
  for (int slot : {0, 1}) {
    SCOPED_TRACE(slot);
    std::vector<Vertex> v = outline_of_slot(slot);
    ASSERT_EQ(v.size(), 4u);  // only the outer outline
    // 2.3f is 2.2999999523...; read back as 2.3 to the last digit of the
    // double nearest to 2300 * 0.001.
    EXPECT_NE(static_cast<double>(2.3f), 2.3);
    EXPECT_NEAR(v[1].y, 2.3, 1e-12);
    EXPECT_NEAR(v[0].y, -12.3, 1e-12);
    EXPECT_NEAR(v[2].x, 12.35, 1e-12);
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.10f", v[1].y);
    EXPECT_STREQ(printed, "2.3000000000");  // not 2.2999999523
  }
}

TEST_F(BlockOutlineTest, DrawingOutlinePointsKeepTheStoredFloat) {
  // The drawings take the float outline widened, not rounded: 2.3f reads
  // 2.2999999523162842; every other kind reads as get_block_vertex gives it.
  set_box(0, BLOCK_CAISSON);
  set_polygon(1);
  double x = UNTOUCHED_COORDINATE, y = UNTOUCHED_COORDINATE;
  EXPECT_EQ(get_block_outline_point(0, 1, &x, &y), 0);
  EXPECT_EQ(y, static_cast<double>(2.3f));
  EXPECT_NE(y, 2.3);
  EXPECT_EQ(get_block_outline_point(1, 1, &x, &y), 0);
  EXPECT_EQ(x, 6.0);   // 1 + origin 5
  EXPECT_EQ(y, -1.0);  // 2 + origin -3
}

TEST_F(BlockOutlineTest, ABlockIsInUseWhenItStandsOnACheckPointInUse) {
  set_polygon(0);
  set_polygon(1);
  g_check_point_count = 1;
  g_check_points[0].related_blocks[0] = 1;
  g_check_points[0].related_blocks[2] = 1;  // an empty slot
  g_check_points[1].related_blocks[1] = 1;  // a check point not in use
  EXPECT_TRUE(is_block_in_use(0));
  EXPECT_FALSE(is_block_in_use(1));
  EXPECT_FALSE(is_block_in_use(2));
  g_check_points[0].related_blocks[1] = 2;  // only a flag of exactly 1 counts
  EXPECT_FALSE(is_block_in_use(1));
}

TEST_F(BlockOutlineTest, AnyOtherKindIsReadAsTheRoundedFloatOutline) {
  // Kind 6 has no range of its own, but its vertices read like a caisson's:
  // the float 2.3f (2.2999999523...) comes back as 2.3, 12.35f as 12.35.
  set_box(0, static_cast<BlockKind>(6));
  double x = UNTOUCHED_COORDINATE, y = UNTOUCHED_COORDINATE;
  EXPECT_EQ(get_block_vertex(0, 2, &x, &y), 0);
  EXPECT_NEAR(x, 12.35, 1e-12);
  EXPECT_NEAR(y, 2.3, 1e-12);
}

TEST_F(BlockOutlineTest, CornerListsAndTheLShapedOutline) {
  g_blocks[0].kind = BLOCK_WEIGHT_GIVEN;
  set_corners(g_blocks[0].weight_given.corner_x, g_blocks[0].weight_given.corner_y, 1.0, -6.0);
  g_blocks[0].origin_y = -6.0;
  g_blocks[1].kind = BLOCK_CATALOGUE;
  set_corners(g_blocks[1].catalogue.corner_x, g_blocks[1].catalogue.corner_y, 3.0, -7.5);
  set_l_block(2);

  std::vector<Vertex> weight = outline_of_slot(0);
  ASSERT_EQ(weight.size(), 4u);
  EXPECT_EQ(weight[1].x, 1.0);
  EXPECT_EQ(weight[1].y, -5.0);
  std::vector<Vertex> catalogue = outline_of_slot(1);
  ASSERT_EQ(catalogue.size(), 4u);
  EXPECT_EQ(catalogue[3].x, 5.0);
  EXPECT_EQ(catalogue[3].y, -7.5);
  std::vector<Vertex> l_block = outline_of_slot(2);
  ASSERT_EQ(l_block.size(), 6u);
  EXPECT_EQ(l_block[2].x, 0.6);
  EXPECT_EQ(l_block[2].y, 3.1);  // double outline, not rounded through float
}

TEST_F(BlockOutlineTest, SlotsWithoutAnOutlineGiveAnEmptyRange) {
  g_blocks[5].kind = static_cast<BlockKind>(6);
  for (int slot : {4, 5}) {  // empty slot, kind without an outline
    SCOPED_TRACE(slot);
    int first = -7, end = -7;
    EXPECT_EQ(get_block_vertex_range(slot, &first, &end), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 0);
  }
}

// ---- wall base level -------------------------------------------------------

TEST_F(BlockOutlineTest, BaseLevelIsTheLowestVertexOfTheBlocksOnCheckPoints) {
  set_box(0, BLOCK_CAISSON);   // base -12.3 (float, read as -12.3)
  set_rectangle(1);            // base -5
  g_check_point_count = 2;
  g_check_points[0].related_blocks[1] = 1;
  g_check_points[1].related_blocks[0] = 1;
  g_check_points[1].related_blocks[1] = 1;
  EXPECT_EQ(find_wall_base_level(), 0);
  EXPECT_NEAR(g_wall_base_level, -12.3, 1e-12);
}

TEST_F(BlockOutlineTest, BlocksOnNoCheckPointInUseDoNotLowerTheBase) {
  set_rectangle(1);  // base -5, on check point 0
  set_box(2, BLOCK_CAISSON);  // base -12.3, on no check point in use
  set_l_block(3);             // base -4, flag 2 is not "stands on"
  g_blocks[4].kind = BLOCK_EMPTY;  // an empty slot with a flag counts nothing
  g_check_point_count = 1;
  g_check_points[0].related_blocks[1] = 1;
  g_check_points[0].related_blocks[3] = 2;
  g_check_points[0].related_blocks[4] = 1;
  g_check_points[1].related_blocks[2] = 1;  // beyond the count in use
  find_wall_base_level();
  EXPECT_EQ(g_wall_base_level, -5.0);
}

TEST_F(BlockOutlineTest, NoBlockOnACheckPointLeavesTheBaseAt999999) {
  set_rectangle(0);
  set_polygon(1);
  g_check_point_count = 3;  // check points in use, none lists a block
  find_wall_base_level();
  EXPECT_EQ(g_wall_base_level, 999.999);

  g_check_point_count = 0;  // a block listed, but no check point in use
  g_check_points[0].related_blocks[0] = 1;
  find_wall_base_level();
  EXPECT_EQ(g_wall_base_level, 999.999);
}

}  // namespace
