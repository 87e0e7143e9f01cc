#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_list/check_list_sections.h"
#include "model/design_model.h"
#include "tests/check_list/check_list_text.h"
#include "tests/support/design_model_test.h"

namespace {

class DimensionPointsSectionTest : public DesignModelTest {};

void add_point(int group, double x, double y) {
  DimensionPoints& points = g_dimension_points;
  points.x[group][points.count[group]] = x;
  points.y[group][points.count[group]] = y;
  ++points.count[group];
}

// Upper group 2 points beside the lower group's 5: five rows, rows 3 to 5
// with 23 blanks in place of the upper pair. Inner right group empty beside
// one outer point; the elevation group empty.
TEST_F(DimensionPointsSectionTest, GroupsOfTwoAndFiveAndEmptyGroups) {
  add_point(DIMENSION_UPPER, 0.0, 3.0);
  add_point(DIMENSION_UPPER, 4.5, 3.0);
  for (int k = 0; k < 5; ++k) add_point(DIMENSION_LOWER, -1.0 + 3.0 * k, -12.0);
  add_point(DIMENSION_RIGHT_OUTER, 11.0, -14.25);
  std::vector<std::string> lines = page_start("@-1", "【寸法線用構成点】");
  append(lines, {
      "       ◎ 上部用構成点                 ◎ 下部用構成点",
      "           Ｘ       Ｙ                     Ｘ       Ｙ",
      // "       %7.3f  %7.3f" (23 bytes), then "                %7.3f  %7.3f".
      "         0.000    3.000                 -1.000  -12.000",
      "         4.500    3.000                  2.000  -12.000",
      blanks(23) + "                  5.000  -12.000",
      blanks(23) + "                  8.000  -12.000",
      blanks(23) + "                 11.000  -12.000",
      "",
      "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点",
      // The empty left group's title "           未登録     " is 22 bytes,
      // as "           Ｘ       Ｙ".
      "           未登録                          Ｘ       Ｙ",
      blanks(23) + "                 11.000  -14.250",
      "",
      "       ◎ 標高用構成点",
      "           未登録     ",
      "",
  });
  EXPECT_SAME_TEXT(written_by(write_dimension_points_section), joined(lines));
}

// Both groups of a pair empty: the two "未登録" titles and no row; the
// elevation points one a line.
TEST_F(DimensionPointsSectionTest, EmptyPairsAndElevationPoints) {
  add_point(DIMENSION_RIGHT_INNER, 10.0, 3.0);
  add_point(DIMENSION_ELEVATION, 0.0, 1.8);
  add_point(DIMENSION_ELEVATION, 0.0, -11.0);
  std::vector<std::string> lines = page_start("@-1", "【寸法線用構成点】");
  append(lines, {
      "       ◎ 上部用構成点                 ◎ 下部用構成点",
      "           未登録                          未登録",
      "",
      "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点",
      "           Ｘ       Ｙ                     未登録",
      "        10.000    3.000",
      "",
      "       ◎ 標高用構成点",
      "           Ｘ       Ｙ",
      "         0.000    1.800",
      "         0.000  -11.000",
      "",
  });
  EXPECT_SAME_TEXT(written_by(write_dimension_points_section), joined(lines));
}

}  // namespace
