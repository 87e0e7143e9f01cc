/*
 * Gives the tide level and the table label of the case under way: the recession design tide during
 * the recession pass, otherwise H.W.L or L.W.L as case_tide() reports.
 */
#include "calc/case_tide_label.h"

#include "model/design_model.h"
#include "run/case_globals.h"

double case_tide_level() {
  if (g_recession_pass) return g_recession_conditions.tide_level[g_recession_case];
  return case_tide() == TIDE_HWL ? g_hwl : g_lwl;
}

std::string case_tide_label(bool final_point) {
  if (g_recession_pass) return g_recession_conditions.tide_name[g_recession_case];
  const std::string label = case_tide() == TIDE_HWL ? "H.W.L" : "L.W.L";
  return final_point ? label + "." : label;
}
