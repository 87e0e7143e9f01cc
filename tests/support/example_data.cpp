/*
 * Finds the example data sets under the source tree's examples folder, names each by its path
 * below that folder, and puts one alone into the current directory by emptying it and then copying
 * the data set's files in.
 */
#include "tests/support/example_data.h"

#include <algorithm>

namespace fs = std::filesystem;

fs::path examples_folder() { return fs::path(QUAY_SOURCE_DIR) / "examples"; }

void copy_data_set(const fs::path& folder) {
  // Only the data set folder's own regular files are copied; subfolders are skipped, and each file
  // keeps its bare name.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), entry.path().filename(), fs::copy_options::overwrite_existing);
}

std::vector<fs::path> example_data_sets() {
  std::vector<fs::path> sets;
  // The walk is recursive, so nested folders such as all_block_kinds/given_intensities count; a
  // folder is taken only if it holds gvrjkn.cal.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(examples_folder()))
    if (entry.is_directory() && fs::exists(entry.path() / "gvrjkn.cal")) sets.push_back(entry.path());
  std::sort(sets.begin(), sets.end());
  return sets;
}

std::string data_set_name(const fs::path& folder) {
  return fs::relative(folder, examples_folder()).generic_string();
}

void use_only_data_set(const fs::path& folder) {
  // remove_all deletes subfolders too, and the walk is over ".", so the caller must already stand
  // in a scratch directory.
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  copy_data_set(folder);
}
