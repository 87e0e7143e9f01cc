// A regression guard over whole example runs: every file the main
// calculator leaves in the working directory, its window and its message
// boxes are reduced to a digest and compared with the digests recorded in
// tests/calc/example_run_digests.txt.
//
// The recorded digests prove nothing about the numbers by themselves (each
// number has a test of its own rule); they catch a change of any page that
// nobody meant. When a change of the output is intended, check every page
// that changed, then copy the digests this build wrote (the path is in the
// failure message) over the recorded file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calc/main_entry.h"
#include "tests/support/example_data.h"
#include "tests/support/example_run_test.h"
#include "tests/support/file_text.h"

namespace {

namespace fs = std::filesystem;

const fs::path RECORDED_DIGESTS =
    fs::path(QUAY_SOURCE_DIR) / "tests" / "calc" / "example_run_digests.txt";

// FNV-1a, 64 bits, as 16 hexadecimal digits.
std::string digest_of(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// "<data set>/<name>" -> digest.
using Digests = std::map<std::string, std::string>;

// The files of the current directory, by name.
std::vector<std::string> files_here() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator("."))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

Digests read_recorded_digests() {
  Digests digests;
  std::ifstream in(RECORDED_DIGESTS);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t space = line.rfind(' ');
    if (space != std::string::npos) digests[line.substr(0, space)] = line.substr(space + 1);
  }
  return digests;
}

fs::path write_digests_of_this_build(const Digests& digests) {
  const fs::path path = fs::temp_directory_path() / "quay_example_run_digests.txt";
  std::ofstream out(path);
  for (const auto& [name, digest] : digests) out << name << ' ' << digest << '\n';
  return path;
}

// The names whose digests differ, or that one side lacks.
std::string differences(const Digests& recorded, const Digests& now) {
  std::ostringstream text;
  for (const auto& [name, digest] : now) {
    const auto found = recorded.find(name);
    if (found == recorded.end())
      text << "  new:     " << name << '\n';
    else if (found->second != digest)
      text << "  changed: " << name << '\n';
  }
  for (const auto& [name, digest] : recorded)
    if (now.find(name) == now.end()) text << "  gone:    " << name << '\n';
  return text.str();
}

class ExampleRunDigests : public ExampleRunTest {};

TEST_F(ExampleRunDigests, EveryExampleRunWritesTheRecordedFiles) {
  const Digests recorded = read_recorded_digests();
  ASSERT_FALSE(recorded.empty()) << "no digests recorded in " << RECORDED_DIGESTS;

  Digests now;
  for (const fs::path& folder : example_data_sets()) {
    const std::string set = fs::relative(folder, examples_folder()).generic_string();
    const ExampleRun run = run_on_example(folder, run_main_calculator);
    now[set + "/(exit code)"] = digest_of(std::to_string(run.exit_code));
    now[set + "/(window)"] = digest_of(run.window);
    now[set + "/(message boxes)"] = digest_of(run.boxes);
    for (const std::string& name : files_here()) now[set + "/" + name] = digest_of(read_file(name));
  }

  if (now != recorded) {
    const fs::path written = write_digests_of_this_build(now);
    ADD_FAILURE() << "example runs differ from " << RECORDED_DIGESTS << ":\n"
                  << differences(recorded, now) << "digests of this build: " << written;
  }
}

// The digest itself: the published FNV-1a test vectors.
TEST(ExampleRunDigestFunction, MatchesTheFnv1aVectors) {
  EXPECT_EQ(digest_of(""), "cbf29ce484222325");
  EXPECT_EQ(digest_of("a"), "af63dc4c8601ec8c");
  EXPECT_EQ(digest_of("foobar"), "85944171f73967e8");
}

}  // namespace
