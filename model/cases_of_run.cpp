#include "model/cases_of_run.h"

#include <cmath>
#include <initializer_list>

#include "model/design_model.h"

double tide_sweep_capacity(double step) {
  if (!(step > 0.0)) return 0.0;
  const double quotient = (g_hwl - g_lwl) / step;
  if (!std::isfinite(quotient)) return 0.0;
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
