/*
 * Tests cut_line_end, which ends text held in a 256-byte buffer at its first newline, or at the
 * buffer's last byte when none is found, and returns 0.
 */
#include "model/line_trimming.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct TrimCase {
  std::string buffer_content;  // bytes placed at the start of the buffer
  std::string expected_text;
};

TEST(CutLineEnd, EndsTheTextAtItsLineEndAndInsideTheBuffer) {
  const TrimCase cases[] = {
      {"abc\n", "abc"},
      {"\n", ""},
      {"abc", "abc"},
      {"a\r\n", "a\r"},  // a carriage return is not removed here
      {std::string(255, 'x'), std::string(255, 'x')},
      {std::string(256, 'y'), std::string(255, 'y')},  // last byte cut
  };
  for (const TrimCase& c : cases) {
    char buffer[256];
    // The 'z' fill keeps bytes after the content from being zero by chance.
    std::memset(buffer, 'z', sizeof buffer);
    std::memcpy(buffer, c.buffer_content.data(),
                std::min(c.buffer_content.size(), sizeof buffer));
    // Content of 256 bytes fills the buffer with no zero, so cut_line_end must write one at index
    // 255.
    if (c.buffer_content.size() < sizeof buffer) buffer[c.buffer_content.size()] = '\0';
    EXPECT_EQ(cut_line_end(buffer, 256), 0);
    EXPECT_EQ(std::string(buffer), c.expected_text);
  }
}

TEST(CutLineEnd, ScansBehindTheFirstZeroByte) {
  char buffer[256] = {};
  // The newline at index 5 lies behind the zero at index 2, so a zero at index 5 shows the scan
  // goes past it.
  std::memcpy(buffer, "ab\0cd\nef", 8);
  cut_line_end(buffer, 256);
  EXPECT_EQ(buffer[5], '\0');
  EXPECT_EQ(buffer[255], '\0');
}

}  // namespace
