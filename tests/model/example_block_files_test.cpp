#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/block_file.h"
#include "model/check_point_file.h"
#include "model/condition_file.h"
#include "model/design_model.h"
#include "model/given_earth_pressure_file.h"
#include "tests/support/design_model_test.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"

namespace {

// The block, check-point and given-pressure files of the example data sets,
// read with their condition file the way a run reads them.
class ExampleBlockFilesTest : public DesignModelTest {
 protected:
  void read_data_set(const std::string& folder) {
    copy_data_set(examples_folder() / folder);
    read_condition_file();
    read_block_file();
    read_check_point_file();
    read_given_earth_pressures();
  }
};

using Outline = std::vector<std::pair<double, double>>;

// The outline of a block in section coordinates, by its kind.
Outline outline_of(const WallBlock& block) {
  Outline points;
  switch (block.kind) {
    case BLOCK_POLYGON:
      for (int k = 0; k < block.polygon.vertex_count; ++k)
        points.emplace_back(block.polygon.vertex_x[k] + block.origin_x,
                            block.polygon.vertex_y[k] + block.origin_y);
      break;
    case BLOCK_RECTANGLE:
      for (int k = 0; k < BLOCK_CORNERS; ++k)
        points.emplace_back(block.rectangle.corner_x[k], block.rectangle.corner_y[k]);
      break;
    case BLOCK_CAISSON:
    case BLOCK_CELLULAR:
      for (int k = 0; k < block.box.outline_count; ++k)
        points.emplace_back(block.box.outline_x[k], block.box.outline_y[k]);
      break;
    case BLOCK_L_SHAPED:
      for (int k = 0; k < block.l_block.outline_count; ++k)
        points.emplace_back(block.l_block.outline_x[k], block.l_block.outline_y[k]);
      break;
    case BLOCK_WEIGHT_GIVEN:
      for (int k = 0; k < BLOCK_CORNERS; ++k)
        points.emplace_back(block.weight_given.corner_x[k], block.weight_given.corner_y[k]);
      break;
    case BLOCK_CATALOGUE:
      for (int k = 0; k < BLOCK_CORNERS; ++k)
        points.emplace_back(block.catalogue.corner_x[k], block.catalogue.corner_y[k]);
      break;
    default:
      break;
  }
  return points;
}

// Twice the signed area: negative for a clockwise outline (x right, y up).
double twice_signed_area(const Outline& points) {
  double sum = 0.0;
  for (size_t i = 0; i < points.size(); ++i) {
    const auto& [x1, y1] = points[i];
    const auto& [x2, y2] = points[(i + 1) % points.size()];
    sum += x1 * y2 - x2 * y1;
  }
  return sum;
}

void expect_clockwise_outlines() {
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (is_empty_slot(g_blocks[slot])) continue;
    SCOPED_TRACE(g_blocks[slot].name);
    Outline points = outline_of(g_blocks[slot]);
    EXPECT_GE(points.size(), 3u);
    EXPECT_LT(twice_signed_area(points), 0.0);
  }
}

// ---- Caisson quay wall of -11 m --------------------------------------------

