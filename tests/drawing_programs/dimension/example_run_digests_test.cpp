#include <gtest/gtest.h>

#include "drawing_programs/dimension/dimension_drawing.h"
#include "tests/support/example_run_test.h"

namespace {

class RecordedExampleRuns : public ExampleRunTest {};

// Every file the dimension drawing program writes on every example, against
// the recorded digests (see tests/support/run_digests.h).
TEST_F(RecordedExampleRuns, DimensionDrawingWritesTheRecordedFiles) {
  expect_recorded_example_runs(run_dimension_drawing_program, "drawing_programs/dimension");
}

}  // namespace
