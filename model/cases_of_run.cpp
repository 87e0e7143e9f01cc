/*
 * Works out which passes and cases a run computes from the design model once the condition file is
 * read. find_cases_of_run gathers the flags, and computes_case_number answers for one case number.
 */
#include "model/cases_of_run.h"

#include <cmath>
#include <initializer_list>

#include "model/design_model.h"

double tide_sweep_capacity(double step) {
  if (!(step > 0.0)) return 0.0;
  const double quotient = (g_hwl - g_lwl) / step;
  if (!std::isfinite(quotient)) return 0.0;
  // For example, H.W.L. 3.0, L.W.L. 0.5 and pitch 1.0 give a quotient of 2.5, truncated to 2, so
  // the capacity is 4. With L.W.L. 5.5 the quotient is -2.5, truncated to -2, which gives 0.
  const double capacity = std::trunc(quotient) + 2.0;
  return capacity > 0.0 ? capacity : 0.0;
}

CasesOfRun find_cases_of_run() {
  CasesOfRun cases{};
  cases.tide_sweep = g_sweep_enabled == 1 && tide_sweep_capacity(g_sweep_step) > 0.0;
  for (int condition : {CONDITION_ORDINARY, CONDITION_SEISMIC})
    for (const int (&tide_flags)[2] : g_case_flags)
      if (tide_flags[condition] == 1) cases.ordinary_seismic[condition] = true;
  if (g_recession_conditions.enabled == 1)
    for (int tide = 0; tide < COMPUTED_RECESSION_TIDES; ++tide)
      if (g_recession_conditions.tide_enabled[tide] == 1) cases.wave_recession = true;
  return cases;
}

bool computes_case_number(int case_number) {
  constexpr int RECESSION_CASE_FIRST = 4;
  constexpr int TIDE_LWL = 0;
  if (case_number < 0) return false;
  if (case_number >= RECESSION_CASE_FIRST) {
    const int tide = case_number - RECESSION_CASE_FIRST;
    const RecessionConditions& recession = g_recession_conditions;
    return recession.enabled == 1 && tide < COMPUTED_RECESSION_TIDES &&
           recession.tide_enabled[tide] == 1;
  }
  const int tide = case_number / 2;
  const int condition = case_number % 2;
  // The sweep computes L.W.L. cases 0 and 1 even when their own flags are off.
  if (tide == TIDE_LWL && find_cases_of_run().tide_sweep) return true;
  return g_case_flags[tide][condition] == 1;
}
