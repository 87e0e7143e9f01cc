#include <gtest/gtest.h>

#include <filesystem>

#include "check_list/check_list_entry.h"
#include "tests/support/example_data.h"
#include "tests/support/example_run_test.h"
#include "tests/support/run_digests.h"

namespace {

namespace fs = std::filesystem;

class RecordedExampleRuns : public ExampleRunTest {};

// Every file the input check list writes on every example, against the recorded digests
// (see tests/support/run_digests.h).
TEST_F(RecordedExampleRuns, InputCheckListWritesTheRecordedFiles) {
  RunDigests digests;
  for (const fs::path& folder : example_data_sets())
    add_run_digests(digests, data_set_name(folder), run_on_example(folder, check_list_win_main));
  digests.expect_recorded(recorded_digests_file("check_list"));
}

}  // namespace
