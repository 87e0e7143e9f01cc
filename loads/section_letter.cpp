#include "loads/section_letter.h"

#include "model/model_limits.h"

const char* section_letter(int section) {
  static const char* const LETTERS[MAX_GROUND_SECTIONS] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ"};
  return (section >= 0 && section < MAX_GROUND_SECTIONS) ? LETTERS[section] : "";
}
