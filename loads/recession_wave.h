#pragma once

// The wave of a wave-recession case at its design tide: depths, wavelength,
// standing or breaking wave, and the pressures of the negative wave pressure
// distribution. Rewritten for every wave-recession case.
struct RecessionWave {
  int breaking;              // 1 the uniform formula p = 0.5 w0 H, 0 the standing wave
  double wave_height;        // H (m)
  double wave_period;        // period (s)
  double wavelength;         // L (m), rounded to 0.001
  double depth_h;            // h = tide − sea-bed level for h (m)
  double depth_d;            // d = tide − sea-bed level for d (m)
  double trough_rise;        // δ0 (m), standing wave
  double trough_pressure;    // p1 = w0 (H − δ0) (kN/m2), standing wave
  double seabed_pressure;    // p2 = w0 H / cosh(2πh/L) (kN/m2), standing wave
  double base_pressure;      // pressure taken for the uplift at the wall base (kN/m2)
  double breaking_pressure;  // pu = 0.5 w0 H (kN/m2), breaking wave
};

extern RecessionWave g_recession_wave;

// Fills g_recession_wave, except the pressures, from the design tide of the
// case. Data that give no wavelength (a depth h or a period of 0 or less
// when L comes from the period, a given wavelength of 0 or less, an
// iteration that does not settle) are refused with an "error" box naming
// the design tide, status -1. Returns 0.
int compute_recession_wave_parameters();

// The wavelength of a wave of `period` (s) in water of `depth` (m), by
// Newton's method on L/L0 − tanh(2πh/L). Needs a period and a depth above
// 0; an iteration not settled within 100 steps is refused as above.
double compute_wavelength(double period, double depth);

// Refuses the design tide of the case: an "error" box with "引波時 <name>" and
// `what`, status -1.
[[noreturn]] void refuse_recession_tide(const char* what);
