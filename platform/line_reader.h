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

  // True when the last read filled the buffer before its line end: the line
  // holds more than 254 characters and goes on in the next piece.
  bool last_line_cut() const { return last_line_cut_; }

  // True when nothing but blanks (spaces, tabs, carriage returns, line
  // feeds) follows the last read, up to the end of the file. Reads ahead
  // and returns to where it was; false when the file cannot be read ahead.
  bool rest_is_blank();

 private:
  std::FILE* file_;
  bool at_end_ = false;
  bool last_line_cut_ = false;
};
