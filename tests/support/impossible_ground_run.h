#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/design_model.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// The example "caisson_quay_wall" with one value of "gvrjkn.cal" that no soil
// or ground can have, each of which turned its failing seismic sliding check
// at check point b into a passing one or certified a bearing capacity no
// ground gives:
// - line 32, φ of the single-material backfill, -30 instead of 30 degrees;
// - line 45, DS1 of design section 1 (lines 42 to 49, sand), -2.0 instead
//   of 2.0.
// Every program that reads the condition and check-point files refuses them
// alike: φ once the check-point file is read (which layers the check points
// use is known only then), DS1 as its line is read.
//
// Header only: it needs the model library, which every test program that
// uses it links, while the support library itself needs only the platform.

struct ImpossibleGroundValue {
  int line;
  const char* content;
  const char8_t* refusal;
};

inline const ImpossibleGroundValue IMPOSSIBLE_GROUND_VALUES[] = {
    {32, "-30.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 32 行目の背面土の内部摩擦角 φ (-30) が範囲外です。\n"
     u8"範囲は 0 以上 90 未満です。"},
    {45, "-2.0,1.0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 45 行目の検討断面 1 の基礎の根入れ深さ DS1 (-2.0) "
     u8"が 0 未満です。"},
};

// Runs `program_body` (a program's main body) on the example with `value`
// written in, alone in the current directory, with the design model
// cleared; what it shows in its window is dropped.
inline RunOutcome run_on_impossible_ground(void (*program_body)(),
                                           const ImpossibleGroundValue& value) {
  use_only_data_set(examples_folder() / "caisson_quay_wall");
  replace_file_line("gvrjkn.cal", value.line, value.content);
  reset_design_model();
  testing::internal::CaptureStdout();
  const RunOutcome outcome = run_catching_end(program_body);
  testing::internal::GetCapturedStdout();
  return outcome;
}
