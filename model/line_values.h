#pragma once

#include <cstdarg>

// Converts the values of one data line the way the condition files are
// parsed: by a format of conversions "%d" (int), "%f" (float) and "%lf"
// (double) between literal characters (the commas of the data). Blanks
// before a value are skipped. Conversion stops at the first value that does
// not convert or at the end of the line: that target and the later ones keep
// their contents; surplus values are not converted ("1.5,2" under "%d,%d"
// converts 1 and leaves the second target). What the line holds besides the
// values converted is described (LineScan) for the readers, which refuse a
// value that would be read as another value.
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
  ValueAfterGap,   // an empty value with a value after it (read in no layout)
};

// One departure of a line: its kind, the value it concerns (1 for the
// first) and where the text at fault begins in the line.
struct LineDeparture {
  LineFault fault = LineFault::None;
  int value = 0;
  int at = -1;
};

// How the values of one line converted.
struct LineScan {
  int converted = 0;  // values converted, from the first
  // Where conversion stopped at a value out of range: its first character
  // in the line; -1 when no value was out of range.
  int out_of_range_at = -1;
  bool out_of_range_is_real = false;  // a real ("%f", "%lf") or an integer ("%d")
  // The first departure from the layout (None for a value out of range,
  // which is reported above); for surplus values `value` is the number of
  // values of the format.
  LineDeparture layout;
  // What remains wrong for a reader that takes a line ending early (nothing
  // but blanks or empty values after the last value present: the targets
  // left keep their contents) and surplus numbers (ignored): a value present
  // that is no number of its kind (NotANumber, RealForInteger), also among
  // the surplus values, or an empty value with a value after it
  // (ValueAfterGap, `at` where that later value begins), which would put
  // the values after it in the wrong targets or drop them. None when every
  // value present is a number of its kind.
  LineDeparture misread;
};

LineScan scan_line_values_v(const char* line, const char* format, std::va_list targets);

// The start of value number `field` (0 the first) of a data line as it
// stands there, for a message that names the value as written: the values
// are separated by commas, blanks before a value are skipped. Null when the
// line has fewer values.
const char* find_line_value(const char* line, int field);
