#include <gtest/gtest.h>

#include "calc/main_entry.h"
#include "tests/support/example_run_test.h"
#include "tests/support/run_digests.h"

namespace {

class RecordedExampleRuns : public ExampleRunTest {};

// Every file the main calculator writes on every example, against the
// recorded digests (see tests/support/run_digests.h).
TEST_F(RecordedExampleRuns, MainCalculatorWritesTheRecordedFiles) {
  expect_recorded_example_runs(run_main_calculator, "calc");
}

// The digest itself: the published FNV-1a test vectors.
TEST(RunDigestFunction, MatchesTheFnv1aVectors) {
  EXPECT_EQ(fnv1a_digest(""), "cbf29ce484222325");
  EXPECT_EQ(fnv1a_digest("a"), "af63dc4c8601ec8c");
  EXPECT_EQ(fnv1a_digest("foobar"), "85944171f73967e8");
}

}  // namespace
