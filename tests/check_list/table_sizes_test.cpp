#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "check_list/check_list_sections.h"
#include "model/design_model.h"
#include "tests/check_list/check_list_text.h"
#include "tests/support/design_model_test.h"

// The readers refuse every count beyond its table, so the writers trust the
// counts; at the table sizes every row is printed.

namespace {

int line_count(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int occurrences(const std::string& text, const std::string& part) {
  int found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++found;
  return found;
}

class TableSizesTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    g_check_point_count = MAX_CHECK_POINTS;
    for (int i = 0; i < MAX_CHECK_POINTS; ++i) {
      CheckPoint& point = g_check_points[i];
      point.pressure_point_count = MAX_PRESSURE_POINTS;
      for (int k = 0; k < MAX_PRESSURE_POINTS; ++k) point.pressure_point_level[k] = -k;
    }
    g_backfill_type = 2;
    g_recession_conditions.enabled = 1;
  }
};

// 15 check points of 16 earth-pressure points, several layers, toe points:
// page start 5 + list 15 + (1 + 15) related blocks + (1 + 15 × 16) points
// + 4 backfill lines (empty, title, type, β) + 1 column titles + 15 × 15
// layers + (1 + 15) toe points + 1 = 524 lines.
TEST_F(TableSizesTest, CheckPoints) {
  const std::string text = written_by(write_check_points_section);
  EXPECT_EQ(line_count(text), 524);
  // The 16th point and the 15th layer of every check point, the last one 'o'.
  EXPECT_EQ(occurrences(text, " 16(  0.000,-15.000)"), 15);
  EXPECT_EQ(occurrences(text, "-14.000～-15.000"), 15);
  EXPECT_EQ(occurrences(text, "o点   前趾点"), 1);
}

// Ten forces a slot: 4 × (title + column titles + 10) + (1 + 10) + 5 + 1 = 65.
TEST_F(TableSizesTest, OtherForces) {
  for (int slot = 0; slot < OTHER_FORCE_SLOTS; ++slot) {
    g_other_force_counts[slot] = MAX_OTHER_FORCES;
    for (int n = 0; n < MAX_OTHER_FORCES; ++n)
      std::snprintf(g_other_force_items[n][slot].name, OTHER_FORCE_NAME_SIZE, "F%d-%d", slot, n + 1);
  }
  const std::string text = written_by(write_other_forces_section);
  EXPECT_EQ(line_count(text), 65);
  for (int slot = 0; slot < OTHER_FORCE_SLOTS; ++slot)
    EXPECT_EQ(occurrences(text, "F" + std::to_string(slot) + "-10 "), 1) << slot;
}

// 50 points in every group: 5 + 2 × (title + column titles + 50 + 1)
// + (title + column title + 50 + 1) = 164 lines.
TEST_F(TableSizesTest, DimensionPoints) {
  for (int g = 0; g < DIMENSION_POINT_GROUPS; ++g) {
    g_dimension_points.count[g] = MAX_DIMENSION_POINTS;
    g_dimension_points.x[g][MAX_DIMENSION_POINTS - 1] = 49.0 + g;
  }
  const std::string text = written_by(write_dimension_points_section);
  EXPECT_EQ(line_count(text), 164);
  // Row 50 of each pair: "       %7.3f  %7.3f                %7.3f  %7.3f".
  EXPECT_EQ(occurrences(text, "        49.000    0.000                 50.000    0.000\n"), 1);
  EXPECT_EQ(occurrences(text, "        51.000    0.000                 52.000    0.000\n"), 1);
  EXPECT_EQ(occurrences(text, "        53.000    0.000\n"), 1);
}

// 16 points and 5 layers: 5 + 1 + 16 + 2 + 1 + 5 + 1 = 31 lines.
TEST_F(TableSizesTest, Embankment) {
  g_embankment_shape.count = MAX_EMBANKMENT_POINTS;
  g_embankment_layer_count = MAX_EMBANKMENT_LAYERS;
  const std::string text = written_by(write_embankment_shape_section);
  EXPECT_EQ(line_count(text), 31);
  EXPECT_EQ(occurrences(text, "                         16      0.000      0.000\n"), 1);
}

// Given intensities of the four cases and three recession tides, 15 check
// points of 15 segments: 5 + 7 × (title + 2 column titles + 15 × 15 + 1)
// = 5 + 7 × 229 = 1608 lines.
TEST_F(TableSizesTest, GivenIntensities) {
  g_earth_pressure_source = 1;
  g_case_flags[0][0] = g_case_flags[0][1] = g_case_flags[1][0] = g_case_flags[1][1] = 1;
  for (int t = 0; t < RECESSION_TIDE_SLOTS; ++t) g_recession_conditions.tide_enabled[t] = 1;
  for (int q = 0; q < GIVEN_PRESSURE_CASES; ++q) g_dap_store[q][14].level[14][1] = -15.0;
  const std::string text = written_by(write_given_earth_pressure_section);
  EXPECT_EQ(line_count(text), 1608);
  // The last segment of check point 'o' in each of the seven cases.
  EXPECT_EQ(occurrences(text, "           o         +0.000     -15.000"), 7);
}

}  // namespace
