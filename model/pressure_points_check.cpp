/*
 * Refuses a check point whose earth-pressure points climb. The check walks the levels in pairs
 * and, on the first rise, formats both levels as their lines show them before passing the line of
 * the higher point to refuse_file_line.
 */
#include "model/pressure_points_check.h"

#include <cstdio>

#include "model/cases_of_run.h"
#include "model/check_point_file.h"
#include "model/condition_line_reader.h"
#include "model/plane_geometry.h"

namespace {

constexpr int POINTS_PER_LINE = 8;

// The level of point `p` as its line gives it.
struct ShownLevel {
  char text[SHOWN_VALUE_SIZE];
  ShownLevel(const CheckPoint& point, const PressurePointLevelLines& lines, int p) {
    // Point p sits on line p / 8 at field p % 8: point 9 is field 1 of the second line.
    show_line_value(text, lines.text[p / POINTS_PER_LINE], p % POINTS_PER_LINE,
                    point.pressure_point_level[p]);
  }
};

[[noreturn]] void refuse(const CheckPoint& point, int index, const PressurePointLevelLines& lines,
                         int higher) {
  const int above = higher - 1;
  char what[384];
  std::snprintf(what, sizeof what,
                "の検討点 %d の土圧作用点 %d の標高 (%s) が土圧作用点 %d の標高 (%s) より"
                "高くなっています。\n土圧作用点は上から順に入力します。",
                index + 1, higher + 1, ShownLevel(point, lines, higher).text, above + 1,
                ShownLevel(point, lines, above).text);
  refuse_file_line(CHECK_POINT_FILE_TITLE, lines.first_line + higher / POINTS_PER_LINE, what);
}

}  // namespace

void check_pressure_points_descend(const CheckPoint& point, int index,
                                   const PressurePointLevelLines& lines) {
  if (!find_cases_of_run().any()) return;
  const double* level = point.pressure_point_level;
  for (int p = 1; p < point.pressure_point_count; ++p)
    if (level[p] - level[p - 1] >= EQUALITY_TOLERANCE) refuse(point, index, lines, p);
}
