/*
 * Moves each test into a fresh directory made by mkdtemp under the system temporary directory, and
 * on teardown returns to the earlier working directory and deletes that scratch tree.
 */
#include "tests/support/scratch_directory.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

void ScratchDirectoryTest::SetUp() {
  char current[PATH_MAX];
  ASSERT_NE(getcwd(current, sizeof current), nullptr);
  previous_directory_ = current;
  std::string pattern =
      (std::filesystem::temp_directory_path() / "quay_wall_test_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  scratch_path_ = pattern;
  ASSERT_EQ(chdir(scratch_path_.c_str()), 0);
}

void ScratchDirectoryTest::TearDown() {
  // An empty member means SetUp stopped before that step, so nothing is undone for it.
  if (!previous_directory_.empty()) (void)chdir(previous_directory_.c_str());
  if (!scratch_path_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(scratch_path_, ignored);
  }
}
