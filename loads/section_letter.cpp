/*
 * Maps a design section index to its printed full-width letter, and refuses a section's data with
 * an error box prefixed by that letter.
 */
#include "loads/section_letter.h"

#include <cstdio>

#include "model/model_limits.h"
#include "model/status_word.h"

const char* section_letter(int section) {
  static const char* const LETTERS[MAX_GROUND_SECTIONS] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"};
  return (section >= 0 && section < MAX_GROUND_SECTIONS) ? LETTERS[section] : "";
}

void refuse_for_section(int section, const char* reason) {
  char text[256];
  std::snprintf(text, sizeof text, "%s断面：%s", section_letter(section), reason);
  fail_with_error_box(text);
}
