/*
 * Refuses a required safety value that is zero or less when a case of the run needs it. A table
 * pairs the condition-file line of each value with a pointer to its pair in SafetyFactors and with
 * the rule for when it is used. The check tests each entry for both conditions and stops at the
 * first failure, showing the value as its kept line writes it.
 */
#include "model/safety_factors_check.h"

#include <cstdio>
#include <initializer_list>

#include "model/cases_of_run.h"
#include "model/condition_file.h"
#include "model/condition_line_reader.h"
#include "model/design_model.h"
#include "model/kept_condition_lines.h"

namespace {

constexpr const char* CONDITION_NAMES[2] = {"常時", "地震時"};

// Design standards from which the overturning is checked by the
// eccentricity of the resultant instead of the factor MR/MD.
constexpr int ECCENTRICITY_STANDARD = 3;

enum RequiredValueUse {
  EVERY_CASE,          // every computed case
  FACTOR_OVERTURNING,  // every computed case, under a standard that checks MR/MD
  RESULT_TABLES,       // the cases written to the result tables
};

struct RequiredValue {
  int line;  // of "gvrjkn.cal"
  // A pointer to a member array, so one loop can reach each pair of g_safety_factors.
  double (SafetyFactors::*pair)[2];
  const char* item;
  RequiredValueUse use;
};

constexpr RequiredValue REQUIRED_VALUES[] = {
    {22, &SafetyFactors::sliding, "滑動の安全率", EVERY_CASE},
    {23, &SafetyFactors::overturning, "転倒の安全率", FACTOR_OVERTURNING},
    {25, &SafetyFactors::allowable_toe_pressure, "許容端趾圧", EVERY_CASE},
    {26, &SafetyFactors::eccentric_inclined_load, "偏心傾斜荷重の安全率", RESULT_TABLES},
};
constexpr int REQUIRED_VALUE_COUNT = sizeof REQUIRED_VALUES / sizeof REQUIRED_VALUES[0];

bool is_used(const RequiredValue& value, const CasesOfRun& cases, int condition) {
  switch (value.use) {
    case FACTOR_OVERTURNING:
      // Below standard 3 the factor MR/MD is checked; from standard 3 on the eccentricity decides,
      // so the factor is then not refused even at 0.
      return cases.computes(condition) && g_design_standard < ECCENTRICITY_STANDARD;
    case RESULT_TABLES: return cases.written_to_result_tables(condition);
    default: return cases.computes(condition);
  }
}

[[noreturn]] void refuse(int index, int condition, double held) {
  const RequiredValue& value = REQUIRED_VALUES[index];
  char shown[SHOWN_VALUE_SIZE];
  show_line_value(shown, kept_condition_line(value.line), condition, held);
  char what[256];
  std::snprintf(what, sizeof what, "の%sの%s (%s) が 0 以下です。", CONDITION_NAMES[condition],
                value.item, shown);
  refuse_file_line(CONDITION_FILE_TITLE, value.line, what);
}

}  // namespace

void check_required_safety_factors() {
  if (g_check_point_count < 1) return;
  const CasesOfRun cases = find_cases_of_run();
  for (int i = 0; i < REQUIRED_VALUE_COUNT; ++i) {
    const double* pair = g_safety_factors.*REQUIRED_VALUES[i].pair;
    // Because the test is written as !(x > 0.0), a NaN is refused along with zero and negative
    // values.
    for (int condition : {CONDITION_ORDINARY, CONDITION_SEISMIC})
      if (is_used(REQUIRED_VALUES[i], cases, condition) && !(pair[condition] > 0.0))
        refuse(i, condition, pair[condition]);
  }
}
