#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "model/design_model.h"
#include "platform/message_box.h"
#include "run/surcharge_zone_flags.h"
#include "run/work_areas.h"
#include "tests/support/case_step_test.h"
#include "tests/support/design_model_test.h"

// Shared set-up of the earth-pressure tests: check points with their
// earth-pressure points and soil, written the way the check-point file
// gives them.

struct PointXY {
  double x;
  double level;
};

// One soil layer: φ, δ ordinary, δ seismic (degrees), γ, γ', γsat (kN/m3).
struct SoilLayerValues {
  double phi;
  double delta;
  double delta_seismic;
  double gamma;
  double gamma_sub;
  double gamma_sat;
};

// `value` printed with `format` ("%.4f" and the like), as a page prints it.
inline std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

inline constexpr SoilLayerValues SAND{30.0, 15.0, 15.0, 18.0, 10.0, 20.0};
inline constexpr SoilLayerValues RUBBLE{40.0, 15.0, 15.0, 18.0, 11.0, 21.0};

inline void set_pressure_points(CheckPoint& point, std::initializer_list<PointXY> points) {
  point.pressure_point_count = 0;
  for (const PointXY& p : points) {
    point.pressure_point_x[point.pressure_point_count] = p.x;
    point.pressure_point_level[point.pressure_point_count] = p.level;
    ++point.pressure_point_count;
  }
}

inline void set_soil_layer(BackfillSoil& soil, int layer, const SoilLayerValues& values) {
  soil.phi[layer] = values.phi;
  soil.delta[layer][0] = values.delta;
  soil.delta[layer][1] = values.delta_seismic;
  soil.unit_weight[layer][0] = values.gamma;
  soil.unit_weight[layer][1] = values.gamma_sub;
  soil.unit_weight[layer][2] = values.gamma_sat;
}

// The soil of layers 0, 1, ... in order.
inline void set_soil_layers(CheckPoint& point, std::initializer_list<SoilLayerValues> layers) {
  int k = 0;
  for (const SoilLayerValues& values : layers) set_soil_layer(point.soil, k++, values);
}

// Surcharge zone z acting in the case, with its L.W.L. ordinary and seismic
// intensities (kN/m2).
inline void set_surcharge_zone(int z, double start, double end, double ordinary,
                               double seismic) {
  g_surcharge_zones.start_x[z] = start;
  g_surcharge_zones.end_x[z] = end;
  g_surcharge_zones.intensity[z][SURCHARGE_LWL_ORDINARY] = ordinary;
  g_surcharge_zones.intensity[z][SURCHARGE_LWL_SEISMIC] = seismic;
  g_surcharge_zone_active[z] = 1;
}

// Each test runs in a scratch directory with the design model cleared and
// the L.W.L. ordinary case of the ordinary/seismic pass under way.
class EarthPressureTest : public DesignModelTest {
 protected:
  void SetUp() override {
    DesignModelTest::SetUp();
    set_case_under_way(0, 0, 0, 0);
    for (int& active : g_surcharge_zone_active) active = 0;
    g_partial_surcharge_count = 0;
  }
  void TearDown() override {
    set_answer_input(nullptr);
    if (answers_) std::fclose(answers_);
    set_case_under_way(0, 0, 0, 0);
    DesignModelTest::TearDown();
  }

  // Puts `count` check points in use and allocates their work areas.
  void use_check_points(int count) {
    g_check_point_count = count;
    allocate_work_areas();
  }

  // The answers the "Waring" boxes of the test read, one a line.
  void answer_warnings(const char* lines) {
    if (answers_) std::fclose(answers_);
    answers_ = std::tmpfile();
    std::fputs(lines, answers_);
    std::rewind(answers_);
    set_answer_input(answers_);
  }

 private:
  std::FILE* answers_ = nullptr;
};

// Methods of the apparent seismic coefficient.
inline constexpr int POINT_FORMULA = 2;
inline constexpr int STRATA_FORMULA = 3;

// The seismic data of the worked examples: k 0.15, γw 10.1, R.W.L. 0.67.
class SeismicDataTest : public EarthPressureTest {
 protected:
  void SetUp() override {
    EarthPressureTest::SetUp();
    set_seismic_data();
  }
  static void set_seismic_data() {
    g_kh_earth_pressure = 0.15;
    g_water_unit_weight = 10.1;
    g_rwl = 0.67;
  }
};
