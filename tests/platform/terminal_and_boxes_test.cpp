/*
 * Checks the terminal side of the platform layer. Narrow literals are held as CP932 and convert to
 * UTF-8. The progress window echoes its title and any non-blank text to standard output. The
 * yes/no warning box prints its prompt on standard error and reads its answer from an input stream
 * that can be swapped.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/message_box.h"
#include "platform/progress_window.h"
#include "platform/terminal_text.h"
#include "tests/support/file_text.h"

namespace {

TEST(Cp932Text, LiteralsAreShiftJisBytes) {
  EXPECT_EQ(std::strlen("重力式"), 6u);
  EXPECT_EQ(std::string("重"), "\x8f\x64");
  EXPECT_EQ(cp932_to_utf8("重力式"), utf8(u8"重力式"));
  EXPECT_EQ(cp932_to_utf8("ｱ"), utf8(u8"ｱ"));  // half-width katakana, 1 byte
}

TEST(Cp932Text, CutDoubleByteCharacterShowsAsQuestionMark) {
  // Keeping three bytes leaves the first two-byte character whole and only the lead byte of the
  // second, which the converter shows as "?".
  std::string cut = std::string("重力").substr(0, 3);
  EXPECT_EQ(cp932_to_utf8(cut), utf8(u8"重?"));
}

TEST(ProgressWindow, PrintsTitleAndTextButNotBlankLines) {
  testing::internal::CaptureStdout();
  create_progress_window("重力式", true);
  // A text made only of blanks prints nothing, so the captured output holds just the title and
  // "土圧".
  draw_window_text(50, 150, "                         ", 25);
  draw_window_text(50, 150, "土圧", 4);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), utf8(u8"重力式\n土圧\n"));
}

struct AnswerCase {
  const char* input;
  bool yes;
};

TEST(WarningBox, ReadsTheAnswerFromInput) {
  // Only "y" or "yes" in either case counts as yes, with or without a line end, "\r\n" included;
  // an empty input, a blank line or "yess" is a no.
  const AnswerCase cases[] = {
      {"y\n", true},  {"yes\n", true}, {"Y\r\n", true}, {"YES", true},
      {"n\n", false}, {"no\n", false}, {"", false},     {"yess\n", false},
      {"\n", false},
  };
  for (const AnswerCase& c : cases) {
    // Each case gets its own temporary file, so leftover input cannot reach the next question; the
    // input is set back to null before the file is closed.
    std::FILE* input = std::tmpfile();
    std::fputs(c.input, input);
    std::rewind(input);
    set_answer_input(input);
    testing::internal::CaptureStderr();
    bool answer = ask_yes_no("Waring", "続けますか");
    std::string shown = testing::internal::GetCapturedStderr();
    set_answer_input(nullptr);
    std::fclose(input);
    EXPECT_EQ(answer, c.yes) << '"' << c.input << '"';
    EXPECT_NE(shown.find(utf8(u8"[Waring] 続けますか")), std::string::npos);
  }
}

}  // namespace
