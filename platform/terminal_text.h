#pragma once

#include <string>
#include <string_view>

// Shift-JIS (code page 932) text of the system converted to UTF-8 for the
// terminal and for file names on disk. Bytes that do not convert are shown
// as '?'.
std::string cp932_to_utf8(std::string_view cp932_text);

// True when the text holds a byte outside 7-bit ASCII.
bool has_non_ascii(std::string_view text);
