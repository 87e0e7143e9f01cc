#include "model/case_values_check.h"

#include <cstdio>

#include "model/cases_of_run.h"
#include "model/condition_file.h"
#include "model/condition_line_reader.h"
#include "model/design_model.h"
#include "model/kept_condition_lines.h"
#include "model/value_faults.h"

namespace {

constexpr int SEISMIC_COEFFICIENTS_LINE = 11;  // kh for earth pressure, k', kh for inertia
constexpr int WATER_UNIT_WEIGHT_LINE = 15;
constexpr int WAVE_HEIGHTS_LINE = 142;         // one a design tide

constexpr int EARTH_PRESSURE_COMPUTED = 0;  // g_earth_pressure_source
constexpr int GIVEN_APPARENT_KH = 1;        // g_kh_method
constexpr int DYNAMIC_WATER_ON = 1;         // g_dynamic_water_enabled

// Refuses value number `field` of line `line`, named `item`, that holds
// `held`.
[[noreturn]] void refuse(int line, int field, const char* item, double held, const char* fault) {
  char shown[SHOWN_VALUE_SIZE];
  show_line_value(shown, kept_condition_line(line), field, held);
  char what[256];
  std::snprintf(what, sizeof what, "の%s (%s) が%s", item, shown, fault);
  refuse_file_line(CONDITION_FILE_TITLE, line, what);
}

void check_not_negative(int line, int field, const char* item, double value) {
  if (value < 0.0) refuse(line, field, item, value, FAULT_BELOW_ZERO);
}

// The earth pressure, the blocks' weights, inertia forces and buoyancy and
// the residual water pressure of a case are computed at the check points in
// use: without one a case computes none of them.
bool check_points_in_use() { return g_check_point_count > 0; }

// The dynamic water pressure of a seismic case: its page states kh and γw
// even without a check point.
bool dynamic_water_computed(const CasesOfRun& cases) {
  return cases.computes(CONDITION_SEISMIC) && g_dynamic_water_enabled == DYNAMIC_WATER_ON;
}

void check_seismic_coefficients(const CasesOfRun& cases) {
  if (!cases.computes(CONDITION_SEISMIC)) return;
  const bool earth_pressure_computed =
      check_points_in_use() && g_earth_pressure_source == EARTH_PRESSURE_COMPUTED;
  if (earth_pressure_computed || dynamic_water_computed(cases))
    check_not_negative(SEISMIC_COEFFICIENTS_LINE, 0, "土圧用の設計震度 kh", g_kh_earth_pressure);
  if (earth_pressure_computed && g_kh_method == GIVEN_APPARENT_KH)
    check_not_negative(SEISMIC_COEFFICIENTS_LINE, 1, "見かけの震度 k'", g_apparent_kh_input);
  if (check_points_in_use())
    check_not_negative(SEISMIC_COEFFICIENTS_LINE, 2, "慣性力用の設計震度 kh", g_kh_inertia);
}

// Water is weighed at the check points of every case, and by the wave
// pressures of the wave-recession pass and the dynamic water pressure
// whether there is a check point or not.
void check_water_unit_weight(const CasesOfRun& cases) {
  const bool weighed = check_points_in_use() ? cases.any()
                                             : cases.wave_recession || dynamic_water_computed(cases);
  if (weighed && !(g_water_unit_weight > 0.0))
    refuse(WATER_UNIT_WEIGHT_LINE, 0, "水の単位体積重量 γw", g_water_unit_weight,
           FAULT_ZERO_OR_LESS);
}

// The wave height of every design tide that the wave-recession pass
// computes, named by the tide's number and, where it has one, its name.
void check_wave_heights() {
  const RecessionConditions& r = g_recession_conditions;
  if (r.enabled != 1) return;
  for (int tide = 0; tide < COMPUTED_RECESSION_TIDES; ++tide) {
    if (r.tide_enabled[tide] != 1 || !(r.wave_height[tide] < 0.0)) continue;
    char item[96];
    if (r.tide_name[tide][0] != '\0')
      std::snprintf(item, sizeof item, "引き波時の検討潮位 %d (%s) の設計波高 ＨD", tide + 1,
                    r.tide_name[tide]);
    else
      std::snprintf(item, sizeof item, "引き波時の検討潮位 %d の設計波高 ＨD", tide + 1);
    refuse(WAVE_HEIGHTS_LINE, tide, item, r.wave_height[tide], FAULT_BELOW_ZERO);
  }
}

}  // namespace

void check_case_values_in_use() {
  const CasesOfRun cases = find_cases_of_run();
  check_seismic_coefficients(cases);
  check_water_unit_weight(cases);
  check_wave_heights();
}
