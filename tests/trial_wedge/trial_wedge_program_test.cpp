#include "trial_wedge/trial_wedge_program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/status_word.h"
#include "platform/process_exit.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/run_digests.h"
#include "tests/trial_wedge/trial_wedge_data.h"

namespace {

class TrialWedgeProgramTest : public TrialWedgeTest {
 protected:
  void SetUp() override {
    TrialWedgeTest::SetUp();
    // The program sets it itself.
    set_status_word_use(STATUS_WORD_WRITTEN);
  }

  // Runs the program's entry; what it printed goes to `window` and `boxes`.
  int run_entry() {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit_code = run_program(trial_wedge_win_main);
    window = testing::internal::GetCapturedStdout();
    boxes = testing::internal::GetCapturedStderr();
    return exit_code;
  }

  std::string window;
  std::string boxes;
};

// The example data set: the level-ground wall with Kh 0.15, whose wedge
// (ω 49, Pa 595.898, W 1271.816, top point 14 cot 49° = 12.170014) is
// worked out in the search test. The window is never shown; nothing is
// printed; "mode.flg" is never written. All four outputs are written.
TEST_F(TrialWedgeProgramTest, ExampleRunsToExitCodeZeroWithoutStatusWord) {
  copy_data_set(examples_folder() / "deep_mixing_wall");
  EXPECT_EQ(run_entry(), 0) << boxes;
  EXPECT_EQ(window, "");
  EXPECT_EQ(boxes, "");
  EXPECT_FALSE(file_exists("mode.flg"));
  EXPECT_EQ(read_file("kusabi.ans"),
            "49\n595.898000\n1271.816000\n12.170014,0.000000\n15.000000\n");
  EXPECT_TRUE(file_exists(utf8(u8"試行くさび結果一覧.CSV")));
  const std::string list = read_file("kusabi.pdt");
  EXPECT_EQ(list.substr(0, list.find('\n') + 1), "試行くさび法 土圧算定\n");
  EXPECT_NE(list.find("$0  KUSABI3.PFM\n"), std::string::npos);
  // The drawing, named "JS_DTS1.PZK" on its first line, with ω 49.
  const std::string drawing = read_file("kusabi1.pzk");
  EXPECT_EQ(drawing.substr(0, 18), "JS_DTS1.PZK\n45 30\n");
  EXPECT_NE(drawing.find("ω=49°\n"), std::string::npos);
}

// Without "kusabi.dat": the message, exit code 1, an older "mode.flg" kept
// as it was, and no output written.
TEST_F(TrialWedgeProgramTest, MissingInputEndsWithExitCodeOneAndKeepsModeFlag) {
  write_file("mode.flg", "0\n");
  EXPECT_EQ(run_entry(), 1);
  EXPECT_EQ(boxes, utf8(u8"[error] KUSABI.DAT が見つかりません。\n"));
  EXPECT_EQ(read_file("mode.flg"), "0\n");
  EXPECT_FALSE(file_exists("kusabi.ans"));
  EXPECT_FALSE(file_exists("kusabi.pdt"));
}

// The example with line 3 (α) deleted: read one line early, the file would
// give Pa 0.000 with exit code 0. The reader refuses it at line 5, which
// then holds φ "30.0" where the switch belongs: exit code 1, no "mode.flg"
// written and no output.
TEST_F(TrialWedgeProgramTest, DamagedInputEndsWithExitCodeOneWithoutModeFlag) {
  copy_data_set(examples_folder() / "deep_mixing_wall");
  std::string text = read_file("kusabi.dat");
  const std::size_t line_3 = text.find('\n', text.find('\n') + 1) + 1;
  text.erase(line_3, text.find('\n', line_3) + 1 - line_3);
  write_file("kusabi.dat", text);
  EXPECT_EQ(run_entry(), 1);
  EXPECT_EQ(boxes,
            utf8(u8"[error] KUSABI.DAT の 5 行目の 1 番目の値 30.0 が整数ではありません。\n"));
  EXPECT_FALSE(file_exists("mode.flg"));
  EXPECT_FALSE(file_exists("kusabi.ans"));
  EXPECT_FALSE(file_exists("kusabi.pdt"));
}

// The example with Kh -0.2 on line 10: read as it stood, the search took no
// seismic angle and wrote the static wedge (ω 57, Pa 440.978) with exit
// code 0. Refused: exit code 1, no "mode.flg" and no output.
TEST_F(TrialWedgeProgramTest, NegativeSeismicCoefficientEndsWithExitCodeOne) {
  copy_data_set(examples_folder() / "deep_mixing_wall");
  replace_file_line("kusabi.dat", 10, "-0.2");
  EXPECT_EQ(run_entry(), 1);
  EXPECT_EQ(boxes, utf8(u8"[error] KUSABI.DAT の 10 行目の設計震度 Kh (-0.2) が 0 未満です。\n"));
  EXPECT_FALSE(file_exists("mode.flg"));
  EXPECT_FALSE(file_exists("kusabi.ans"));
  EXPECT_FALSE(file_exists("kusabi.pdt"));
}

// The files a run writes; a refused run writes none of them.
std::vector<std::string> output_files() {
  return {"kusabi.ans", "kusabi.pdt", "kusabi1.pzk", utf8(u8"試行くさび結果一覧.CSV")};
}

struct RefusedWedgeCase {
  const char* what;
  std::vector<std::pair<int, const char*>> lines;  // example lines replaced
  const char8_t* message;
};

// The example with lines replaced, where the search would find no wedge and
// write ω 0 and Pa 0 for a wall with soil behind it (exit code 0): refused
// with exit code 1, no "mode.flg" and no output.
TEST_F(TrialWedgeProgramTest, RunWithoutAWedgeIsRefused) {
  const RefusedWedgeCase cases[] = {
      // Point 2 at the origin ends the ground at the wall top (line 14 is
      // no longer read): no failure line of ω 25 .. 89 meets a segment.
      {"no ground point after the wall top", {{13, "0.0,0.0,10.0"}},
       u8"KUSABI.DAT の 11～30 行目の地表面と交わるすべり線がありません。\n"
       u8"すべり角 ω 25～89 度のすべり線がどれも地表面に達しないため、土圧が計算できません。"},
      // α -20: ω 25 .. 69; the steepest line meets y = 0 at 14 cot 69° =
      // 5.374, past the ground's end at (5,0). (With α 0, ω 71 reaches it:
      // 14 cot 71° = 4.821.)
      {"ground that ends before every failure line",
       {{3, "-20.0"}, {13, "5.0,0.0,10.0"}, {14, "0.0,0.0,0.0"}},
       u8"KUSABI.DAT の 11～30 行目の地表面と交わるすべり線がありません。\n"
       u8"すべり角 ω 25～69 度のすべり線がどれも地表面に達しないため、土圧が計算できません。"},
      // 90 - 70 = 20 < 25: no trial angle, refused when the file is read.
      {"no trial angle", {{3, "-70"}},
       u8"KUSABI.DAT の 3 行目の壁面傾斜角 α (-70) では試行するすべり角 ω がありません。\n"
       u8"試行するすべり角 ω は 25 度以上 90 + α 度未満です。"},
  };
  for (const RefusedWedgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    copy_data_set(examples_folder() / "deep_mixing_wall");
    for (const auto& [number, text] : c.lines) replace_file_line("kusabi.dat", number, text);
    EXPECT_EQ(run_entry(), 1);
    EXPECT_EQ(boxes, utf8(u8"[error] ") + utf8(c.message) + "\n");
    EXPECT_FALSE(file_exists("mode.flg"));
    for (const std::string& name : output_files()) EXPECT_FALSE(file_exists(name)) << name;
  }
}

struct KeptWedgeCase {
  const char* what;
  WedgeData data;
  const char* result_file;  // "kusabi.ans": ω, Pa, W, top point, δ
};

// Searches whose failure lines meet the ground keep their result, also when
// only some lines meet it and when no Pa exceeds 0: exit code 0, all four
// outputs written, no "mode.flg".
TEST_F(TrialWedgeProgramTest, RunWhoseFailureLinesMeetTheGroundKeepsItsResult) {
  WedgeData short_ground = level_ground_wall();
  short_ground.surface = {{0, -14, 0}, {0, 0, 0}, {10, 0, 10}};
  WedgeData no_positive_pa = level_ground_wall();
  no_positive_pa.friction_angle = 89.9;
  WedgeData no_finite_pa = level_ground_wall();
  no_finite_pa.surface = {{0, -14, 0}, {0, 0, 0}, {0.25, 0, 10}};
  no_finite_pa.wall_friction = 89.0;
  no_finite_pa.wall_angle = 60.0;
  const KeptWedgeCase cases[] = {
      // Lines of ω 25 .. 54 pass (10,0) (14 cot 54° = 10.17); ω 57 of the
      // long ground still wins (search test): Pa 440.978, W 950.112, top
      // point 14 cot 57° = 9.091706, δ 15 as given.
      {"only some failure lines meet the ground", short_ground,
       "57\n440.978000\n950.112000\n9.091706,0.000000\n15.000000\n"},
      // φ 89.9: sin(ω - 89.9°) < 0 for every ω of 25 .. 89, no Pa > 0.
      {"no Pa above 0", no_positive_pa,
       "0\n0.000000\n0.000000\n0.000000,0.000000\n0.000000\n"},
      // Only ω 89 meets (0,0)-(0.25,0) (14 cot 89° = 0.244), and its
      // cos((89 - 30 - 89 - 60)°) = cos(-90°) leaves no finite Pa.
      {"the one line on the ground without a finite Pa", no_finite_pa,
       "0\n0.000000\n0.000000\n0.000000,0.000000\n0.000000\n"},
  };
  for (const KeptWedgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& name : output_files()) std::remove(name.c_str());
    reset_trial_wedge_input();
    write_file("kusabi.dat", kusabi_dat_text(c.data));
    EXPECT_EQ(run_entry(), 0);
    EXPECT_EQ(boxes, "");
    EXPECT_FALSE(file_exists("mode.flg"));
    EXPECT_EQ(read_file("kusabi.ans"), c.result_file);
    for (const std::string& name : output_files()) EXPECT_TRUE(file_exists(name)) << name;
  }
}

// Every file the program writes on its example, against the recorded
// digests (see tests/support/run_digests.h).
TEST_F(TrialWedgeProgramTest, ExampleWritesTheRecordedFiles) {
  copy_data_set(examples_folder() / "deep_mixing_wall");
  const int exit_code = run_entry();
  RunDigests digests;
  digests.add("deep_mixing_wall", "(exit code)", std::to_string(exit_code));
  digests.add("deep_mixing_wall", "(window)", window);
  digests.add("deep_mixing_wall", "(message boxes)", boxes);
  digests.add_files_here("deep_mixing_wall");
  digests.expect_recorded(recorded_digests_file("trial_wedge"));
}

}  // namespace
