#pragma once

#include <cstdio>

// Opens an output file of the working directory with mode "wt" or "at".
// A file that cannot be opened is an error: an "error" box naming the file,
// status -1. Never returns null.
std::FILE* create_output_file(const char* name, const char* mode);

// The error end for a file of the run that cannot be opened: the "error" box
// "ファイル (name) がオープンできません。", status -1.
[[noreturn]] void fail_unopenable_file(const char* name);
