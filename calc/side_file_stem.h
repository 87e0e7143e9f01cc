#pragma once

#include <cstdio>
#include <string>

// Where the side files for the detailed-design programs and the trial tables
// of the tide sweep go: the front end writes their path stem (a path without
// extension) as the one line of "DT_PATH" in the working directory.

inline constexpr const char* SIDE_FILE_PATH_FILE = "DT_PATH";

// The stem: the first line of "DT_PATH" (at most 511 bytes; a carriage
// return before its line feed is dropped). A missing "DT_PATH" is an error:
// "データパスファイル (DT_PATH) がオープンできません。", status -1.
std::string read_side_file_stem();

// Creates ("wt") the file named by the stem followed by `suffix` (".SIN");
// one that cannot be created is an error naming the whole file name after
// `description` ("深層混合システム用ファイル"), status -1. Never returns null.
std::FILE* create_side_file(const char* suffix, const char* description);

// One line of three values "%1.3f,%1.3f,%1.3f", as most side-file lines are.
void write_three_values(std::FILE* file, double a, double b, double c);
