/*
 * Converts CP932 text to UTF-8 through iconv, in chunks of 1024 output bytes, and tests text for
 * bytes outside 7-bit ASCII.
 */
#include "platform/terminal_text.h"

#include <iconv.h>

#include <cerrno>

std::string cp932_to_utf8(std::string_view cp932_text) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  // When the converter cannot be opened, the bytes are returned unconverted.
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(cp932_text);
  std::string result;
  char buffer[1024];
  char* in = const_cast<char*>(cp932_text.data());
  size_t in_left = cp932_text.size();
  while (in_left > 0) {
    char* out = buffer;
    size_t out_left = sizeof buffer;
    size_t done = iconv(converter, &in, &in_left, &out, &out_left);
    result.append(buffer, out - buffer);
    // E2BIG only means the buffer filled; the loop appends what was converted and goes on. Any
    // other error skips one input byte, so the loop always advances.
    if (done == static_cast<size_t>(-1) && errno != E2BIG) {
      // An invalid or cut double-byte character: show it as '?' and go on.
      result.push_back('?');
      ++in;
      --in_left;
    }
  }
  iconv_close(converter);
  return result;
}

bool has_non_ascii(std::string_view text) {
  for (unsigned char c : text)
    if (c >= 0x80) return true;
  return false;
}
