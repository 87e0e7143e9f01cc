#pragma once

#include <cstdio>

// Opens a data file that a run needs (exact name first, then any case). A
// file that is not there is an error: an "error" box showing
// `missing_message`, status -1. Never returns null.
std::FILE* open_required_input_file(const char* name, const char* missing_message);
