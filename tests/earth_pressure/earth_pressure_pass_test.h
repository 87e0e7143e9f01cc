#pragma once

#include <cstring>
#include <initializer_list>
#include <string>

#include "earth_pressure/earth_pressure_pass.h"
#include "run/case_globals.h"
#include "run/check_point_forces.h"
#include "run/conversion_diagram_writers.h"
#include "tests/earth_pressure/earth_pressure_test.h"

// The earth-pressure pass run on hand-made check points: chapter 2, section
// 1 of a run dated 26-12-16 9:30:00 of the data "TEST".
class EarthPressurePassTest : public SeismicDataTest {
 protected:
  void SetUp() override {
    SeismicDataTest::SetUp();
    set_report_run();
  }
  // The case titles, the run date, the data name and the numbering.
  static void set_report_run() {
    const char* titles[4] = {"〈常  時 L.W.L.〉", "〈地震時 L.W.L.〉", "〈常  時 H.W.L.〉",
                             "〈地震時 H.W.L.〉"};
    for (int n = 0; n < 4; ++n) std::strcpy(g_case_titles[n], titles[n]);
    const int date_time[6] = {26, 12, 16, 9, 30, 0};
    for (int k = 0; k < 6; ++k) g_run_date_time[k] = date_time[k];
    std::strcpy(g_data_name, "TEST");
    g_report_chapter = 2;
    g_report_section = 1;
  }
  void TearDown() override {
    g_conversion_diagram_writers = {};
    SeismicDataTest::TearDown();
  }

  // Check point `index` at `level` with its moment reference x, in use with
  // the ones before it.
  static CheckPoint& check_point(int index, double level, double x = 0.0) {
    CheckPoint& point = g_check_points[index];
    point.level = level;
    point.x = x;
    return point;
  }

  void run_pass(int check_points) {
    use_check_points(check_points);
    EXPECT_EQ(run_earth_pressure_pass(), 0);
  }

  static const CheckPointForces& forces(int i) { return g_check_point_forces[i]; }
};

// A generated page as the rules give it: its name, N and the N lines after
// line 2.
inline std::string page_text(const char* name, int line_count,
                             std::initializer_list<const char*> lines) {
  EXPECT_EQ(static_cast<int>(lines.size()), line_count) << name;
  std::string text = std::string(name) + "\n" + std::to_string(line_count) + "\n";
  for (const char* line : lines) text += std::string(line) + "\n";
  return text;
}

// A page list: the lines in order, each ended by a line end.
inline std::string list_text(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\n";
  return text;
}
