#pragma once

#include <gtest/gtest.h>

#include "model/design_model.h"
#include "run/case_globals.h"

// Puts a case under way: the pass (1 the wave-recession pass), the tide, the
// condition and the design tide of the wave-recession pass.
inline void set_case_under_way(int recession_pass, int tide_index, int seismic_case,
                               int recession_case) {
  g_recession_pass = recession_pass;
  g_tide_index = tide_index;
  g_seismic_case = seismic_case;
  g_recession_case = recession_case;
}

// A test fixture for the steps of a case: before and after each test the
// design model is cleared and the first case (L.W.L. ordinary of the
// ordinary/seismic pass) is under way.
class CaseStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_design_model();
    set_case_under_way(0, 0, 0, 0);
  }
  void TearDown() override {
    set_case_under_way(0, 0, 0, 0);
    reset_design_model();
  }
};
