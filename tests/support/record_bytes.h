#pragma once

#include <cstring>
#include <type_traits>

// Byte-level helpers for tests of plain records: fill a record with a
// recognisable non-zero pattern, and tell whether a record is all zero.

inline constexpr unsigned char RECORD_PATTERN = 0x11;

template <class Record>
void fill_with_pattern(Record& record) {
  static_assert(std::is_trivially_copyable_v<Record>);
  std::memset(&record, RECORD_PATTERN, sizeof record);
}

template <class Record>
bool all_bytes_zero(const Record& record) {
  static_assert(std::is_trivially_copyable_v<Record>);
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
  for (std::size_t k = 0; k < sizeof record; ++k) {
    if (bytes[k] != 0) return false;
  }
  return true;
}

// The value a double member holds after `fill_with_pattern`.
inline double pattern_double() {
  double value;
  std::memset(&value, RECORD_PATTERN, sizeof value);
  return value;
}
