#include "tests/support/example_data.h"

namespace fs = std::filesystem;

fs::path examples_folder() { return fs::path(QUAY_SOURCE_DIR) / "examples"; }

void copy_data_set(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), entry.path().filename(), fs::copy_options::overwrite_existing);
}
