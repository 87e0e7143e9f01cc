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
// or "inf", and a value beyond the range of its type, does not convert (no
// non-finite number enters the design model). An integer keeps the low 32
// bits of its digits.
int scan_line_values(const char* line, const char* format, ...)
    __attribute__((format(scanf, 2, 3)));
int scan_line_values_v(const char* line, const char* format, std::va_list targets);