TEST_F(ExampleBlockFilesTest, CaissonOnTheMoundWithItsCap) {
  read_data_set("caisson_quay_wall");
  const WallBlock& caisson = g_blocks[0];
  EXPECT_EQ(caisson.kind, BLOCK_CAISSON);
  EXPECT_EQ(caisson.shape_code, 1);  // horizontal footing on both sides
  EXPECT_STREQ(caisson.name, "ケーソン");
  EXPECT_EQ(caisson.origin_x, -1.0);
  EXPECT_EQ(caisson.origin_y, -12.0);
  EXPECT_EQ(caisson.unit_weight[0], 24.0);
  EXPECT_EQ(caisson.unit_weight[1], 13.9);
  const BoxLayout& box = caisson.box;
  EXPECT_EQ(box.cells_across, 3);
  EXPECT_EQ(box.cells_along, 4);
  EXPECT_EQ(box.dimensions[0], 13.0);  // -12.0 to +1.0
  EXPECT_EQ(box.dimensions[4], 10.0);
  EXPECT_EQ(box.dimensions[5], 1.0);
  EXPECT_EQ(box.dimensions[8], 15.0);
  // Across: 2 x 0.45 + 2 x 0.20 + 3 x 2.9 = 10.0; along: 2 x 0.45 + 3 x 0.20
  // + 4 x 3.375 = 15.0.
  EXPECT_EQ(box.cell_width_across[2], 2.9);
  EXPECT_EQ(box.cell_width_along[3], 3.375);
  EXPECT_EQ(box.part_count, 2);
  EXPECT_STREQ(box.part_names[0], "蓋コンクリート");
  EXPECT_STREQ(box.part_names[1], "中詰砂");
  // Fill 13.0 - 0.8 (bottom slab) = 0.5 + 11.7.
  EXPECT_EQ(box.part_values[FILL_THICKNESS][1], 11.7);
  EXPECT_EQ(box.part_values[FILL_UNIT_WEIGHT][0], 22.6);
  EXPECT_EQ(box.outline_count, 10);
  EXPECT_EQ(box.outline_x[0], -1.0f);
  EXPECT_EQ(box.outline_y[0], -12.0f);
  EXPECT_EQ(box.outline_x[3], 0.0f);
  EXPECT_EQ(box.outline_y[3], -10.9f);
  EXPECT_EQ(box.outline_y[4], 1.0f);
  // 10 outline points, 3 cells of 6 points, 3 lid lines of 2 points.
  EXPECT_EQ(box.line_end, 10 + 3 * 6 + 3 * 2);
  EXPECT_EQ(box.outline_x[10], 0.45f);
  EXPECT_EQ(box.outline_y[33], 0.5f);

  const WallBlock& cap = g_blocks[1];
  EXPECT_EQ(cap.kind, BLOCK_POLYGON);
  EXPECT_STREQ(cap.name, "上部工");
  EXPECT_EQ(cap.origin_y, 1.0);
  EXPECT_EQ(cap.polygon.vertex_count, 5);
  EXPECT_EQ(cap.polygon.vertex_y[2] + cap.origin_y, g_crest_level_input);  // +3.0

  // The cap is reported first: A cap, B caisson.
  EXPECT_EQ(g_block_report_order[0], 1);
  EXPECT_EQ(g_block_report_order[1], 0);
  for (int slot = 2; slot < MAX_BLOCKS; ++slot) EXPECT_TRUE(is_empty_slot(g_blocks[slot]));
  EXPECT_EQ(g_catalogue_shape_count, 0);
  expect_clockwise_outlines();
}

TEST_F(ExampleBlockFilesTest, CaissonCheckPointsAtItsTopAndBase) {
  read_data_set("caisson_quay_wall");
  ASSERT_EQ(g_check_point_count, 2);
  const CheckPoint& a = g_check_points[0];
  EXPECT_EQ(a.x, 0.0);
  EXPECT_EQ(a.level, 1.0);
  EXPECT_EQ(a.friction, 0.5);
  EXPECT_FALSE(block_stands_on(a, 0));
  EXPECT_TRUE(block_stands_on(a, 1));
  EXPECT_EQ(a.pressure_point_count, 2);
  EXPECT_EQ(a.pressure_point_x[0], 10.0);
  EXPECT_EQ(a.pressure_point_level[0], 3.0);
  EXPECT_EQ(a.pressure_point_level[1], 1.0);

  const CheckPoint& b = g_check_points[1];
  EXPECT_EQ(b.x, -1.0);
  EXPECT_EQ(b.level, -12.0);
  EXPECT_EQ(b.level, g_blocks[0].origin_y);
  EXPECT_EQ(b.friction, 0.6);
  EXPECT_TRUE(block_stands_on(b, 0));
  EXPECT_TRUE(block_stands_on(b, 1));
  EXPECT_EQ(b.pressure_point_level[1], -12.0);
  EXPECT_EQ(b.soil.phi[0], 30.0);
  EXPECT_EQ(b.soil.delta[0][0], 15.0);
  EXPECT_EQ(b.soil.unit_weight[0][0], 18.0);
  EXPECT_EQ(b.soil.unit_weight[0][1], 10.0);
  EXPECT_EQ(b.soil.unit_weight[0][2], 20.0);
  // The toe points of the condition file lie at the check points' levels.
  EXPECT_EQ(g_uplift_toe_points[0].y[0], a.level);
  EXPECT_EQ(g_uplift_toe_points[1].x[0], b.x);
  EXPECT_EQ(g_check_points[2].pressure_point_count, 0);
  EXPECT_EQ(g_earth_pressure_source, 0);
}

