#include <gtest/gtest.h>

#include "check_list/check_list_entry.h"
#include "tests/support/example_run_test.h"

namespace {

class RecordedExampleRuns : public ExampleRunTest {};

// Every file the input check list writes on every example, against the
// recorded digests (see tests/support/run_digests.h).
TEST_F(RecordedExampleRuns, InputCheckListWritesTheRecordedFiles) {
  expect_recorded_example_runs(check_list_win_main, "check_list");
}

}  // namespace
