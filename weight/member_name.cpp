#include "weight/member_name.h"

#include <cstring>

namespace {

// First byte of a double-byte Shift-JIS character.
bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

void cut_member_name(char* out, const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    const bool double_byte = is_lead_byte(static_cast<unsigned char>(text[length])) &&
                             text[length + 1] != '\0';
    const int size = double_byte ? 2 : 1;
    if (length + size > MEMBER_NAME_BYTES) break;
    length += size;
  }
  std::memcpy(out, text, length);
  out[length] = '\0';
  // A character left out at the cut: fill its byte with a blank.
  if (text[length] != '\0' && length < MEMBER_NAME_BYTES) {
    std::memset(out + length, ' ', MEMBER_NAME_BYTES - length);
    out[MEMBER_NAME_BYTES] = '\0';
  }
}
