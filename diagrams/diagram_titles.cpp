/*
 * Builds title fragments shared by drawing pages: a case part that switches on the wave-recession
 * pass, and a check-point part naming the point by full-width letter or by prefix and one-based
 * number, then its signed level.
 */
#include "diagrams/diagram_titles.h"

#include <cstdio>

#include "model/design_model.h"
#include "report/report_output.h"
#include "run/case_globals.h"

namespace {

// The full-width letters ａ .. ｏ, one per check point slot.
const char* const FULL_WIDTH_LETTERS[MAX_CHECK_POINTS] = {
    "ａ", "ｂ", "ｃ", "ｄ", "ｅ", "ｆ", "ｇ", "ｈ", "ｉ", "ｊ", "ｋ", "ｌ", "ｍ", "ｎ", "ｏ"};

}  // namespace

const char* full_width_check_point_letter(int index) {
  // An index outside the slots yields an empty string instead of reading past the table.
  return (index >= 0 && index < MAX_CHECK_POINTS) ? FULL_WIDTH_LETTERS[index] : "";
}

void format_case_title_part(char* out, int size) {
  if (g_recession_pass) {
    std::snprintf(out, size, "引き波時 %s", g_recession_conditions.tide_name[g_recession_case]);
  } else {
    std::snprintf(out, size, "%s", case_title());
  }
}

void format_check_point_title_part(char* out, int size, int index) {
  const double level = g_check_points[index].level;
  // Naming mode 0 uses the letter; any other value uses the prefix with index + 1.
  if (g_check_point_naming == 0) {
    std::snprintf(out, size, "〈 %s点 %+7.3lf m 〉", full_width_check_point_letter(index), level);
  } else {
    std::snprintf(out, size, "〈 %s%d %+7.3lf m 〉", g_check_point_prefix, index + 1, level);
  }
}
