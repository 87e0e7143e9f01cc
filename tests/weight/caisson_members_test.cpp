#include "weight/caisson_members.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/weight/caisson_test.h"
#include "weight/box_cells.h"

namespace {

constexpr double EXACT = 1e-9;

class CaissonMembersTest : public CaissonTest {};

std::vector<std::string> names_of(const CaissonMembers& members) {
  std::vector<std::string> names;
  for (const BoxMember& row : members.rows) names.push_back(row.name);
  return names;
}

TEST_F(CaissonMembersTest, CellGeometryOfC1) {
  const CellGeometry cells = compute_cell_geometry(g_blocks[0]);
  EXPECT_NEAR(cells.cell_centre[0], 2.900, EXACT);
  EXPECT_NEAR(cells.cell_centre[1], 6.025, EXACT);
  EXPECT_NEAR(cells.cell_centre[2], 9.125, EXACT);
  for (int i = 3; i < MAX_CELLS_PER_DIRECTION; ++i) EXPECT_EQ(cells.cell_centre[i], 0.0);
  // (2.9 + 6.025 + 9.125) / 3 = 18.05 / 3
  EXPECT_NEAR(cells.mean_cell_centre, 18.05 / 3.0, EXACT);
  // (2.9·2.9 + 2.85·6.025 + 2.85·9.125) / 8.6 = (8.41 + 17.17125 + 26.00625) / 8.6
  EXPECT_NEAR(cells.width_weighted_centre, 51.5875 / 8.6, EXACT);
  // kv 0: the haunch weights are the widths themselves.
  EXPECT_NEAR(cells.haunch_weighted_centre, 51.5875 / 8.6, EXACT);
  // (4.475 + 7.575) / 2
  EXPECT_NEAR(cells.mean_partition_centre, 6.025, EXACT);
}

TEST_F(CaissonMembersTest, CellPositionsIgnoreTheBodyWidthAndWeightHaunchesByClearWidth) {
  WallBlock& block = g_blocks[0];
  block.box.dimensions[BOX_BODY_WIDTH] = 12.0;  // not 2·tw + Σw + 2·tp
  block.box.dimensions[BOX_VERTICAL_HAUNCH] = 0.2;
  CellGeometry cells = compute_cell_geometry(block);
  EXPECT_NEAR(cells.cell_centre[0], 2.900, EXACT);
  EXPECT_NEAR(cells.cell_centre[2], 9.125, EXACT);
  // (2.5·2.9 + 2.45·6.025 + 2.45·9.125) / 7.4 = (7.25 + 14.76125 + 22.35625) / 7.4
  EXPECT_NEAR(cells.haunch_weighted_centre, 44.3675 / 7.4, EXACT);
  // Shape code 6: no origin-side footing, every position 1.0 nearer.
  block.shape_code = 6;
  cells = compute_cell_geometry(block);
  EXPECT_NEAR(cells.cell_centre[0], 1.900, EXACT);
  EXPECT_NEAR(cells.mean_partition_centre, 5.025, EXACT);
  // But the body centre moves with Bb: the bottom slab at e + Bb/2 = 6.0.
  EXPECT_NEAR(build_caisson_members(0).rows[0].x, 6.0, EXACT);
}

// The rows of the table by shape code and vertical haunch, with the
// footing centroid, the footing-haunch centroid and width (C1: Bb 10, bf
// 1.0, kf 0.3; e = bf for codes up to 4, else 0).
TEST_F(CaissonMembersTest, RowsAndFootingsByShapeCode) {
  struct ShapeCase {
    int code;
    double kv;
    int rows;
    int footings;
    double footing_x, haunch_x, haunch_width;
  };
  const ShapeCase cases[] = {
      {1, 0.0, 7, 2, 6.0, 6.0, 0.3},        // xb = 1 + 5
      {2, 0.2, 11, 2, 6.0, 6.0, 1.0},       // trapezoidal: haunch bf wide
      {3, 0.2, 11, 1, 0.5, 0.9, 0.3},       // bf/2, bf − kf/3 = 1 − 0.1
      {4, 0.0, 7, 1, 0.5, 2.0 / 3.0, 1.0},  // bf/2, 2·bf/3
      {6, 0.0001, 11, 1, 10.5, 10.1, 0.3},  // Bb + bf/2, Bb + kf/3
      {7, 0.2, 11, 1, 10.5, 10.0 + 1.0 / 3.0, 1.0},  // Bb + bf/3
      {5, 0.2, 9, 0, 0, 0, 0},
      {5, 0.0, 5, 0, 0, 0, 0},
      {0, 0.2, 9, 0, 0, 0, 0},
      {1, 0.00009, 7, 2, 6.0, 6.0, 0.3},  // kv below 0.0001: no haunch rows
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << ", kv " << c.kv);
    g_blocks[0].shape_code = static_cast<std::int16_t>(c.code);
    g_blocks[0].box.dimensions[BOX_VERTICAL_HAUNCH] = c.kv;
    const CaissonMembers members = build_caisson_members(0);
    ASSERT_EQ(static_cast<int>(members.rows.size()), c.rows);
    if (c.footings == 0) continue;
    const BoxMember& footing = members.rows[c.rows - 2];
    const BoxMember& haunch = members.rows[c.rows - 1];
    EXPECT_EQ(std::string(footing.name), "フーチング      ");
    EXPECT_EQ(footing.count, c.footings);
    EXPECT_EQ(haunch.count, c.footings);
    EXPECT_NEAR(footing.x, c.footing_x, EXACT);
    EXPECT_NEAR(haunch.x, c.haunch_x, EXACT);
    EXPECT_NEAR(haunch.width, c.haunch_width, EXACT);
    EXPECT_EQ(haunch.divisor, 2);
    EXPECT_NEAR(footing.y, 0.3, EXACT);      // tf/2
    EXPECT_NEAR(haunch.y, 0.6 + 0.1, EXACT);  // tf + kf/3
  }
}

