#include "trial_wedge/trial_wedge_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/example_data.h"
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

// The lines of the example "kusabi.dat" (examples/deep_mixing_wall, copied
// into the scratch directory), without their line ends:
//   1 "14.0" H, 2 "10.0" B, 3 "0.0" α, 4 "15.0" δ, 5 "0" switch,
//   6 "30.0" φ, 7 "18.0" γ, 8 "10.0" γ', 9 "10.5" Hw, 10 "0.15" Kh,
//   11 "0.0,-14.0,0.0", 12 "0.0,0.0,0.0", 13 "30.0,0.0,10.0",
//   14 "80.0,0.0,10.0", 15 to 30 "0.0,0.0,0.0".
std::vector<std::string> example_lines() {
  copy_data_set(examples_folder() / "deep_mixing_wall");
  const std::string text = read_file("kusabi.dat");
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// One damage to the example file: line `line` (1-based) deleted, repeated,
// or replaced by `text`; or `text` appended as line 31.
enum class Damage { Delete, Repeat, Replace, Append };

struct DamagedFileCase {
  const char* what;
  Damage damage;
  int line;
  const char* text;
  const char8_t* message;
};

std::string damaged_example(const DamagedFileCase& c) {
  std::vector<std::string> lines = example_lines();
  const auto at = lines.begin() + (c.line - 1);
  switch (c.damage) {
    case Damage::Delete: lines.erase(at); break;
    case Damage::Repeat: lines.insert(at, std::string(*at)); break;
    case Damage::Replace: *at = c.text; break;
    case Damage::Append: lines.push_back(c.text); break;
  }
  return joined(lines);
}

// Reads the example with line `line` (from 1) holding `written`; how the
// read ended.
RunOutcome read_example_with_line(int line, const char* written) {
  std::vector<std::string> lines = example_lines();
  lines.at(line - 1) = written;
  write_file("kusabi.dat", joined(lines));
  return run_catching_end([] { read_trial_wedge_input(); });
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

// A damaged "kusabi.dat" is refused where its lines first stop holding the
// values of their layout: every line one value (a whole number on line 5),
// lines 11 to 30 three values "x,y,q", nothing after line 30
// but blank lines. Worked out on the example lines listed above.
TEST_F(TrialWedgeInputTest, DamagedFileIsRefusedNamingTheLineAndTheValue) {
  const DamagedFileCase cases[] = {
      // α deleted: δ, the switch and φ move up one line; line 5 then holds
      // φ "30.0", a real where the switch stands.
      {"line 3 deleted", Damage::Delete, 3, "",
       u8"KUSABI.DAT の 5 行目の 1 番目の値 30.0 が整数ではありません。"},
      // H deleted: line 2 holds α "0.0" as B.
      {"line 1 deleted", Damage::Delete, 1, "",
       u8"KUSABI.DAT の 2 行目の壁の幅 B (0.000) が 0 以下です。"},
      // γ deleted: γ', Hw and Kh move up, line 10 holds point 0.
      {"line 7 deleted", Damage::Delete, 7, "",
       u8"KUSABI.DAT の 10 行目に余分な値 -14.0,0.0 があります。\nこの行の値は 1 個です。"},
      // A surface point deleted: every line still holds three values, the
      // file ends after 29 lines.
      {"line 13 deleted", Damage::Delete, 13, "",
       u8"KUSABI.DAT が途中で終わっています。\n30 行目がありません。"},
      {"line 30 deleted", Damage::Delete, 30, "",
       u8"KUSABI.DAT が途中で終わっています。\n30 行目がありません。"},
      // B repeated: line 5 holds δ "15.0".
      {"line 2 repeated", Damage::Repeat, 2, "",
       u8"KUSABI.DAT の 5 行目の 1 番目の値 15.0 が整数ではありません。"},
      // The switch repeated: φ 0, γ 30, γ' 18, Hw 10, Kh 10.5; line 11
      // holds Kh "0.15" as point 0.
      {"line 5 repeated", Damage::Repeat, 5, "",
       u8"KUSABI.DAT の 11 行目の 2 番目の値がありません。\nこの行の値は 3 個です。"},
      {"line 14 repeated", Damage::Repeat, 14, "",
       u8"KUSABI.DAT の 31 行目は余分な行です。\nファイルの形式より行が多くなっています。"},
      {"surplus line", Damage::Append, 31, "0.0,0.0,0.0",
       u8"KUSABI.DAT の 31 行目は余分な行です。\nファイルの形式より行が多くなっています。"},
      {"surplus value", Damage::Replace, 9, "10.5,0.15",
       u8"KUSABI.DAT の 9 行目に余分な値 0.15 があります。\nこの行の値は 1 個です。"},
      {"empty line", Damage::Replace, 4, "",
       u8"KUSABI.DAT の 4 行目の 1 番目の値がありません。\nこの行の値は 1 個です。"},
      {"a point of two values", Damage::Replace, 14, "80.0,0.0",
       u8"KUSABI.DAT の 14 行目の 3 番目の値がありません。\nこの行の値は 3 個です。"},
      {"letter O for zero", Damage::Replace, 7, "18.O",
       u8"KUSABI.DAT の 7 行目の 1 番目の値 18.O が数値ではありません。"},
      {"text for a coordinate", Damage::Replace, 13, "30.0,abc,10.0",
       u8"KUSABI.DAT の 13 行目の 2 番目の値 abc が数値ではありません。"},
      {"real for the switch", Damage::Replace, 5, "1.0",
       u8"KUSABI.DAT の 5 行目の 1 番目の値 1.0 が整数ではありません。"},
  };
  for (const DamagedFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("kusabi.dat", damaged_example(c));
    expect_refused_with(run_catching_end([] { read_trial_wedge_input(); }), c.message);
  }
}

// What the layout allows: blank lines after line 30, lines ended by CR LF, a
// last line without its line end, and switch 1.
TEST_F(TrialWedgeInputTest, WellFormedVariantsOfTheFileAreRead) {
  std::string text = joined(example_lines()) + "\n  \n";
  write_file("kusabi.dat", text);
  read_trial_wedge_input();
  EXPECT_EQ(g_trial_wedge_input.wall_height, 14.0);
  EXPECT_EQ(g_surface_points[3].x, 80.0);

  std::vector<std::string> lines = example_lines();
  lines[4] = "1";
  text = joined(lines);
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  crlf.resize(crlf.size() - 2);  // no line end after line 30
  write_file("kusabi.dat", crlf);
  reset_trial_wedge_input();
  read_trial_wedge_input();
  EXPECT_EQ(g_trial_wedge_input.friction_from_wedge, 1);
  EXPECT_EQ(g_trial_wedge_input.seismic_coefficient, 0.15);
  EXPECT_EQ(g_surface_points[3].q, 10.0);
}

// Line 5 holds one whole number of any value; only 1 takes δ from the
// wedge. Every other value keeps α and δ as lines 3 and 4 give them (here
// α 12.0 in place of the example's 0.0, δ 15.0).
TEST_F(TrialWedgeInputTest, SwitchOtherThanOneKeepsTheAngleAndTheFriction) {
  const int switches[] = {0, 2, -1};
  for (int value : switches) {
    SCOPED_TRACE(value);
    std::vector<std::string> lines = example_lines();
    lines[2] = "12.0";
    lines[4] = std::to_string(value);
    write_file("kusabi.dat", joined(lines));
    reset_trial_wedge_input();
    read_trial_wedge_input();
    EXPECT_EQ(g_trial_wedge_input.friction_from_wedge, value);
    EXPECT_EQ(g_trial_wedge_input.wall_angle, 12.0);
    EXPECT_EQ(g_trial_wedge_input.wall_friction, 15.0);
  }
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

// No soil has an internal friction angle below 0 or of 90 degrees and more
// (φ -32 turned every ω - φ of the search into an angle beyond the wedge):
// line 6 is refused naming the value as it is written there. φ of 0 and just
// below 90 are read, and so is a negative δ (line 4), which keeps any sign.
TEST_F(TrialWedgeInputTest, FrictionAngleOutsideZeroToNinetyIsRefused) {
  struct Case {
    const char* written;
    const char8_t* message;
  };
  const Case refused[] = {
      {"-32", u8"KUSABI.DAT の 6 行目の内部摩擦角 φ (-32) が範囲外です。\n範囲は 0 以上 90 未満です。"},
      {"-0.5", u8"KUSABI.DAT の 6 行目の内部摩擦角 φ (-0.5) が範囲外です。\n範囲は 0 以上 90 未満です。"},
      {"90.0", u8"KUSABI.DAT の 6 行目の内部摩擦角 φ (90.0) が範囲外です。\n範囲は 0 以上 90 未満です。"},
      {"135", u8"KUSABI.DAT の 6 行目の内部摩擦角 φ (135) が範囲外です。\n範囲は 0 以上 90 未満です。"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.written);
    expect_refused_with(read_example_with_line(6, c.written), c.message);
  }
  const Case kept[] = {{"0", nullptr}, {"0.0", nullptr}, {"89.999", nullptr}};
  for (const Case& c : kept) {
    SCOPED_TRACE(c.written);
    std::vector<std::string> lines = example_lines();
    lines[3] = "-15.0";
    lines[5] = c.written;
    write_file("kusabi.dat", joined(lines));
    reset_trial_wedge_input();
    read_trial_wedge_input();
    EXPECT_EQ(g_trial_wedge_input.friction_angle, std::stod(c.written));
    EXPECT_EQ(g_trial_wedge_input.wall_friction, -15.0);
  }
}

// A seismic coefficient is a magnitude: Kh -0.2 (line 10) turned the seismic
// angle to none and reported the static wedge of the example (ω 57, Pa
// 440.978) as the seismic one. Refused below 0, named as written; 0 (a wall
// without earthquake) is read.
TEST_F(TrialWedgeInputTest, SeismicCoefficientBelowZeroIsRefused) {
  struct Case {
    const char* written;
    const char8_t* message;
  };
  const Case refused[] = {
      {"-0.2", u8"KUSABI.DAT の 10 行目の設計震度 Kh (-0.2) が 0 未満です。"},
      {"-0.0001", u8"KUSABI.DAT の 10 行目の設計震度 Kh (-0.0001) が 0 未満です。"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.written);
    expect_refused_with(read_example_with_line(10, c.written), c.message);
  }
  for (const char* kept : {"0", "0.0", "-0.0"}) {
    SCOPED_TRACE(kept);
    reset_trial_wedge_input();
    EXPECT_EQ(read_example_with_line(10, kept).exit_code, -100);  // the read returned
    EXPECT_EQ(g_trial_wedge_input.seismic_coefficient, 0.0);
  }
}

// The failure lines run from ω 25 up to below 90 + α (α truncated): α -65
// and less leaves no angle, and the search would write Pa 0 for the wall.
// Line 3 is refused as written, once line 5 has said that α is used; with
// the switch at 1 α becomes 0 and any α on line 3 is read.
TEST_F(TrialWedgeInputTest, WallAngleThatLeavesNoTrialAngleIsRefused) {
  struct Case {
    const char* written;
    const char8_t* message;
  };
  const Case refused[] = {
      {"-70", u8"KUSABI.DAT の 3 行目の壁面傾斜角 α (-70) では試行するすべり角 ω がありません。\n"
              u8"試行するすべり角 ω は 25 度以上 90 + α 度未満です。"},
      // 90 - 65 = 25: the first angle is already the limit.
      {"-65.0", u8"KUSABI.DAT の 3 行目の壁面傾斜角 α (-65.0) では試行するすべり角 ω がありません。\n"
                u8"試行するすべり角 ω は 25 度以上 90 + α 度未満です。"},
      // Truncated to -65, limit 25.
      {"-65.9", u8"KUSABI.DAT の 3 行目の壁面傾斜角 α (-65.9) では試行するすべり角 ω がありません。\n"
                u8"試行するすべり角 ω は 25 度以上 90 + α 度未満です。"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.written);
    expect_refused_with(read_example_with_line(3, c.written), c.message);
  }
  // -64.9 is truncated to -64: limit 26, ω 25 is tried.
  reset_trial_wedge_input();
  EXPECT_EQ(read_example_with_line(3, "-64.9").exit_code, -100);  // the read returned
  EXPECT_EQ(g_trial_wedge_input.wall_angle, -64.9);

  std::vector<std::string> lines = example_lines();
  lines[2] = "-70";
  lines[4] = "1";
  write_file("kusabi.dat", joined(lines));
  reset_trial_wedge_input();
  read_trial_wedge_input();
  EXPECT_EQ(g_trial_wedge_input.wall_angle, 0.0);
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