// ---- Every block kind, -7.5 m ----------------------------------------------

class AllBlockKindsTest : public ExampleBlockFilesTest,
                          public testing::WithParamInterface<const char*> {};

TEST_P(AllBlockKindsTest, EveryKindWithItsMembers) {
  read_data_set(GetParam());
  std::set<int> kinds;
  for (const WallBlock& block : g_blocks)
    if (!is_empty_slot(block)) kinds.insert(block.kind);
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 8}));

  const WallBlock& caisson = g_blocks[0];
  EXPECT_EQ(caisson.kind, BLOCK_CAISSON);
  EXPECT_EQ(caisson.shape_code, 3);  // footing on the origin side only
  EXPECT_EQ(caisson.box.outline_count, 7);
  EXPECT_EQ(caisson.box.line_end, 7 + 2 * 6 + 2 * 2);

  const WallBlock& cellular = g_blocks[1];
  EXPECT_EQ(cellular.kind, BLOCK_CELLULAR);
  EXPECT_EQ(cellular.shape_code, 5);  // no footing
  EXPECT_EQ(cellular.box.cells_across, 2);
  // Across: 2 x 0.3 + 0.3 + 2 x 3.05 = 7.0.
  EXPECT_EQ(cellular.box.cell_width_across[1], 3.05);
  EXPECT_EQ(cellular.box.part_values[FILL_UNIT_WEIGHT][0], 20.0);
  EXPECT_EQ(cellular.box.part_values[FILL_UNIT_WEIGHT_DRY][0], 18.0);
  EXPECT_EQ(cellular.box.part_values[FILL_UNIT_WEIGHT_SUBMERGED][0], 9.9);
  // Four outline points and two cells of four points.
  EXPECT_EQ(cellular.box.line_end, 4 + 2 * 4);

  const WallBlock& block = g_blocks[2];
  EXPECT_EQ(block.kind, BLOCK_RECTANGLE);
  EXPECT_EQ(block.rectangle.width, 2.5);
  EXPECT_EQ(block.rectangle.height, 1.0);
  EXPECT_EQ(block.rectangle.corner_x[0], block.origin_x);
  EXPECT_EQ(block.rectangle.corner_y[1], block.origin_y + block.rectangle.height);
  EXPECT_EQ(block.rectangle.corner_x[2], block.origin_x + block.rectangle.width);

  const WallBlock& l_block = g_blocks[3];
  EXPECT_EQ(l_block.kind, BLOCK_L_SHAPED);
  EXPECT_EQ(l_block.shape_code, 4);
  EXPECT_EQ(l_block.l_block.cells_across, 2);  // buttresses
  EXPECT_EQ(l_block.l_block.dimensions[4], 4.5);
  // Length 5.0 = 0.7 + 0.3 + 3.0 + 0.3 + 0.7.
  EXPECT_EQ(l_block.l_block.dimensions[8], 5.0);
  EXPECT_EQ(l_block.l_block.cell_width_along[1], 3.0);
  EXPECT_EQ(l_block.l_block.outline_count, 7);
  EXPECT_EQ(l_block.l_block.outline_x[5], 4.5);
  EXPECT_EQ(l_block.l_block.outline_y[5], 0.9);
  EXPECT_EQ(l_block.l_block.outline_x[12], 0.9);  // the last buttress point

  EXPECT_EQ(g_blocks[4].kind, BLOCK_POLYGON);
  EXPECT_STREQ(g_blocks[4].name, "笠コンクリート");

  const WallBlock& fender = g_blocks[5];
  EXPECT_EQ(fender.kind, BLOCK_WEIGHT_GIVEN);
  EXPECT_EQ(fender.weight_given.given_weight, 8.0);
  EXPECT_EQ(fender.solid_volume, 0.5);
  EXPECT_EQ(fender.weight_given.block_width, 0.5);
  EXPECT_EQ(fender.weight_given.block_height, 1.0);
  EXPECT_EQ(fender.weight_given.block_length, 2.0);
  EXPECT_EQ(fender.centre_y, 1.7);

  const WallBlock& curb = g_blocks[6];
  EXPECT_EQ(curb.kind, BLOCK_CATALOGUE);
  EXPECT_EQ(curb.catalogue.shape_index, 0);
  EXPECT_EQ(curb.catalogue.facing, 0);
  ASSERT_EQ(g_catalogue_shape_count, 1);
  const CatalogueShape& shape = g_catalogue_shapes[0];
  EXPECT_EQ(shape.width, 0.3);
  EXPECT_EQ(shape.height, 0.25);
  EXPECT_EQ(shape.length, 2.0);
  // Volume 2.0 x (0.3 + 0.2) / 2 x 0.25 = 0.125, the last row of the table.
  EXPECT_EQ(shape.volume, 0.125);
  ASSERT_EQ(shape.row_count, 5);
  EXPECT_EQ(shape.row_height[4], 0.25);
  EXPECT_EQ(shape.row_submerged_volume[4], 0.125);
  // At 0.10: 2.0 x (0.3 x 0.10 - 0.2 x 0.10²) = 0.056.
  EXPECT_EQ(shape.row_submerged_volume[1], 0.056);
  EXPECT_EQ(shape.point_count, 4);
  EXPECT_EQ(shape.point_y[2], 0.25);
  EXPECT_EQ(shape.edge_count, 4);
  EXPECT_EQ(shape.edge_to[4], 1);

  EXPECT_EQ(g_blocks[7].kind, BLOCK_POLYGON);
  EXPECT_EQ(g_blocks[7].unit_weight[2], 20.0);
  for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(g_block_report_order[slot], slot);
  expect_clockwise_outlines();
}

