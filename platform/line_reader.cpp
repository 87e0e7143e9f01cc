/*
 * Owns one file and reads it in pieces of up to 255 bytes, turning CR LF into LF. It records end
 * of file and cut lines for the readers that check the layout.
 */
#include "platform/line_reader.h"

LineReader::LineReader(std::FILE* file) : file_(file) {}

LineReader::~LineReader() {
  if (file_) std::fclose(file_);
}

bool LineReader::read_line(char (&buffer)[LINE_BUFFER_SIZE]) {
  if (file_ == nullptr) {
    at_end_ = true;
    return false;
  }
  char piece[LINE_BUFFER_SIZE];
  int length = 0;
  while (length < LINE_BUFFER_SIZE - 1) {
    int c = std::fgetc(file_);
    if (c == EOF) {
      at_end_ = true;
      break;
    }
    // A lone CR stays in the piece, and the byte after it is pushed back to begin the next read.
    if (c == '\r') {
      int next = std::fgetc(file_);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        std::ungetc(next, file_);
      }
    }
    piece[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  // For example, 255 bytes with no LF set the flag, while 254 characters plus LF do not.
  last_line_cut_ = length == LINE_BUFFER_SIZE - 1 && piece[length - 1] != '\n';
  if (length == 0) return false;
  for (int i = 0; i < length; ++i) buffer[i] = piece[i];
  buffer[length] = '\0';
  return true;
}

bool LineReader::rest_is_blank() {
  if (file_ == nullptr) return true;
  const long position = std::ftell(file_);
  if (position < 0) return false;
  bool blank = true;
  for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
      blank = false;
      break;
    }
  }
  // Clearing the end-of-file state met while scanning lets the seek back succeed and later reads
  // continue.
  std::clearerr(file_);
  if (std::fseek(file_, position, SEEK_SET) != 0) return false;
  return blank;
}
