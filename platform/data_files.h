#pragma once

#include <cstdio>

// Opening the files of the working directory. Files are read and written as
// bytes; line ends are handled by the line reader and the writers.

// Opens an input file for reading: the exact name first, then a file of the
// working directory whose name matches ignoring case (the data may come from
// a case-insensitive file system). Returns null when neither exists.
std::FILE* open_input_file(const char* name);

// Opens an output file with mode "w"/"wt" (new file) or "a"/"at" (append).
// A name holding Japanese (Shift-JIS) text is created under its UTF-8 name.
// Returns null when the file cannot be opened; the caller reports it.
std::FILE* open_output_file(const char* name, const char* mode);

// The name under which a Shift-JIS file name is stored on disk.
const char* disk_file_name(const char* name, char* storage, int storage_size);
