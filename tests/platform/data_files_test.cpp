/*
 * Checks how data files are opened in a scratch directory: an exact name is preferred over one
 * differing only in case, and a missing file gives null. Japanese output names are stored in
 * UTF-8, and append mode extends the file.
 */
#include "platform/data_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/file_text.h"
#include "tests/support/scratch_directory.h"

namespace {

class DataFilesTest : public ScratchDirectoryTest {};

// Reads one byte and closes the file, so the test can tell which of two files an open reached.
std::string first_byte_of(std::FILE* file) {
  if (file == nullptr) return "<none>";
  std::string text(1, static_cast<char>(std::fgetc(file)));
  std::fclose(file);
  return text;
}

TEST_F(DataFilesTest, OpensByExactNameFirstThenIgnoringCase) {
  write_file("GVRJKN.CAL", "U");
  // Only the upper-case file exists here, so it is found ignoring case.
  EXPECT_EQ(first_byte_of(open_input_file("gvrjkn.cal")), "U");
  write_file("gvrjkn.cal", "l");
  EXPECT_EQ(first_byte_of(open_input_file("gvrjkn.cal")), "l");
  EXPECT_EQ(first_byte_of(open_input_file("GVRJKN.CAL")), "U");
  EXPECT_EQ(first_byte_of(open_input_file("gvrblk.cal")), "<none>");
}

TEST_F(DataFilesTest, JapaneseOutputNamesAreStoredInUtf8) {
  std::FILE* file = open_output_file("試行くさび結果一覧.CSV", "wt");
  ASSERT_NE(file, nullptr);
  std::fputs("a\n", file);
  std::fclose(file);
  EXPECT_EQ(read_file(utf8(u8"試行くさび結果一覧.CSV")), "a\n");
}

TEST_F(DataFilesTest, AppendModeExtendsTheFile) {
  std::FILE* file = open_output_file("GVRRES.CSV", "wt");
  std::fputs("1\n", file);
  std::fclose(file);
  file = open_output_file("GVRRES.CSV", "at");
  std::fputs("2\n", file);
  std::fclose(file);
  EXPECT_EQ(read_file("GVRRES.CSV"), "1\n2\n");
}

}  // namespace
