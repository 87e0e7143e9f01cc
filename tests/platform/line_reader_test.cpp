#include "platform/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data_files.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"

namespace {

class LineReaderTest : public ScratchDirectoryTest {};

struct ReadResult {
  std::vector<std::string> pieces;
  std::vector<bool> at_end_after;  // at_end() after each successful read
};

ReadResult read_all(const std::string& content) {
  write_file("data.cal", content);
  LineReader reader(open_input_file("data.cal"));
  ReadResult result;
  char buffer[LINE_BUFFER_SIZE];
  while (reader.read_line(buffer)) {
    result.pieces.push_back(buffer);
    result.at_end_after.push_back(reader.at_end());
  }
  EXPECT_TRUE(reader.at_end());
  return result;
}

TEST_F(LineReaderTest, ReadsPiecesTheWayTheConditionFilesAreLaidOut) {
  const std::string s254(254, 'a'), s255(255, 'b'), s300(300, 'c');
  struct Case {
    std::string content;
    std::vector<std::string> pieces;
    std::vector<bool> at_end_after;
  };
  const Case cases[] = {
      {"1\n2\n", {"1\n", "2\n"}, {false, false}},
      {"1\r\n2\r\n", {"1\n", "2\n"}, {false, false}},
      // A carriage return not followed by a line feed stays.
      {"a\rb\n", {"a\rb\n"}, {false}},
      // The last line without a line end meets the end of the file.
      {"1\n2", {"1\n", "2"}, {false, true}},
      {"", {}, {}},
      {"\n\n", {"\n", "\n"}, {false, false}},
      // 254 characters and the line end fit one read.
      {s254 + "\n", {s254 + "\n"}, {false}},
      // 255 characters: the line end is read as an empty line of its own.
      {s255 + "\n", {s255, "\n"}, {false, false}},
      {s300 + "\nx\n",
       {std::string(255, 'c'), std::string(45, 'c') + "\n", "x\n"},
       {false, false, false}},
      // CR LF counts as one character against the 255.
      {s254 + "\r\n", {s254 + "\n"}, {false}},
  };
  for (const Case& c : cases) {
    ReadResult result = read_all(c.content);
    EXPECT_EQ(result.pieces, c.pieces) << c.content.size();
    EXPECT_EQ(result.at_end_after, c.at_end_after) << c.content.size();
  }
}

TEST_F(LineReaderTest, ReadingAfterTheEndLeavesTheBufferAsItWas) {
  write_file("data.cal", "last\n");
  LineReader reader(open_input_file("data.cal"));
  char buffer[LINE_BUFFER_SIZE];
  ASSERT_TRUE(reader.read_line(buffer));
  EXPECT_FALSE(reader.at_end());
  EXPECT_FALSE(reader.read_line(buffer));
  EXPECT_TRUE(reader.at_end());
  EXPECT_EQ(std::string(buffer), "last\n");
  EXPECT_FALSE(reader.read_line(buffer));
}

TEST_F(LineReaderTest, MissingFileReadsNothing) {
  LineReader reader(open_input_file("absent.cal"));
  EXPECT_FALSE(reader.is_open());
  char buffer[LINE_BUFFER_SIZE] = "kept";
  EXPECT_FALSE(reader.read_line(buffer));
  EXPECT_TRUE(reader.at_end());
}

}  // namespace
