/*
 * Derives the wave of the current wave-recession case at its design tide. The depths h and d come
 * from the tide minus the two sea-bed levels. The wavelength is either iterated from the period or
 * taken as given, then rounded to 0.001. The wave formula decides whether the uniform breaking
 * formula applies. The results go into g_recession_wave, whose pressures are set afterwards by
 * build_recession_pressure_profile. Data that cannot give a wavelength end with
 * refuse_recession_tide.
 */
#include "loads/recession_wave.h"

#include <cmath>
#include <cstdio>

#include "model/design_model.h"
#include "model/rounding.h"
#include "model/status_word.h"
#include "run/case_globals.h"

RecessionWave g_recession_wave;

namespace {

constexpr double TWO_PI = 6.283185307179586;
constexpr double GRAVITY = 9.8;
// The iteration stops once the step is this small relative to L.
constexpr double SETTLED_STEP = 1e-6;
constexpr int MAX_WAVELENGTH_STEPS = 100;

}  // namespace

void refuse_recession_tide(const char* what) {
  char text[256];
  std::snprintf(text, sizeof text, "引波時 %s ： %s処理を中止します。",
                g_recession_conditions.tide_name[g_recession_case], what);
  fail_with_error_box(text);
}

double compute_wavelength(double period, double depth) {
  // The deep-water wavelength L0 = gT²/2π is both the starting guess and the scale; for example, T
  // 8 gives 64 × 9.8 / 6.2832 = 99.82.
  const double deep_water = std::pow(period, 2) * GRAVITY / TWO_PI;
  double wavelength = deep_water;
  double step_measure = 1.0;
  // Written so that a step measure that is no number goes on to the bound.
  for (int step = 0; !(step_measure <= SETTLED_STEP); ++step) {
    if (step == MAX_WAVELENGTH_STEPS) refuse_recession_tide("波長の計算が収束しません。");
    const double x = TWO_PI * depth / wavelength;
    const double f = wavelength / deep_water - std::tanh(x);
    // The derivative in L of f = L/L0 − tanh(2πh/L), which is 1/L0 + x / (L cosh²x), used for the
    // Newton step.
    const double slope = x / (std::cosh(x) * std::cosh(x) * wavelength) + 1.0 / deep_water;
    const double next = wavelength - f / slope;
    // The step is measured relative to the new L, matching SETTLED_STEP.
    step_measure = std::fabs((f / slope) / next);
    wavelength = next;
  }
  return wavelength;
}

int compute_recession_wave_parameters() {
  const RecessionConditions& c = g_recession_conditions;
  const int r = g_recession_case;
  const double tide = c.tide_level[r];
  RecessionWave& w = g_recession_wave;
  w.depth_d = tide - c.seabed_level_d[r];
  w.depth_h = tide - c.seabed_level_h[r];
  w.wave_period = c.wave_period[r];
  double wavelength;
  if (c.wavelength_mode[r] == 0) {
    if (w.depth_h <= 0.0) refuse_recession_tide("水深 h が 0 以下のため波長が計算できません。");
    if (w.wave_period <= 0.0) refuse_recession_tide("周期 T が 0 以下のため波長が計算できません。");
    wavelength = compute_wavelength(w.wave_period, w.depth_h);
  } else {
    wavelength = c.wavelength[r];
  }
  w.wavelength = round_to_unit(wavelength, 0.001, ROUND_NEAREST_EVEN);
  if (w.wavelength <= 0.0) refuse_recession_tide("波長 L が 0 以下です。");
  w.wave_height = c.wave_height[r];
  // Formula 0 always takes the breaking wave; otherwise the wave is standing only when 2H < d, so
  // H 3 with d 7 is standing and with d 6 is breaking.
  if (c.wave_formula == 0)
    w.breaking = 1;
  else
    w.breaking = 2.0 * w.wave_height < w.depth_d ? 0 : 1;
  return 0;
}
