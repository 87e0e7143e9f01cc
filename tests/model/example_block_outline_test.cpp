#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/block_file.h"
#include "model/block_outline.h"
#include "model/check_point_file.h"
#include "model/condition_file.h"
#include "model/design_model.h"
#include "model/wall_base_level.h"
#include "tests/support/design_model_test.h"
#include "tests/support/example_data.h"

namespace {

// The block outlines and the wall base level of the example data sets, read
// the way a run reads them. Expected vertices are copied from the outline
// lines of the examples' "gvrblk.cal".
class ExampleBlockOutlineTest : public DesignModelTest {
 protected:
  void read_data_set(const std::string& folder) {
    reset_design_model();
    copy_data_set(examples_folder() / folder);
    read_condition_file();
    read_block_file();
    read_check_point_file();
  }
};

using Outline = std::vector<std::pair<double, double>>;

// The outline of a slot as a caller walks it.
Outline walk_outline(int slot, int* first_out) {
  int first = -1, end = -1;
  get_block_vertex_range(slot, &first, &end);
  *first_out = first;
  Outline points;
  for (int k = first; k < end; ++k) {
    double x = 0, y = 0;
    get_block_vertex(slot, k, &x, &y);
    points.emplace_back(x, y);
  }
  return points;
}

struct ExpectedOutline {
  int slot;
  int first;
  Outline points;  // absolute, metres
};

void expect_outlines(const std::vector<ExpectedOutline>& expected) {
  for (const ExpectedOutline& e : expected) {
    SCOPED_TRACE("slot " + std::to_string(e.slot));
    int first = -1;
    Outline points = walk_outline(e.slot, &first);
    EXPECT_EQ(first, e.first);
    ASSERT_EQ(points.size(), e.points.size());
    for (size_t k = 0; k < points.size(); ++k) {
      SCOPED_TRACE("vertex " + std::to_string(k));
      // Doubles from the file compare exactly; caisson and cellular-block
      // points are floats read back to 0.001 and agree to rounding.
      EXPECT_NEAR(points[k].first, e.points[k].first, 1e-12);
      EXPECT_NEAR(points[k].second, e.points[k].second, 1e-12);
    }
  }
}

TEST_F(ExampleBlockOutlineTest, CaissonQuayWallOutlines) {
  read_data_set("caisson_quay_wall");
  expect_outlines({
      // Caisson: the 10 points of the outer outline only, not the cell
      // points that follow them in the list; -10.9f reads as -10.9.
      {0, 0, {{-1.0, -12.0}, {-1.0, -11.2}, {-0.3, -11.2}, {0.0, -10.9},
              {0.0, 1.0}, {10.0, 1.0}, {10.0, -10.9}, {10.3, -11.2},
              {11.0, -11.2}, {11.0, -12.0}}},
      // Cap: vertices (0,0), (0,1.8), (0.2,2), (10,2), (10,0) from origin (0,1).
      {1, 0, {{0.0, 1.0}, {0.0, 2.8}, {0.2, 3.0}, {10.0, 3.0}, {10.0, 1.0}}},
  });
  int first = -1, end = -1;
  get_block_vertex_range(2, &first, &end);  // empty slot
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, 0);
}

TEST_F(ExampleBlockOutlineTest, EveryBlockKindOfTheStackedWall) {
  read_data_set("all_block_kinds/given_intensities");
  expect_outlines({
      // Caisson, 7 outline points.
      {0, 0, {{-0.8, -8.5}, {-0.8, -8.0}, {-0.3, -8.0}, {0.0, -7.7},
              {0.0, -2.5}, {7.0, -2.5}, {7.0, -8.5}}},
      // Cellular block, 4 outline points.
      {1, 0, {{0.0, -2.5}, {0.0, 0.5}, {7.0, 0.5}, {7.0, -2.5}}},
      // Rectangle 2.5 x 1.0: the corners are vertex entries 10 to 13.
      {2, 10, {{4.5, 0.5}, {4.5, 1.5}, {7.0, 1.5}, {7.0, 0.5}}},
      // L-shaped block, double outline of 7 points.
      {3, 0, {{0.0, 0.5}, {0.0, 2.5}, {0.4, 2.5}, {0.4, 1.05},
              {0.55, 0.9}, {4.5, 0.9}, {4.5, 0.5}}},
      // Polygon from origin (0, 2.5): (0,0), (0,0.45), (0.05,0.5), (0.6,0.5),
      // (0.6,0).
      {4, 0, {{0.0, 2.5}, {0.0, 2.95}, {0.05, 3.0}, {0.6, 3.0}, {0.6, 2.5}}},
      // Block given by weight: its four corners.
      {5, 0, {{-0.5, 1.2}, {-0.5, 2.2}, {0.0, 2.2}, {0.0, 1.2}}},
      // Catalogue-shape block: its four corners.
      {6, 0, {{0.1, 3.0}, {0.1, 3.25}, {0.4, 3.25}, {0.4, 3.0}}},
      // Polygon from origin (0.6, 1.5): (0,1), (0,1.5), (6.4,1.5), (6.4,0),
      // (3.9,0), (3.9,1).
      {7, 0, {{0.6, 2.5}, {0.6, 3.0}, {7.0, 3.0}, {7.0, 1.5}, {4.5, 1.5},
              {4.5, 2.5}}},
  });
}

TEST_F(ExampleBlockOutlineTest, WallBaseLevelOfTheExamples) {
  // Both check points carry the caisson, whose outline starts at -12.0.
  read_data_set("caisson_quay_wall");
  EXPECT_EQ(find_wall_base_level(), 0);
  EXPECT_EQ(g_wall_base_level, -12.0);

  // With only check point a (+1.0) in use, only the cap stands on a check
  // point: its lowest vertex is +1.0; the caisson does not count.
  g_check_point_count = 1;
  find_wall_base_level();
  EXPECT_EQ(g_wall_base_level, 1.0);

  // No check point in use: no block counts.
  g_check_point_count = 0;
  find_wall_base_level();
  EXPECT_EQ(g_wall_base_level, 999.999);

  // The stacked wall: check point c carries all eight blocks down to the
  // caisson base at -8.5.
  read_data_set("all_block_kinds/given_resultants");
  find_wall_base_level();
  EXPECT_EQ(g_wall_base_level, -8.5);
}

}  // namespace
