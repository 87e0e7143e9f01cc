/*
 * Cuts a just-read line at each line feed and at its buffer's last byte.
 */
#include "model/line_trimming.h"

int cut_line_end(char* buffer, int length) {
  for (int i = 0; i < length; ++i)
    if (buffer[i] == '\n') buffer[i] = '\0';
  buffer[length - 1] = '\0';
  return 0;
}
