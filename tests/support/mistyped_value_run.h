#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/design_model.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// The caisson example ("caisson_quay_wall") with the required sliding
// factors, line 22 of "gvrjkn.cal", typed "1.2,l.0": a letter l for the
// digit 1 in the seismic factor. Read as far as it converts it would
// require 0 against sliding in the seismic condition, and the failing
// checks would print as passing. Every program that reads the condition
// file refuses it alike, while the file is read, with this box.
//
// Header only: it needs the model library, which every test program that
// uses it links, while the support library itself needs only the platform.

inline const std::string MISTYPED_VALUE_REFUSAL =
    utf8(u8"[error] 条件設定ファイル (GVRJKN.CAL) の 22 行目の 2 番目の値 l.0 が"
         u8"数値ではありません。\n");

// Runs `program_body` (a program's main body) on that data set, alone in
// the current directory, with the design model cleared; what it shows in
// its window is dropped.
inline RunOutcome run_on_mistyped_value(void (*program_body)()) {
  use_only_data_set(examples_folder() / "caisson_quay_wall");
  replace_file_line("gvrjkn.cal", 22, "1.2,l.0");
  reset_design_model();
  testing::internal::CaptureStdout();
  const RunOutcome outcome = run_catching_end(program_body);
  testing::internal::GetCapturedStdout();
  return outcome;
}
