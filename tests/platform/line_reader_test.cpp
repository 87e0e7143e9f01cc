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

// A read that fills the buffer before the line end cuts the line: 254
// characters and the line end fit, 255 do not (with or without a line end
// after them, also as the last line of the file).
TEST_F(LineReaderTest, TellsWhenALineWasCut) {
  const std::string s254(254, 'a'), s255(255, 'b');
  const struct {
    std::string content;
    std::vector<bool> cut_after;  // last_line_cut() after each read
  } cases[] = {
      {s254 + "\n", {false}},
      {s254 + "\r\n", {false}},
      {s254, {false}},
      {s255 + "\n", {true, false}},
      {s255, {true}},
      {std::string(300, 'c') + "\nx\n", {true, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content.size());
    write_file("data.cal", c.content);
    LineReader reader(open_input_file("data.cal"));
    char buffer[LINE_BUFFER_SIZE];
    std::vector<bool> cut_after;
    while (reader.read_line(buffer)) cut_after.push_back(reader.last_line_cut());
    EXPECT_EQ(cut_after, c.cut_after);
  }
}

TEST_F(LineReaderTest, LooksAheadForBlankLinesAndReadsOnWhereItWas) {
  write_file("data.cal", "1\n \t\r\n\n2\n\n \n");
  LineReader reader(open_input_file("data.cal"));
  char buffer[LINE_BUFFER_SIZE];
  ASSERT_TRUE(reader.read_line(buffer));
  EXPECT_FALSE(reader.rest_is_blank());  // "2" follows
  ASSERT_TRUE(reader.read_line(buffer));
  EXPECT_EQ(std::string(buffer), " \t\n");
  ASSERT_TRUE(reader.read_line(buffer));
  ASSERT_TRUE(reader.read_line(buffer));
  EXPECT_EQ(std::string(buffer), "2\n");
  EXPECT_TRUE(reader.rest_is_blank());
  ASSERT_TRUE(reader.read_line(buffer));
  EXPECT_EQ(std::string(buffer), "\n");
  ASSERT_TRUE(reader.read_line(buffer));
  EXPECT_EQ(std::string(buffer), " \n");
  EXPECT_FALSE(reader.read_line(buffer));
  EXPECT_TRUE(reader.rest_is_blank());
}

TEST_F(LineReaderTest, MissingFileReadsNothing) {
  LineReader reader(open_input_file("absent.cal"));
  EXPECT_FALSE(reader.is_open());
  char buffer[LINE_BUFFER_SIZE] = "kept";
  EXPECT_FALSE(reader.read_line(buffer));
  EXPECT_TRUE(reader.at_end());
}

}  // namespace
