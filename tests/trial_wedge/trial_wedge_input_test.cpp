#include "trial_wedge/trial_wedge_input.h"

#include <gtest/gtest.h>

#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"
#include "tests/trial_wedge/trial_wedge_data.h"

namespace {

class TrialWedgeInputTest : public TrialWedgeTest {};

// An end of the reading with an "error" box: exit code 1, "mode.flg" left
// as it was ("0"), and the message as the terminal shows it.
void expect_refused_with(const RunOutcome& outcome, const char8_t* message) {
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_EQ(outcome.status_word, "0\n");
  EXPECT_EQ(outcome.shown, utf8(u8"[error] ") + utf8(message) + "\n");
}

// The first 12 lines of a data set.
std::string first_lines(const std::string& text, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

TEST_F(TrialWedgeInputTest, ReadsTheRecordAndTheSurfacePointsInFileOrder) {
  WedgeData data = level_ground_wall();
  data.seismic_coefficient = 0.15;
  read_data(data);
  const TrialWedgeInput& input = g_trial_wedge_input;
  EXPECT_EQ(input.wall_height, 14.0);
  EXPECT_EQ(input.base_width, 10.0);
  EXPECT_EQ(input.wall_angle, 0.0);
  EXPECT_EQ(input.wall_friction, 15.0);
  EXPECT_EQ(input.friction_from_wedge, 0);
  EXPECT_EQ(input.friction_angle, 30.0);
  EXPECT_EQ(input.unit_weight, 18.0);
  EXPECT_EQ(input.unit_weight_sub, 10.0);
  EXPECT_EQ(input.water_height, 10.5);
  EXPECT_EQ(input.seismic_coefficient, 0.15);
  EXPECT_EQ(g_surface_points[0].y, -14.0);
  EXPECT_EQ(g_surface_points[2].x, 30.0);
  EXPECT_EQ(g_surface_points[3].x, 80.0);
  EXPECT_EQ(g_surface_points[3].q, 10.0);
}

// With the friction taken from the wedge, α and δ of lines 3 and 4 are
// replaced by 0 (α 12, δ 20 given).
TEST_F(TrialWedgeInputTest, FrictionFromTheWedgeClearsAngleAndFriction) {
  WedgeData data = rising_ground_wall();
  data.wall_angle = 12.0;
  data.wall_friction = 20.0;
  read_data(data);
  EXPECT_EQ(g_trial_wedge_input.friction_from_wedge, 1);
  EXPECT_EQ(g_trial_wedge_input.wall_angle, 0.0);
  EXPECT_EQ(g_trial_wedge_input.wall_friction, 0.0);
  EXPECT_EQ(g_trial_wedge_input.friction_angle, 35.0);
}

// A file cut after line 12 (points 0 and 1), with line 2 empty: the members
// of the missing and empty lines keep what they held, and line 12 is not
// read again for point 2.
TEST_F(TrialWedgeInputTest, MissingLinesLeaveTheirMembers) {
  std::string text = first_lines(kusabi_dat_text(level_ground_wall()), 12);
  text.replace(text.find("10\n"), 3, "\n");  // line 2, B
  write_file("kusabi.dat", text);
  g_trial_wedge_input.base_width = 7.5;
  g_surface_points[2] = {5.0, 6.0, 7.0};
  read_trial_wedge_input();
  EXPECT_EQ(g_trial_wedge_input.wall_height, 14.0);
  EXPECT_EQ(g_trial_wedge_input.base_width, 7.5);
  EXPECT_EQ(g_trial_wedge_input.water_height, 10.5);
  EXPECT_EQ(g_surface_points[1].x, 0.0);
  EXPECT_EQ(g_surface_points[1].y, 0.0);
  EXPECT_EQ(g_surface_points[2].x, 5.0);
  EXPECT_EQ(g_surface_points[2].y, 6.0);
  EXPECT_EQ(g_surface_points[2].q, 7.0);
}

struct NotPositiveCase {
  const char* what;
  double WedgeData::*member;
  double value;
  const char8_t* message;
};

// The wall width B (line 2), γ (line 7) and γ' (line 8) of 0 or less are
// refused as H is: a wedge of no or negative weight gives a Pa of no
// meaning (γ' -10 turns the water part of every wedge into an uplift).
TEST_F(TrialWedgeInputTest, WidthAndUnitWeightsOfZeroOrLessAreRefused) {
  const NotPositiveCase cases[] = {
      {"H 0", &WedgeData::wall_height, 0.0,
       u8"KUSABI.DAT の 1 行目の壁の高さ H (0.000) が 0 以下です。"},
      {"B 0", &WedgeData::base_width, 0.0,
       u8"KUSABI.DAT の 2 行目の壁の幅 B (0.000) が 0 以下です。"},
      {"B -2.5", &WedgeData::base_width, -2.5,
       u8"KUSABI.DAT の 2 行目の壁の幅 B (-2.500) が 0 以下です。"},
      {"γ 0", &WedgeData::unit_weight, 0.0,
       u8"KUSABI.DAT の 7 行目の湿潤単位体積重量 γ (0.000) が 0 以下です。"},
      {"γ -18", &WedgeData::unit_weight, -18.0,
       u8"KUSABI.DAT の 7 行目の湿潤単位体積重量 γ (-18.000) が 0 以下です。"},
      {"γ' 0", &WedgeData::unit_weight_sub, 0.0,
       u8"KUSABI.DAT の 8 行目の水中単位体積重量 γ' (0.000) が 0 以下です。"},
      {"γ' -10", &WedgeData::unit_weight_sub, -10.0,
       u8"KUSABI.DAT の 8 行目の水中単位体積重量 γ' (-10.000) が 0 以下です。"},
  };
  for (const NotPositiveCase& c : cases) {
    SCOPED_TRACE(c.what);
    WedgeData data = level_ground_wall();
    data.*c.member = c.value;
    write_file("kusabi.dat", kusabi_dat_text(data));
    expect_refused_with(run_catching_end([] { read_trial_wedge_input(); }), c.message);
  }
  // The least positive values are taken.
  WedgeData data = level_ground_wall();
  data.base_width = 0.001;
  data.unit_weight = 0.001;
  data.unit_weight_sub = 0.001;
  read_data(data);
  EXPECT_EQ(g_trial_wedge_input.unit_weight_sub, 0.001);
}

// The front end may write the name in capitals.
TEST_F(TrialWedgeInputTest, FindsTheFileInAnyCase) {
  write_file("KUSABI.DAT", kusabi_dat_text(level_ground_wall()));
  read_trial_wedge_input();
  EXPECT_EQ(g_trial_wedge_input.wall_height, 14.0);
}

// A missing file and a wall height of 0 or less end the run with an "error"
// box and exit code 1; "mode.flg" keeps what it held ("0").
TEST_F(TrialWedgeInputTest, MissingFileAndWallHeightOfZeroOrLessAreRefused) {
  RunOutcome missing = run_catching_end([] { read_trial_wedge_input(); });
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.status_word, "0\n");
  EXPECT_EQ(missing.shown, utf8(u8"[error] KUSABI.DAT が見つかりません。\n"));

  const double heights[] = {0.0, -3.0};
  for (double height : heights) {
    SCOPED_TRACE(height);
    WedgeData data = level_ground_wall();
    data.wall_height = height;
    write_file("kusabi.dat", kusabi_dat_text(data));
    RunOutcome refused = run_catching_end([] { read_trial_wedge_input(); });
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.status_word, "0\n");
    EXPECT_NE(refused.shown.find("[error] KUSABI.DAT"), std::string::npos) << refused.shown;
    EXPECT_NE(refused.shown.find(utf8(u8"壁の高さ H")), std::string::npos) << refused.shown;
  }
}

