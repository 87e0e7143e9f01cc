#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/design_model.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// The wall of every block kind ("all_block_kinds/given_intensities") with a
// rectangle of negative height: the rectangle, the third block (kind line
// 129, after the caisson on lines 3 to 65 and the cellular block on 66 to
// 128), has its height, the first value of its line 25, on line
// 129 + 24 = 153 of "gvrblk.cal", and that reads -1.850 instead of 1.000.
// The rectangle stands on every check point. Every program that reads the
// block and check-point files refuses it alike, when the check-point file
// is read, with this box.
//
// Header only: it needs the model library, which every test program that
// uses it links, while the support library itself needs only the platform.

inline const std::string NEGATIVE_RECTANGLE_REFUSAL =
    utf8(u8"[error] ブロック設定ファイル (GVRBLK.CAL) の 153 行目、3 番目のブロックの"
         u8"高さ H (-1.85) が 0 以下です。");

// Runs `program_body` (a program's main body) on that data set, alone in
// the current directory, with the design model cleared; what it shows in
// its window is dropped.
inline RunOutcome run_on_negative_rectangle(void (*program_body)()) {
  use_only_data_set(examples_folder() / "all_block_kinds/given_intensities");
  replace_file_line("gvrblk.cal", 153,
                    "-1.850,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000");
  reset_design_model();
  testing::internal::CaptureStdout();
  const RunOutcome outcome = run_catching_end(program_body);
  testing::internal::GetCapturedStdout();
  return outcome;
}
