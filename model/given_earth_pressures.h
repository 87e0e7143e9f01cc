#pragma once

// Earth pressures given by the user instead of computed ("GVRDAP.CAL"):
// per load case and check point either intensities per soil segment
// (source 1) or resultant forces and moments (source 2).

inline constexpr int GIVEN_PRESSURE_CASES = 8;
inline constexpr int GIVEN_PRESSURE_CHECK_POINTS = 16;
inline constexpr int MAX_GIVEN_SEGMENTS = 16;

// Indices of `EarthPressureInput::resultant`.
enum GivenResultant {
  RESULTANT_HORIZONTAL = 0,         // 土圧水平力 (kN/m)
  RESULTANT_VERTICAL = 1,           // 土圧鉛直力 (kN/m)
  RESULTANT_HORIZONTAL_MOMENT = 2,  // kN･m/m
  RESULTANT_VERTICAL_MOMENT = 3,
};

struct EarthPressureInput {
  double level[MAX_GIVEN_SEGMENTS][2];      // [k][0] top, [k][1] bottom (m)
  double intensity[MAX_GIVEN_SEGMENTS][2];  // [k][0] top, [k][1] bottom (kN/m2)
  double resultant[4];                      // by GivenResultant
};

// Case index: 0 L.W.L. ordinary, 1 L.W.L. seismic, 2 H.W.L. ordinary,
// 3 H.W.L. seismic, 4 to 7 wave recession with design tide 0 to 3.
extern EarthPressureInput g_dap_store[GIVEN_PRESSURE_CASES][GIVEN_PRESSURE_CHECK_POINTS];
