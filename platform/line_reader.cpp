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
  if (length == 0) return false;
  for (int i = 0; i < length; ++i) buffer[i] = piece[i];
  buffer[length] = '\0';
  return true;
}
