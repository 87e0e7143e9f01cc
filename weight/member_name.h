#pragma once

// Names of the rows of a member table (caisson, cellular block, L-shaped
// block) are 16 bytes of Shift-JIS text as printed.
inline constexpr int MEMBER_NAME_BYTES = 16;

// Copies `text` into `out` (MEMBER_NAME_BYTES + 1 bytes) cut to at most 16
// bytes without splitting a double-byte character: a character whose second
// byte would be byte 17 is left out and the name padded with blanks to 16
// bytes. A name of 16 bytes or fewer, or one whose cut splits nothing, is
// its first 16 bytes as they stand.
void cut_member_name(char* out, const char* text);
