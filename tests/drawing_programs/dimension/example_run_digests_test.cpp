#include <gtest/gtest.h>

#include <filesystem>

#include "drawing_programs/dimension/dimension_drawing.h"
#include "tests/support/example_data.h"
#include "tests/support/example_run_test.h"
#include "tests/support/run_digests.h"

namespace {

namespace fs = std::filesystem;

class RecordedExampleRuns : public ExampleRunTest {};

// Every file the dimension drawing program writes on every example, against the recorded digests
// (see tests/support/run_digests.h).
TEST_F(RecordedExampleRuns, DimensionDrawingWritesTheRecordedFiles) {
  RunDigests digests;
  for (const fs::path& folder : example_data_sets())
    add_run_digests(digests, data_set_name(folder), run_on_example(folder, run_dimension_drawing_program));
  digests.expect_recorded(recorded_digests_file("drawing_programs/dimension"));
}

}  // namespace
