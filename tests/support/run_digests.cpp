/*
 * Reduces each output of the example runs to a digest kept in a map keyed "<data set>/<name>",
 * then compares that map with a recorded text file of "<name> <digest>" lines. add and
 * add_files_here fill the map during the runs, and expect_recorded is called once after every run
 * has been added. On any mismatch, the current digests are written to a file in the temporary
 * directory, and the failure lists each key as new, changed or gone.
 */
#include "tests/support/run_digests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/support/file_text.h"

namespace fs = std::filesystem;

namespace {

using Digests = std::map<std::string, std::string>;

// One "<name> <digest>" per line; the name may hold blanks.
Digests read_digests(const fs::path& path) {
  Digests digests;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // Splitting at the last blank keeps names with blanks whole: "a b/(window) 0f3c" gives the
    // name "a b/(window)"; a line without a blank is dropped.
    const std::size_t space = line.rfind(' ');
    if (space != std::string::npos) digests[line.substr(0, space)] = line.substr(space + 1);
  }
  return digests;
}

fs::path write_digests(const Digests& digests, const fs::path& recorded) {
  // A recorded file tests/x/example_run_digests.txt becomes quay_x_example_run_digests.txt, so
  // test folders with different names write different files.
  const fs::path path = fs::temp_directory_path() /
                        ("quay_" + recorded.parent_path().filename().string() + "_" +
                         recorded.filename().string());
  std::ofstream out(path);
  for (const auto& [name, digest] : digests) out << name << ' ' << digest << '\n';
  return path;
}

std::string differences(const Digests& recorded, const Digests& now) {
  std::ostringstream text;
  // Keys only in now are new and keys with a differing digest are changed; the second loop reports
  // keys found only in recorded as gone.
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

}  // namespace

std::string fnv1a_digest(const std::string& bytes) {
  // These are the 64-bit FNV-1a offset basis and prime; the multiplication wraps modulo 2^64, as
  // unsigned arithmetic does.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  }
  char text[17];
  // %016llx pads to 16 hexadecimal digits, and the 17th byte holds the terminating zero.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

void RunDigests::add(const std::string& data_set, const std::string& name,
                     const std::string& bytes) {
  // Adding the same data set and name again overwrites the earlier digest.
  digests_[data_set + "/" + name] = fnv1a_digest(bytes);
}

void RunDigests::add_files_here(const std::string& data_set) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator("."))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  for (const std::string& name : names) add(data_set, name, read_file(name));
}

void RunDigests::expect_recorded(const fs::path& recorded) const {
  const Digests before = read_digests(recorded);
  // A missing file reads as an empty map and fails here, yet the comparison still runs, so the
  // entries and the written digests are reported too.
  if (before.empty()) ADD_FAILURE() << "no digests recorded in " << recorded;
  if (before == digests_) return;
  const fs::path written = write_digests(digests_, recorded);
  ADD_FAILURE() << "runs differ from " << recorded << ":\n"
                << differences(before, digests_) << "digests of this build: " << written;
}

fs::path recorded_digests_file(const std::string& test_folder) {
  return fs::path(QUAY_SOURCE_DIR) / "tests" / test_folder / "example_run_digests.txt";
}