TEST_F(CaissonMembersTest, NamesInTheirOrderWithAndWithoutHaunches) {
  g_blocks[0].box.dimensions[BOX_VERTICAL_HAUNCH] = 0.2;
  const std::vector<std::string> all = {
      "底  版          ", "側  壁    縦断側", "隔  壁    縦断側", "側  壁    横断側",
      "隔  壁    横断側", "垂直ハンチ      ", "水平ハンチ横断側", "水平ハンチ縦断側",
      "隅角部ハンチ    ", "フーチング      ", "フーチングハンチ"};
  EXPECT_EQ(names_of(build_caisson_members(0)), all);
  for (const std::string& name : all) EXPECT_EQ(name.size(), 16u) << name;
  // kv 0 removes the four haunch rows, whatever kh.
  g_blocks[0].box.dimensions[BOX_VERTICAL_HAUNCH] = 0.0;
  g_blocks[0].box.dimensions[BOX_HORIZONTAL_HAUNCH] = 0.3;
  const std::vector<std::string> without = {all[0], all[1], all[2], all[3],
                                            all[4], all[9], all[10]};
  EXPECT_EQ(names_of(build_caisson_members(0)), without);
}

// C2 = C1 with kv = kh = 0.2: Bi = 10 − 0.9 − 0.5 = 8.6, hw = 11.9, ym = 6.55.
TEST_F(CaissonMembersTest, HaunchRowsOfC2) {
  g_blocks[0].box.dimensions[BOX_VERTICAL_HAUNCH] = 0.2;
  g_blocks[0].box.dimensions[BOX_HORIZONTAL_HAUNCH] = 0.2;
  struct Expected {
    double width, length, height;
    int count, divisor;
    double x, y;
  };
  const double mean = 18.05 / 3.0;
  const Expected expected[] = {
      {10.0, 15.0, 0.6, 1, 1, 6.0, 0.3},
      {0.45, 15.0, 11.9, 2, 1, 6.0, 6.55},
      {0.25, 15.0, 11.9, 2, 1, 6.025, 6.55},
      {8.6, 0.45, 11.9, 2, 1, 51.5875 / 8.6, 6.55},
      {8.6, 0.25, 11.9, 3, 1, 51.5875 / 8.6, 6.55},
      // 4·3·4 = 48 vertical haunches over hw
      {0.2, 0.2, 11.9, 48, 2, mean, 6.55},
      // across: Bi − 2·3·0.2 = 7.4, 2·ny = 8, at ts + kh/3
      {7.4, 0.2, 0.2, 8, 2, 44.3675 / 7.4, 0.6 + 0.2 / 3.0},
      // along: 15 − 0.9 − 3·0.25 − 2·4·0.2 = 11.75, 2·nx = 6
      {0.2, 11.75, 0.2, 6, 2, mean, 0.6 + 0.2 / 3.0},
      // corner pyramids, KESON 1: ts + 3·kh/8 = 0.675
      {0.2, 0.2, 0.2, 48, 3, mean, 0.675},
      {1.0, 15.0, 0.6, 2, 1, 6.0, 0.3},
      {0.3, 15.0, 0.3, 2, 2, 6.0, 0.7},
  };
  const CaissonMembers members = build_caisson_members(0);
  ASSERT_EQ(members.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < members.rows.size(); ++i) {
    SCOPED_TRACE(i);
    const BoxMember& row = members.rows[i];
    const Expected& e = expected[i];
    EXPECT_NEAR(row.width, e.width, EXACT);
    EXPECT_NEAR(row.length, e.length, EXACT);
    EXPECT_NEAR(row.height, e.height, EXACT);
    EXPECT_EQ(row.count, e.count);
    EXPECT_EQ(row.divisor, e.divisor);
    EXPECT_NEAR(row.x, e.x, EXACT);
    EXPECT_NEAR(row.y, e.y, EXACT);
  }
  // KESON 0: the corner haunches at ts + kh/3.
  g_option_keson = 0;
  EXPECT_NEAR(build_caisson_members(0).rows[8].y, 0.6 + 0.2 / 3.0, EXACT);
}

