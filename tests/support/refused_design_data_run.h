#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/design_model.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/run_outcome.h"

// Design data that every program reading the condition files refuses alike
// as the files are read: the main calculator, the input check list and both
// drawing programs show the same "error" box and leave status -1. Each is
// example caisson_quay_wall, whose wall fails its seismic sliding check at
// check point b, with one line of one file replaced.
//
// Header only: it needs the model library, which every test program that
// uses it links, while the support library itself needs only the platform.

struct RefusedDesignData {
  const char* label;
  const char* file;
  int line;
  const char* content;
  const char8_t* refusal;  // the whole message
};

inline const RefusedDesignData REFUSED_DESIGN_DATA[] = {
    // Line 22: the required sliding factors (ordinary, seismic); every case
    // of the example checks both conditions.
    {"required sliding factors -1.0", "gvrjkn.cal", 22, "-1.0,-1.0",
     u8"[error] 条件設定ファイル (GVRJKN.CAL) の 22 行目の常時の滑動の安全率 (-1.0) が 0 以下です。"},
    // Line 6 of check point a: the flags of block slots 0-9, which stand
    // the caisson of slot 1 on it; those of slots 10-19 on line 7 are all 0.
    {"check point a without blocks", "gvrknt.cal", 6, "0,0,0,0,0,0,0,0,0,0",
     u8"[error] 検討点設定ファイル (GVRKNT.CAL) の 6 行目～7 行目、検討点 1 の関連ブロック "
     u8"(0,0,0,0,0,0,0,0,0,0 / 0,0,0,0,0,0,0,0,0,0) に、この検討点に立つブロックがありません。"},
};

// Runs `program_body` (a program's main body) on the damaged data set,
// alone in the current directory, with the design model cleared; what it
// shows in its window is dropped.
inline RunOutcome run_on_refused_design_data(const RefusedDesignData& data,
                                             void (*program_body)()) {
  use_only_data_set(examples_folder() / "caisson_quay_wall");
  replace_file_line(data.file, data.line, data.content);
  reset_design_model();
  testing::internal::CaptureStdout();
  const RunOutcome outcome = run_catching_end(program_body);
  testing::internal::GetCapturedStdout();
  return outcome;
}
