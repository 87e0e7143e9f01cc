/*
 * Writes the page of dimension-line construction points. The upper and lower groups go side by
 * side, then the right inner and outer groups, then the elevation group alone. Each column title
 * changes to the 未登録 text when its group has no points.
 */
#include <algorithm>
#include <cstdio>

#include "check_list/check_list_lines.h"
#include "check_list/check_list_sections.h"
#include "model/design_model.h"

// 【寸法線用構成点】: the construction points of the dimension lines, two
// groups side by side, then the elevation group alone.

namespace {

constexpr const char* EMPTY_LEFT_COLUMN_TITLE = "           未登録     ";
constexpr const char* LEFT_COLUMN_TITLE = "           Ｘ       Ｙ";
constexpr const char* EMPTY_RIGHT_COLUMN_TITLE = "                     未登録";
constexpr const char* RIGHT_COLUMN_TITLE = "                     Ｘ       Ｙ";
// 7 blanks plus two 7-wide numbers with 2 blanks between them make 23 columns, which keeps the
// right column aligned after the left group runs out.
constexpr int LEFT_COLUMN_WIDTH = 23;  // "       %7.3f  %7.3f"

const char* left_column_title(int group) {
  return g_dimension_points.count[group] == 0 ? EMPTY_LEFT_COLUMN_TITLE : LEFT_COLUMN_TITLE;
}

void write_left_point(std::FILE* stream, int group, int k) {
  std::fprintf(stream, "       %7.3f  %7.3f", g_dimension_points.x[group][k],
               g_dimension_points.y[group][k]);
}

void write_group_pair(std::FILE* stream, const char* title, int left, int right) {
  const DimensionPoints& points = g_dimension_points;
  write_text_line(stream, title);
  // No line end, so the right column's title continues the same line.
  std::fputs(left_column_title(left), stream);
  write_text_line(stream,
                  points.count[right] == 0 ? EMPTY_RIGHT_COLUMN_TITLE : RIGHT_COLUMN_TITLE);
  // Rows run to the longer group. With 3 left points and 1 right point, rows 2 and 3 hold left
  // points only; with 1 and 3, rows 2 and 3 begin with 23 blanks.
  const int rows = std::max(points.count[left], points.count[right]);
  for (int k = 0; k < rows; ++k) {
    if (k < points.count[left])
      write_left_point(stream, left, k);
    else
      write_blanks(stream, LEFT_COLUMN_WIDTH);
    if (k < points.count[right])
      std::fprintf(stream, "                %7.3f  %7.3f", points.x[right][k], points.y[right][k]);
    write_empty_line(stream);
  }
  write_empty_line(stream);
}

void write_elevation_group(std::FILE* stream) {
  write_text_line(stream, "       ◎ 標高用構成点");
  // The elevation group has only the left-column title, on a line of its own.
  write_text_line(stream, left_column_title(DIMENSION_ELEVATION));
  for (int k = 0; k < g_dimension_points.count[DIMENSION_ELEVATION]; ++k) {
    write_left_point(stream, DIMENSION_ELEVATION, k);
    write_empty_line(stream);
  }
  write_empty_line(stream);
}

}  // namespace

void write_dimension_points_section(std::FILE* stream) {
  start_check_list_page(stream, DESIGN_PAGE_MARKER, "【寸法線用構成点】");
  write_group_pair(stream, "       ◎ 上部用構成点                 ◎ 下部用構成点",
                   DIMENSION_UPPER, DIMENSION_LOWER);
  write_group_pair(stream, "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点",
                   DIMENSION_RIGHT_INNER, DIMENSION_RIGHT_OUTER);
  write_elevation_group(stream);
}
