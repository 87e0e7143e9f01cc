#pragma once

#include <gtest/gtest.h>

#include <string>

// A test fixture that runs each test in a fresh empty directory of its own
// (the programs work on their current directory) and returns afterwards.
class ScratchDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  const std::string& scratch_path() const { return scratch_path_; }

 private:
  std::string previous_directory_;
  std::string scratch_path_;
};
