#pragma once

#include <cstdio>

// Reads a data file line by line into a buffer of LINE_BUFFER_SIZE bytes, the
// way the condition files are laid out: at most 255 bytes per read, a read
// ends after the line feed (kept in the buffer), a carriage return just
// before a line feed is dropped. A line of more than 254 characters is thus
// read in pieces of 255, each piece counting as a line.

inline constexpr int LINE_BUFFER_SIZE = 256;

class LineReader {
 public:
  // Takes the file (may be null: every read then fails) and closes it.
  explicit LineReader(std::FILE* file);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool is_open() const { return file_ != nullptr; }

  // Reads the next piece into `buffer` and zero-terminates it. Returns false
  // when nothing was left to read; the buffer is then left as it was.
  bool read_line(char (&buffer)[LINE_BUFFER_SIZE]);

  // True once a read has met the end of the file: no further line, or a last
  // line without its line end.
  bool at_end() const { return at_end_; }

 private:
  std::FILE* file_;
  bool at_end_ = false;
};