TEST_P(AllBlockKindsTest, ThreeCheckPointsDownTheStack) {
  read_data_set(GetParam());
  ASSERT_EQ(g_check_point_count, 3);
  // a on the cellular block carries C to H, b on the caisson B to H, c at
  // the base all eight blocks.
  const int first_block[3] = {2, 1, 0};
  const double levels[3] = {0.5, -2.5, -8.5};
  for (int i = 0; i < 3; ++i) {
    const CheckPoint& point = g_check_points[i];
    EXPECT_EQ(point.level, levels[i]);
    for (int slot = 0; slot < MAX_BLOCKS; ++slot)
      EXPECT_EQ(block_stands_on(point, slot), slot >= first_block[i] && slot < 8)
          << i << " " << slot;
    EXPECT_EQ(point.pressure_point_x[0], 7.0);
    EXPECT_EQ(point.pressure_point_level[0], 3.0);
    EXPECT_EQ(point.pressure_point_level[point.pressure_point_count - 1], point.level);
  }
  EXPECT_EQ(g_check_points[0].level, g_blocks[3].origin_y);  // L-shaped block base
  EXPECT_EQ(g_check_points[1].level, g_blocks[1].origin_y);  // cellular block base
  EXPECT_EQ(g_check_points[2].level, g_blocks[0].origin_y);  // caisson base
  // c has a sand layer down to -2.5 and rubble below.
  const CheckPoint& c = g_check_points[2];
  EXPECT_EQ(c.pressure_point_count, 3);
  EXPECT_EQ(c.pressure_point_level[1], -2.5);
  EXPECT_EQ(c.soil.phi[0], 30.0);
  EXPECT_EQ(c.soil.phi[1], 40.0);
  EXPECT_EQ(c.soil.unit_weight[1][2], 20.0);
  EXPECT_EQ(g_backfill_type, 2);
}

