#include "trial_wedge/trial_wedge_program.h"

#include <gtest/gtest.h>

#include <string>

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
