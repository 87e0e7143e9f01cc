/*
 * Checks the progress text show_progress prints to standard output for each step number. The steps
 * tested are the case-start block (data file, project name and case title), the sweep-level line,
 * the captions of numbered steps, and the cut of an overlong data name. The fixture sets the
 * globals the case-start block reads.
 */
#include "report/progress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/design_model.h"
#include "run/run_records.h"
#include "tests/support/file_text.h"

namespace {

// Standard output is captured around this one call only, so each test compares the text of a
// single step.
std::string progress_output(int step) {
  testing::internal::CaptureStdout();
  show_progress(step);
  return testing::internal::GetCapturedStdout();
}

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::strcpy(g_data_name, "QW01");
    std::strcpy(g_project_name, "P");
    // With tide index 1 and no seismic case the case-start block prints title slot 2, so that is
    // the slot filled here.
    std::strcpy(g_case_titles[2], "〈常  時 H.W.L.〉");
    g_tide_index = 1;
    g_seismic_case = 0;
    g_recession_pass = 0;
  }
};

TEST_F(ProgressTest, CaseStartNamesDataProjectAndCaseAndClearsTheSteps) {
  // The data name is padded to eight columns inside its brackets ("QW01" plus four blanks), and
  // the project name to 64 ("P" plus 63 blanks).
  std::string expected = utf8(u8"処理FILE [QW01    ]\n業務名称 [P") +
                         std::string(63, ' ') + "]\n" +
                         utf8(u8"〈常  時 H.W.L.〉\n");
  EXPECT_EQ(progress_output(PROGRESS_CASE_START), expected);
}

TEST_F(ProgressTest, SweepCaseShowsTheSignedLevel) {
  g_sweep_level = -0.3;
  std::string output = progress_output(PROGRESS_SWEEP_CASE);
  EXPECT_NE(output.find(utf8(u8"検討潮位 [  -0.300m]\n")), std::string::npos)
      << output;
}

TEST_F(ProgressTest, StepCaptionsAreDrawnAsQuoted) {
  struct StepCase {
    int step;
    const char8_t* caption;
  };
  const StepCase cases[] = {
      {1, u8"土圧及び水圧の算定        \n"},
      {2, u8"壁体重量及び浮力の算定    \n"},
      {5, u8"地盤支持力検討            \n"},
      {8, u8"ケーソン、セルラー寸法図  \n"},
  };
  // Each caption is padded with blanks to a fixed width before its line end, so the expected
  // strings carry trailing blanks.
  for (const StepCase& c : cases) EXPECT_EQ(progress_output(c.step), utf8(c.caption));
}

TEST_F(ProgressTest, LongDataNameIsCutToTheLineBuffer) {
  // 254 letters leave room for the terminator in a 255-byte name, longer than the progress line
  // can hold.
  std::memset(g_data_name, 'N', 254);
  g_data_name[254] = '\0';
  std::string output = progress_output(PROGRESS_CASE_START);
  std::string first_line = output.substr(0, output.find('\n'));
  // "処理FILE [" is 10 bytes in Shift-JIS, 12 in UTF-8; 255 bytes are kept.
  EXPECT_EQ(first_line, utf8(u8"処理FILE [") + std::string(245, 'N'));
}

}  // namespace
