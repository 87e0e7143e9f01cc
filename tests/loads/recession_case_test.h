#pragma once

#include <cstring>
#include <vector>

#include "model/design_model.h"
#include "model/wall_base_level.h"
#include "tests/loads/loads_step_test.h"

// The first design tide of the wave-recession pass under way ("TIDE-A" at
// 0.0): w0 10.1, crest +3.0, base -10.0, uplift mode 0; the standing wave H
// 3, T 8 s over the sea bed at -12 (h = d = 12, 2H = 6 < d), L from the
// period; report section 2-2. Its distribution: [0 → -2.509, 0 → 25.341]
// and [-2.509 → -10, 25.341 → 20.901], base pressure 22.21931.
class RecessionCaseTest : public LoadsStepTest {
 protected:
  void SetUp() override {
    LoadsStepTest::SetUp();
    set_case_under_way(1, 2, 0, 0);
    g_water_unit_weight = 10.1;
    g_wall_crest_level = 3.0;
    g_wall_base_level = -10.0;
    g_recession_uplift_mode = 0;
    RecessionConditions& c = g_recession_conditions;
    c.enabled = 1;
    c.wave_formula = 1;
    std::strcpy(c.tide_name[0], "TIDE-A");
    set_tide(0.0, 3.0, 8.0, -12.0, -12.0);
    set_page_list_heading(2, 2);
  }

  static void set_tide(double tide, double height, double period, double seabed_h,
                       double seabed_d) {
    RecessionConditions& c = g_recession_conditions;
    c.tide_level[0] = tide;
    c.wave_height[0] = height;
    c.wave_period[0] = period;
    c.seabed_level_h[0] = seabed_h;
    c.seabed_level_d[0] = seabed_d;
  }

  // Check points at `levels`, moment reference x 0, uplift toes `x0`, `x1`.
  static void use_levels(const std::vector<double>& levels, double x0 = 0.0, double x1 = 10.0) {
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
      set_check_point(i, 0.0, levels[i], 9.0, 3.0, {});
      g_uplift_toe_points[i].x[0] = x0;
      g_uplift_toe_points[i].x[1] = x1;
    }
    use_check_points(static_cast<int>(levels.size()));
  }
};
