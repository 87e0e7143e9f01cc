#pragma once

#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"
#include "trial_wedge/trial_wedge_input.h"

// Input data sets of the trial-wedge tests, written as "kusabi.dat".
struct WedgeData {
  double wall_height;
  double base_width;
  double wall_angle;
  double wall_friction;
  int friction_from_wedge;
  double friction_angle;
  double unit_weight;
  double unit_weight_sub;
  double water_height;
  double seismic_coefficient;
  std::vector<SurfacePoint> surface;  // points 0, 1, ...; the rest (0, 0, 0)
};

// A vertical wall 14 m high on a level ground with 10 kN/m2 behind it:
// H 14, B 10, α 0, δ 15, φ 30, γ 18, γ' 10, Hw 10.5, Kh 0; surface
// (0,-14), (0,0), (30,0) q 10, (80,0) q 10.
WedgeData level_ground_wall();

// A 12 m wall under a rising ground, δ taken from the wedge (α 4 given,
// forced to 0): H 12, B 9, φ 35, γ 18, γ' 10, Hw 9, Kh 0.12; surface
// (0,-12), (0,0), (3,0), (15,2) q 10, (60,2) q 10.
WedgeData rising_ground_wall();

// The 30 lines of "kusabi.dat" for the data set.
std::string kusabi_dat_text(const WedgeData& data);

// Each test runs in a scratch directory with the program's records cleared,
// the clock fixed at 2026-12-16 09:30:00 and, as in the program, no status
// word written at an end.
class TrialWedgeTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the data set as "kusabi.dat" and reads it.
  void read_data(const WedgeData& data);
  // Reads the data set and runs the wedge search.
  void search(const WedgeData& data);
};
