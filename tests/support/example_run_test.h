#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/design_model.h"
#include "platform/local_clock.h"
#include "platform/process_exit.h"
#include "tests/support/example_data.h"
#include "tests/support/file_text.h"
#include "tests/support/run_digests.h"
#include "tests/support/scratch_directory.h"

// How a program ended on an example data set: its exit code, what it
// printed in its window (standard output) and in its message boxes
// (standard error).
struct ExampleRun {
  int exit_code;
  std::string window;
  std::string boxes;
};

// Adds what the run on `data_set` left behind to `digests`: its exit code,
// window, message boxes and every file of the current directory.
inline void add_run_digests(RunDigests& digests, const std::string& data_set,
                            const ExampleRun& run) {
  digests.add(data_set, "(exit code)", std::to_string(run.exit_code));
  digests.add(data_set, "(window)", run.window);
  digests.add(data_set, "(message boxes)", run.boxes);
  digests.add_files_here(data_set);
}

// A test fixture that runs whole programs on the example data sets in a
// scratch directory, with the clock fixed at 2026-12-16 09:30:00.
//
// Header only: it needs the model library, which every test program that
// uses it links, while the support library itself needs only the platform.
class ExampleRunTest : public ScratchDirectoryTest {
 protected:
  void TearDown() override {
    release_local_date_time();
    reset_design_model();
    ScratchDirectoryTest::TearDown();
  }

  // Runs `program_body` (a program's main body) on the data set in
  // `folder`, alone in the current directory, with the design model cleared
  // and an older "-1" in "mode.flg".
  ExampleRun run_on_example(const std::filesystem::path& folder, void (*program_body)()) {
    use_only_data_set(folder);
    reset_design_model();
    fix_local_date_time({2026, 12, 16, 9, 30, 0});
    write_file("mode.flg", "-1\n");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ExampleRun run;
    run.exit_code = run_program(program_body);
    run.window = testing::internal::GetCapturedStdout();
    run.boxes = testing::internal::GetCapturedStderr();
    return run;
  }

  // Runs `program_body` on every example data set and compares what the
  // runs left behind with the digests recorded in tests/<test_folder>.
  void expect_recorded_example_runs(void (*program_body)(), const std::string& test_folder) {
    RunDigests digests;
    for (const std::filesystem::path& folder : example_data_sets())
      add_run_digests(digests, data_set_name(folder), run_on_example(folder, program_body));
    digests.expect_recorded(recorded_digests_file(test_folder));
  }
};
