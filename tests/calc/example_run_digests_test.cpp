#include <gtest/gtest.h>

#include <filesystem>

#include "calc/main_entry.h"
#include "tests/support/example_data.h"
#include "tests/support/example_run_test.h"
#include "tests/support/run_digests.h"

namespace {

namespace fs = std::filesystem;

class RecordedExampleRuns : public ExampleRunTest {};

// Every file the main calculator writes on every example, against the
// recorded digests (see tests/support/run_digests.h).
TEST_F(RecordedExampleRuns, MainCalculatorWritesTheRecordedFiles) {
  RunDigests digests;
  for (const fs::path& folder : example_data_sets())
    add_run_digests(digests, data_set_name(folder), run_on_example(folder, run_main_calculator));
  digests.expect_recorded(recorded_digests_file("calc"));
}

// The digest itself: the published FNV-1a test vectors.
TEST(RunDigestFunction, MatchesTheFnv1aVectors) {
  EXPECT_EQ(fnv1a_digest(""), "cbf29ce484222325");
  EXPECT_EQ(fnv1a_digest("a"), "af63dc4c8601ec8c");
  EXPECT_EQ(fnv1a_digest("foobar"), "85944171f73967e8");
}

}  // namespace