// One cell each way: the partition rows stay with count 0, and the mean
// partition centre is 0.
TEST_F(CaissonMembersTest, SingleCellKeepsPartitionRowsOfCountZero) {
  WallBlock& block = g_blocks[0];
  block.box.cells_across = 1;
  block.box.cells_along = 1;
  const CaissonMembers members = build_caisson_members(0);
  ASSERT_EQ(members.rows.size(), 7u);
  EXPECT_EQ(members.rows[2].count, 0);
  EXPECT_EQ(members.rows[2].x, 0.0);
  EXPECT_EQ(members.rows[4].count, 0);
  // One cell of 2.90 at 1.45 + 1.45.
  EXPECT_NEAR(members.cells.mean_cell_centre, 2.9, EXACT);
  EXPECT_NEAR(members.rows[3].x, 2.9, EXACT);
}

TEST(WidthGroupsTest, GroupsWithinTheToleranceInOrderOfFirstAppearance) {
  const double widths[] = {2.50, 2.50005, 3.00};
  const std::vector<WidthGroup> groups = group_equal_widths(widths, 3);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].width, 2.50);  // the first width is the value
  EXPECT_EQ(groups[0].count, 2);
  EXPECT_EQ(groups[1].width, 3.00);
  EXPECT_EQ(groups[1].count, 1);
  // 0.0001 apart is not within (strict).
  const double apart[] = {2.5, 2.5001};
  EXPECT_EQ(group_equal_widths(apart, 2).size(), 2u);
  // A count of 0 still uses the first width.
  const std::vector<WidthGroup> none = group_equal_widths(widths, 0);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].width, 2.50);
  EXPECT_EQ(none[0].count, 1);
}

TEST(WidthGroupsTest, CombinesAlongOuterAcrossInner) {
  const double across[] = {2.5, 2.5, 3.0};
  const double along[] = {3.0, 2.5};
  const std::vector<CellSize> sizes =
      combine_width_groups(group_equal_widths(across, 3), group_equal_widths(along, 2));
  ASSERT_EQ(sizes.size(), 4u);
  const CellSize expected[] = {{2.5, 3.0, 2}, {3.0, 3.0, 1}, {2.5, 2.5, 2}, {3.0, 2.5, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(sizes[i].across, expected[i].across) << i;
    EXPECT_EQ(sizes[i].along, expected[i].along) << i;
    EXPECT_EQ(sizes[i].count, expected[i].count) << i;
  }
}

}  // namespace
