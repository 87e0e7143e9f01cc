#include <gtest/gtest.h>

#include "drawing_programs/block_division/block_division_drawing.h"
#include "tests/support/example_run_test.h"

namespace {

class RecordedExampleRuns : public ExampleRunTest {};

// Every file the block division drawing program writes on every example,
// against the recorded digests (see tests/support/run_digests.h).
TEST_F(RecordedExampleRuns, BlockDivisionDrawingWritesTheRecordedFiles) {
  expect_recorded_example_runs(run_block_division_program, "drawing_programs/block_division");
}

}  // namespace