INSTANTIATE_TEST_SUITE_P(Examples, AllBlockKindsTest,
                         testing::Values("all_block_kinds/given_intensities",
                                         "all_block_kinds/given_resultants"));

TEST_F(ExampleBlockFilesTest, BothAllKindsDataSetsShareTheirBlocksAndCheckPoints) {
  const std::filesystem::path root = examples_folder() / "all_block_kinds";
  for (const char* name : {"gvrblk.cal", "gvrknt.cal"})
    EXPECT_EQ(read_file(root / "given_intensities" / name),
              read_file(root / "given_resultants" / name))
        << name;
}

TEST_F(ExampleBlockFilesTest, GivenIntensitiesPerCaseAndCheckPoint) {
  read_data_set("all_block_kinds/given_intensities");
  ASSERT_EQ(g_earth_pressure_source, 1);
  // Check point c of case 2 (H.W.L. ordinary, the first block of the file):
  // +3.0 to R.W.L. +0.6, to -2.5, to -8.5.
  const EarthPressureInput& c = g_dap_store[2][2];
  EXPECT_EQ(c.level[0][0], 3.0);
  EXPECT_EQ(c.level[0][1], 0.6);
  EXPECT_EQ(c.level[2][0], -2.5);
  EXPECT_EQ(c.level[2][1], -8.5);
  // Ka = 0.301 (φ 30°, δ 15°) under the surcharge of 20 kN/m2: 0.301 x 20
  // = 6.03 at the top.
  EXPECT_EQ(c.intensity[0][0], 6.03);
  EXPECT_EQ(c.intensity[2][1], 31.00);
  EXPECT_EQ(c.intensity[3][0], 0.0);
  // Cases 4 and 5 (wave recession) come last in the file, 5 before 4.
  EXPECT_EQ(g_dap_store[5][0].level[1][1], 0.5);
  EXPECT_EQ(g_dap_store[4][1].intensity[1][1], 28.39);
  // Seismic case 1: a larger coefficient under half the surcharge.
  EXPECT_EQ(g_dap_store[1][0].intensity[0][0], 4.07);
  EXPECT_EQ(g_dap_store[6][0].intensity[0][0], 0.0);
}

TEST_F(ExampleBlockFilesTest, GivenResultantsPerCaseAndCheckPoint) {
  read_data_set("all_block_kinds/given_resultants");
  ASSERT_EQ(g_earth_pressure_source, 2);
  // Case 1, check point c: the line "102.007,380.695,795.654,1770.516"
  // gives V, H, the moment of V, the moment of H.
  const double* c = g_dap_store[1][2].resultant;
  EXPECT_EQ(c[RESULTANT_HORIZONTAL], 380.695);
  EXPECT_EQ(c[RESULTANT_VERTICAL], 102.007);
  EXPECT_EQ(c[RESULTANT_HORIZONTAL_MOMENT], 1770.516);
  EXPECT_EQ(c[RESULTANT_VERTICAL_MOMENT], 795.654);
  EXPECT_EQ(g_dap_store[2][0].resultant[RESULTANT_HORIZONTAL], 32.016);
  EXPECT_EQ(g_dap_store[4][1].resultant[RESULTANT_VERTICAL_MOMENT], 194.369);
  EXPECT_EQ(g_dap_store[7][0].resultant[RESULTANT_HORIZONTAL], 0.0);
}

}  // namespace
