#pragma once

// Removes the line end of a line just read: every line feed among the first
// `length` bytes becomes a zero byte, and byte `length` - 1 is set to zero so
// that the text never runs past the buffer. Returns 0.
int cut_line_end(char* buffer, int length);
