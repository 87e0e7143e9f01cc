/*
 * Supplies two wedge data sets, renders a set as "kusabi.dat" text, and gives a fixture that
 * clears the input and search records and fixes the clock around each test; search writes and
 * reads the file before running the search.
 */
#include "tests/trial_wedge/trial_wedge_data.h"

#include <cstdio>

#include "model/status_word.h"
#include "platform/local_clock.h"
#include "tests/support/file_text.h"
#include "trial_wedge/wedge_search.h"

WedgeData level_ground_wall() {
  return {14.0, 10.0, 0.0, 15.0, 0, 30.0, 18.0, 10.0, 10.5, 0.0,
          {{0.0, -14.0, 0.0}, {0.0, 0.0, 0.0}, {30.0, 0.0, 10.0}, {80.0, 0.0, 10.0}}};
}

WedgeData rising_ground_wall() {
  return {12.0, 9.0, 4.0, 0.0, 1, 35.0, 18.0, 10.0, 9.0, 0.12,
          {{0.0, -12.0, 0.0},
           {0.0, 0.0, 0.0},
           {3.0, 0.0, 0.0},
           {15.0, 2.0, 10.0},
           {60.0, 2.0, 10.0}}};
}

std::string kusabi_dat_text(const WedgeData& data) {
  std::string text;
  char line[128];
  const double values[] = {data.wall_height, data.base_width, data.wall_angle,
                           data.wall_friction};
  for (double value : values) {
    // %.10g keeps ten significant digits, so values such as 10.5 or 0.12 are written as "10.5" and
    // "0.12" and read back unchanged.
    std::snprintf(line, sizeof line, "%.10g\n", value);
    text += line;
  }
  std::snprintf(line, sizeof line, "%d\n", data.friction_from_wedge);
  text += line;
  const double more[] = {data.friction_angle, data.unit_weight, data.unit_weight_sub,
                         data.water_height, data.seismic_coefficient};
  for (double value : more) {
    std::snprintf(line, sizeof line, "%.10g\n", value);
    text += line;
  }
  // Exactly SURFACE_POINTS_READ point lines are written, and points the data set lacks are padded
  // with (0, 0, 0).
  for (int i = 0; i < SURFACE_POINTS_READ; ++i) {
    SurfacePoint point{0.0, 0.0, 0.0};
    if (i < static_cast<int>(data.surface.size())) point = data.surface[i];
    std::snprintf(line, sizeof line, "%.10g,%.10g,%.10g\n", point.x, point.y, point.q);
    text += line;
  }
  return text;
}

void TrialWedgeTest::SetUp() {
  ScratchDirectoryTest::SetUp();
  reset_trial_wedge_input();
  reset_wedge_search();
  fix_local_date_time({2026, 12, 16, 9, 30, 0});
  // As the program's entry sets it: an end never writes "mode.flg".
  set_status_word_use(STATUS_WORD_NEVER_WRITTEN);
}

void TrialWedgeTest::TearDown() {
  reset_trial_wedge_input();
  reset_wedge_search();
  release_local_date_time();
  // Puts the status word use back to written, undoing SetUp's setting for whatever runs after the
  // test.
  set_status_word_use(STATUS_WORD_WRITTEN);
  ScratchDirectoryTest::TearDown();
}

void TrialWedgeTest::read_data(const WedgeData& data) {
  write_file("kusabi.dat", kusabi_dat_text(data));
  read_trial_wedge_input();
}

void TrialWedgeTest::search(const WedgeData& data) {
  read_data(data);
  run_wedge_search();
}