struct SurfaceEndCase {
  const char* what;
  int zero_point;  // the point set to (x, y); -1 none
  double x, y;
  int expected;
};

// The ground ends at the first point after point 1 that is (0, 0) within
// 0.0001; point 1 at the origin is the wall top.
TEST_F(TrialWedgeInputTest, GroundEndsAtTheFirstOriginAfterTheWallTop) {
  const SurfaceEndCase cases[] = {
      {"all 20 points used", -1, 0, 0, 20},
      {"point 2 at the origin", 2, 0.0, 0.0, 2},
      {"point 4 within 0.0001", 4, 0.00009, -0.00009, 4},
      {"point 4 0.0001 away in x", 4, 0.0001, 0.0, 20},
      {"point 19 at the origin", 19, 0.0, 0.0, 19},
  };
  for (const SurfaceEndCase& c : cases) {
    SCOPED_TRACE(c.what);
    reset_trial_wedge_input();
    g_surface_points[0] = {0.0, -10.0, 0.0};
    for (int i = 2; i < SURFACE_POINTS_READ; ++i) g_surface_points[i] = {i * 5.0, 1.0, 0.0};
    if (c.zero_point >= 0) g_surface_points[c.zero_point] = {c.x, c.y, 0.0};
    EXPECT_EQ(surface_point_count(), c.expected);
  }
}

}  // namespace
