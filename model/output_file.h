#pragma once

#include <cstdio>

// Opens an output file of the working directory with mode "wt" or "at".
// A file that cannot be opened is an error: an "error" box naming the file,
// status -1. Never returns null.
std::FILE* create_output_file(const char* name, const char* mode);

// The same for a file that the run names by what it is for: the "error" box
// reads "<description> (name) がオープンできません。", e.g. the description
// "Ｌ型用ファイル". Never returns null.
std::FILE* create_described_output_file(const char* name, const char* mode,
                                        const char* description);

// The error end for a file of the run that cannot be opened: the "error" box
// "ファイル (name) がオープンできません。", status -1.
[[noreturn]] void fail_unopenable_file(const char* name);
