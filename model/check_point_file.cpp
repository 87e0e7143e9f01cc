#include "model/check_point_file.h"

#include <cstdio>

#include "model/backfill_soil_lines.h"
#include "model/block_sizes_check.h"
#include "model/check_point_blocks_check.h"
#include "model/check_points.h"
#include "model/condition_line_reader.h"
#include "model/design_model.h"
#include "model/input_file.h"
#include "model/pressure_points_check.h"
#include "model/soil_values_check.h"
#include "model/value_rows.h"

namespace {

constexpr const char* FILE_NAME = "gvrknt.cal";
constexpr const char* MISSING_FILE_MESSAGE =
    "初期条件設定ファイル (GVRKNT.INR) が見つかりません。\n"
    "インストールが正常に行われていない可能性があります。";

constexpr int PRESSURE_POINTS_PER_LINE = 8;

// The name of an item of check point `index` in messages.
void name_item(char (&item)[64], int index, const char* name) {
  std::snprintf(item, sizeof item, "検討点 %d の%s", index + 1, name);
}

// The levels of the earth-pressure points, eight a line on two lines, kept
// as read for a refusal that names them.
PressurePointLevelLines read_pressure_point_levels(ConditionLineReader& in, CheckPoint& point) {
  PressurePointLevelLines lines{in.line_number() + 1, {}};
  for (int half = 0; half < 2; ++half) {
    read_value_row(in, point.pressure_point_level + half * PRESSURE_POINTS_PER_LINE,
                   PRESSURE_POINTS_PER_LINE);
    std::snprintf(lines.text[half], LINE_BUFFER_SIZE, "%s", in.line());
  }
  return lines;
}

// The 23 lines of one check point. Only a check point in use has its values
// checked: its friction coefficient may not be below 0 (every sliding factor
// would come out below 0; 0 gives F = 0, an honest failure), the rows of its
// weight and inertia pages may not be below 0 nor beyond
// MAX_WEIGHT_TABLE_ROWS, its
// earth-pressure points are counted against their table. The records beyond
// the count are read and not used.
void read_check_point(ConditionLineReader& in, CheckPoint& point, int index) {
  const bool in_use = index < g_check_point_count;
  char item[64];
  in.skip_lines(1);  // a spare value
  in.read_values("%lf", &point.x);
  in.read_values("%lf", &point.level);
  in.read_values("%lf", &point.friction);
  if (in_use) {
    name_item(item, index, "摩擦係数 μ");
    in.check_not_negative(point.friction, 0, item);
  }
  in.read_values("%d", &point.row_count);
  if (in_use) {
    name_item(item, index, "重量表の行数");
    in.check_line_count(point.row_count, 0, 0, MAX_WEIGHT_TABLE_ROWS, item);
  }
  read_value_list(in, point.related_blocks, MAX_BLOCKS, 10);

  in.read_values("%d", &point.pressure_point_count);
  if (in_use) {
    name_item(item, index, "土圧作用点数");
    in.check_count(point.pressure_point_count, 0, MAX_PRESSURE_POINTS, item);
  }
  read_value_list(in, point.pressure_point_x, MAX_PRESSURE_POINTS, PRESSURE_POINTS_PER_LINE);
  const PressurePointLevelLines level_lines = read_pressure_point_levels(in, point);
  if (in_use) check_pressure_points_descend(point, index, level_lines);

  read_backfill_soil_lines(in, point.soil);
}

}  // namespace

int read_check_point_file() {
  std::FILE* file = open_required_input_file(FILE_NAME, MISSING_FILE_MESSAGE);
  ConditionLineReader in(file, CHECK_POINT_FILE_TITLE);

  for (int i = 0; i < MAX_CHECK_POINTS; ++i) read_check_point(in, g_check_points[i], i);
  // The saturated unit weights of every check point follow all records.
  for (CheckPoint& point : g_check_points) read_saturated_unit_weights(in, point.soil);
  in.refuse_further_lines();
  // Which blocks form the wall is known only now.
  check_sizes_of_blocks_in_use();
  check_soil_values_in_use();
  check_blocks_stand_on_check_points();
  return 0;
}
