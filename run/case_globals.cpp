/*
 * Holds the state of the case under way and derives from it the case number, tide, flags, title
 * and table slots. Every function reads the same globals, so they are only meaningful after the
 * driver sets them for a case.
 */
#include "run/case_globals.h"

#include "model/design_model.h"

int g_tide_index;
int g_seismic_case;
int g_recession_case;
int g_recession_pass;
char g_case_titles[4][CASE_TITLE_SIZE];
int g_report_chapter;
int g_report_section;
int g_report_subsection;
double g_wall_crest_level;
int g_dynamic_water_level_index;
double g_saved_rwl;

namespace {

constexpr int RECESSION_CASE_BASE = 4;

}  // namespace

int case_number() {
  // Wave-recession cases come after the four tide cases; for example, design tide 2 gives 4 + 2 =
  // 6.
  if (g_recession_pass) return RECESSION_CASE_BASE + g_recession_case;
  // For example, H.W.L. seismic gives 2 × 1 + 1 = 3.
  return 2 * g_tide_index + g_seismic_case;
}

int case_tide() {
  if (g_recession_pass) return NO_TIDE;
  // The tide index may still hold 2 from the ordinary/seismic loop, so only 0 and 1 are let
  // through.
  if (g_tide_index == TIDE_LWL || g_tide_index == TIDE_HWL) return g_tide_index;
  return NO_TIDE;
}

int case_flag(int condition) {
  const int(*flags)[2] = tide_entry(g_case_flags);
  // Answers 0 rather than indexing outside the pair.
  if (flags == nullptr || condition < 0 || condition > 1) return 0;
  return (*flags)[condition];
}

const char* case_title() {
  if (case_tide() == NO_TIDE) return "";
  return g_case_titles[case_number()];
}

int surcharge_case_column() {
  const int tide = case_tide();
  if (tide == NO_TIDE) return SURCHARGE_RECESSION;
  // For example, L.W.L. seismic gives 2 × 0 + 1 = 1.
  return 2 * tide + (g_seismic_case ? 1 : 0);
}

int other_force_slot() {
  // The slots are not contiguous per tide, so a lookup replaces arithmetic.
  static const int SLOTS[TIDE_COUNT][2] = {
      {OTHER_FORCE_LWL_ORDINARY, OTHER_FORCE_LWL_SEISMIC},
      {OTHER_FORCE_HWL_ORDINARY, OTHER_FORCE_HWL_SEISMIC},
  };
  const int tide = case_tide();
  if (tide == NO_TIDE) return OTHER_FORCE_RECESSION;
  return SLOTS[tide][g_seismic_case ? 1 : 0];
}
