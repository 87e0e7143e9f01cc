#pragma once

#include <cstdarg>

// Converts the values of one data line the way the condition files are
// parsed: by a format of conversions "%d" (int), "%f" (float) and "%lf"
// (double) between literal characters (the commas of the data). Blanks
// before a value are skipped. Conversion stops at the first value that does
// not convert or at the end of the line: that target and the later ones keep
// their contents; surplus values are ignored ("1.5,2" under "%d,%d" gives 1
// and leaves the second target). Returns the number of values converted.
//
// A real is digits with an optional point and exponent; a text such as "nan"
// or "inf" does not convert. An integer is an optional sign and digits.
//
// A value that is a number but lies outside what the design data can hold
// stops the conversion as well and is reported: a real whose magnitude
// exceeds MAX_DATA_REAL_MAGNITUDE (no level, length, load, unit weight,
// angle or wave value of a quay wall comes near it; this also keeps every
// non-finite number out of the design model), an integer outside the 32-bit
// range (never cut to its low bits).
inline constexpr double MAX_DATA_REAL_MAGNITUDE = 1.0e6;

// How a line departs from the layout its format gives, for the readers that
// refuse such a line (a line read out of step holds values of another
// layout). The layout is the format's values, separated as the format
// separates them, and nothing but blanks after the last.
enum class LineFault {
  None,
  MissingValue,    // the line ends (or a comma follows) where a value belongs
  NotANumber,      // a value that is no number, or a number with text attached
  RealForInteger,  // a number with a point or an exponent where "%d" stands
  SurplusValues,   // more follows the last value of the format
};

// How the values of one line converted.
struct LineScan {
  int converted = 0;  // values converted, from the first
  // Where conversion stopped at a value out of range: its first character
  // in the line; -1 when no value was out of range.
  int out_of_range_at = -1;
  bool out_of_range_is_real = false;  // a real ("%f", "%lf") or an integer ("%d")
  // The departure from the layout (None for a value out of range, which is
  // reported above), the value it concerns (1 for the first; for surplus
  // values the number of values of the format) and where the text at fault
  // begins in the line.
  LineFault fault = LineFault::None;
  int fault_value = 0;
  int fault_at = -1;
};

LineScan scan_line_values_v(const char* line, const char* format, std::va_list targets);

// For a line whose values are only taken when they fit (the option files): a
// value out of range does not convert, like a text. Returns the number of
// values converted.
int scan_line_values(const char* line, const char* format, ...)
    __attribute__((format(scanf, 2, 3)));

// The start of value number `field` (0 the first) of a data line as it
// stands there, for a message that names the value as written: the values
// are separated by commas, blanks before a value are skipped. Null when the
// line has fewer values.
const char* find_line_value(const char* line, int field);
