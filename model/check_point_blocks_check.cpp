#include "model/check_point_blocks_check.h"

#include <cstdio>
#include <string>

#include "model/cases_of_run.h"
#include "model/check_point_file.h"
#include "model/condition_line_reader.h"
#include "model/design_model.h"

namespace {

// Layout of a check-point record of "gvrknt.cal": 23 lines; the flags of
// block slots 0-9 on its line 6, those of slots 10-19 on line 7.
constexpr int RECORD_LINES = 23;
constexpr int FLAGS_LINE = 6;
constexpr int FLAGS_PER_LINE = 10;

bool some_block_stands_on(const CheckPoint& point) {
  for (int slot = 0; slot < MAX_BLOCKS; ++slot)
    if (!is_empty_slot(g_blocks[slot]) && block_stands_on(point, slot)) return true;
  return false;
}

// The flags as the two lines give them: "0,0,...,0 / 0,0,...,0".
std::string flags_text(const CheckPoint& point) {
  std::string text;
  for (int slot = 0; slot < MAX_BLOCKS; ++slot) {
    if (slot > 0) text += slot % FLAGS_PER_LINE == 0 ? " / " : ",";
    text += std::to_string(point.related_blocks[slot]);
  }
  return text;
}

[[noreturn]] void refuse(int index) {
  const int first_line = RECORD_LINES * index + FLAGS_LINE;
  char what[256];
  std::snprintf(what, sizeof what,
                "～%d 行目、検討点 %d の関連ブロック (%s) に、この検討点に立つブロックがありません。",
                first_line + 1, index + 1, flags_text(g_check_points[index]).c_str());
  refuse_file_line(CHECK_POINT_FILE_TITLE, first_line, what);
}

}  // namespace

void check_blocks_stand_on_check_points() {
  if (!find_cases_of_run().any()) return;
  for (int p = 0; p < g_check_point_count; ++p)
    if (!some_block_stands_on(g_check_points[p])) refuse(p);
}
