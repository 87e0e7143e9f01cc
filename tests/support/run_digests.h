#pragma once

#include <filesystem>
#include <map>
#include <string>

// A regression guard over whole program runs on the example data sets:
// every file a run leaves in the working directory, its window and its
// message boxes are reduced to a digest and compared with the digests
// recorded in the source tree.
//
// Recorded digests prove nothing about the numbers by themselves (each
// number has a test of its own rule); they catch a change of any page that
// nobody meant. When a change of the output is intended, check every page
// the failure names, then copy the digests the failing test wrote (the path
// is in its message) over the recorded file.

// FNV-1a, 64 bits, as 16 hexadecimal digits.
std::string fnv1a_digest(const std::string& bytes);

class RunDigests {
 public:
  // The digest of `bytes` under "<data set>/<name>".
  void add(const std::string& data_set, const std::string& name, const std::string& bytes);
  // Every regular file of the current directory, under its own name.
  void add_files_here(const std::string& data_set);
  // Adds a test failure naming every entry that is new, changed or gone
  // against `recorded`, and writes this run's digests to a file it names.
  void expect_recorded(const std::filesystem::path& recorded) const;

 private:
  std::map<std::string, std::string> digests_;
};

// The recorded digests of a test folder: tests/<folder>/example_run_digests.txt.
std::filesystem::path recorded_digests_file(const std::string& test_folder);
