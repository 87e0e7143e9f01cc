#pragma once

#include <cstdio>

// Appends to the check list's page list the block data on template pages:
// one group of pages per block that stands on a check point in use, in
// report order, each filled by numbered field lines; then "$E". Closes the
// page list.
void write_block_data_pages(std::FILE* page_list);
