#pragma once

#include "model/design_model.h"
#include "tests/support/scratch_directory.h"

// A test fixture that runs each test in a fresh scratch directory with the
// design model cleared before and after it, so that no test sees what the
// readers or another test left in the global tables.
//
// Header only: it needs the model library, which every test program that
// uses it links, while the support library itself needs only the platform.
class DesignModelTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    reset_design_model();
  }
  void TearDown() override {
    reset_design_model();
    ScratchDirectoryTest::TearDown();
  }
};
