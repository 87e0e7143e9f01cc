#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The example data sets of the source tree, for tests that run on them in
// their own scratch directory.

// The folder that holds the example data sets; a data set is a folder below
// it, e.g. examples_folder() / "all_block_kinds/given_intensities".
std::filesystem::path examples_folder();

// Copies every file of the data set in `folder` into the current directory,
// replacing files of the same name.
void copy_data_set(const std::filesystem::path& folder);

// The example data sets: every folder under examples/ that holds a condition
// file, in path order (never the order of the directory listing).
std::vector<std::filesystem::path> example_data_sets();

// The name of the data set in `folder`: its path below examples_folder(),
// e.g. "all_block_kinds/given_intensities".
std::string data_set_name(const std::filesystem::path& folder);

// Empties the current directory, then copies the data set in `folder` into
// it: a run on one example never sees what a run on another left behind.
void use_only_data_set(const std::filesystem::path& folder);
