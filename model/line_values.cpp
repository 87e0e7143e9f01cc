#include "model/line_values.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_blanks(const char* text) {
  while (is_blank(*text)) ++text;
  return text;
}

const char* skip_digits(const char* text) {
  while (is_digit(*text)) ++text;
  return text;
}

// What became of one value.
enum class Conversion { Converted, NotConverted, OutOfRange };

// An integer: optional sign and at least one digit, within the 32-bit range.
// Advances `text` past it when it converted.
Conversion convert_int(const char*& text, int* target) {
  const char* p = text;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  if (!is_digit(*p)) return Conversion::NotConverted;
  // The magnitude stops growing once it is past every 32-bit value, so that
  // any number of digits is taken without overflow.
  constexpr std::int64_t LIMIT = std::int64_t{INT32_MAX} + 1;
  std::int64_t magnitude = 0;
  for (; is_digit(*p); ++p)
    if (magnitude <= LIMIT) magnitude = magnitude * 10 + (*p - '0');
  if (magnitude > (negative ? LIMIT : LIMIT - 1)) return Conversion::OutOfRange;
  *target = static_cast<int>(negative ? -magnitude : magnitude);
  text = p;
  return Conversion::Converted;
}

// The extent of a real: optional sign, digits with an optional point (at
// least one digit), then an optional exponent with at least one digit.
// Returns the end of the real, or null when none begins at `text`.
const char* find_real_end(const char* text) {
  const char* p = text;
  if (*p == '+' || *p == '-') ++p;
  const char* digits = p;
  p = skip_digits(p);
  bool has_digits = p != digits;
  if (*p == '.') {
    const char* fraction = ++p;
    p = skip_digits(p);
    has_digits = has_digits || p != fraction;
  }
  if (!has_digits) return nullptr;
  if (*p == 'e' || *p == 'E') {
    const char* exponent = p + 1;
    if (*exponent == '+' || *exponent == '-') ++exponent;
    if (is_digit(*exponent)) p = skip_digits(exponent);
  }
  return p;
}

// Copies the real at `text` into `digits` (the line is at most one buffer
// long, so the copy always fits) and advances `text` past it.
bool take_real(const char*& text, char (&digits)[256]) {
  const char* end = find_real_end(text);
  if (end == nullptr || end - text >= static_cast<long>(sizeof digits)) return false;
  std::memcpy(digits, text, end - text);
  digits[end - text] = '\0';
  text = end;
  return true;
}

// A real in the precision of its target: double ("%lf") or float ("%f",
// converted as a float). A real beyond the magnitude the design data allow
// (also one beyond the range of the target) is out of range.
template <typename Real>
Conversion convert_real(const char*& text, Real* target) {
  const char* p = text;
  char digits[256];
  if (!take_real(p, digits)) return Conversion::NotConverted;
  Real value;
  if constexpr (std::is_same_v<Real, float>)
    value = std::strtof(digits, nullptr);
  else
    value = std::strtod(digits, nullptr);
  if (!(std::fabs(static_cast<double>(value)) <= MAX_DATA_REAL_MAGNITUDE))
    return Conversion::OutOfRange;
  *target = value;
  text = p;
  return Conversion::Converted;
}

// Converts one value by the conversion at `format` (just after its '%') and
// advances both; `is_real` tells which kind of value was asked for.
Conversion convert_value(const char*& text, const char*& format, std::va_list& targets,
                         bool& is_real) {
  text = skip_blanks(text);
  is_real = true;
  if (format[0] == 'd') {
    ++format;
    is_real = false;
    return convert_int(text, va_arg(targets, int*));
  }
  if (format[0] == 'f') {
    ++format;
    return convert_real(text, va_arg(targets, float*));
  }
  if (format[0] == 'l' && format[1] == 'f') {
    format += 2;
    return convert_real(text, va_arg(targets, double*));
  }
  return Conversion::NotConverted;  // not a conversion of the data files
}

// The value last converted: where it begins and ends in the line, and its
// kind.
struct TakenValue {
  const char* start = nullptr;
  const char* end = nullptr;
  bool is_real = true;
};

LineDeparture departure(LineFault fault, int value, const char* line, const char* at) {
  return {fault, value, static_cast<int>(at - line)};
}

void note_fault(LineScan& scan, LineFault fault, int value, const char* line, const char* at) {
  scan.layout = departure(fault, value, line, at);
}

// A value that did not convert, at `text` (its blanks skipped): missing at
// the line end or a comma; a real where an integer belongs; else no number.
void note_unconverted_value(LineScan& scan, const char* line, const char* text, bool is_real) {
  LineFault fault = LineFault::NotANumber;
  if (*text == '\0' || *text == ',')
    fault = LineFault::MissingValue;
  else if (!is_real && find_real_end(text) != nullptr)
    fault = LineFault::RealForInteger;
  note_fault(scan, fault, scan.converted + 1, line, text);
}

// What follows the last value taken, at `text`: after the end of the format
// (`format_done`) only blanks may follow; where a separator of the format did
// not match, the line has ended early, or the last value runs on into
// something that is not its separator ("30.0" under "%d", "1.5x").
void note_rest_of_line(LineScan& scan, const char* line, const char* text,
                       const TakenValue& last, bool format_done) {
  const char* rest = skip_blanks(text);
  if (*rest == '\0') {
    if (!format_done) note_fault(scan, LineFault::MissingValue, scan.converted + 1, line, rest);
    return;
  }
  const bool runs_on = text == last.end && *text != ',' && !is_blank(*text);
  if (format_done && !runs_on) {
    note_fault(scan, LineFault::SurplusValues, scan.converted, line, rest);
    return;
  }
  if (last.start == nullptr) {
    note_fault(scan, LineFault::NotANumber, 1, line, rest);
    return;
  }
  const bool real_for_integer =
      !last.is_real && runs_on && (*text == '.' || *text == 'e' || *text == 'E');
  note_fault(scan, real_for_integer ? LineFault::RealForInteger : LineFault::NotANumber,
             scan.converted, line, last.start);
}

const char* skip_blanks_and_commas(const char* text) {
  while (is_blank(*text) || *text == ',') ++text;
  return text;
}

// An empty value, number `value`, at `text`: a line that ends early when
// nothing but blanks and empty values follow, else a gap before a value.
LineDeparture check_empty_value(const char* line, const char* text, int value) {
  const char* later = skip_blanks_and_commas(text);
  if (*later == '\0') return {};
  return departure(LineFault::ValueAfterGap, value, line, later);
}

// The surplus values after the last value of the format, which ends at
// `last.end`: each separated by a comma (blanks before a value allowed, as
// before every value), each a number of any kind; empty values only at the
// end. Value numbers go on from `last_value`.
LineDeparture check_surplus_values(const char* line, const TakenValue& last, int last_value) {
  const char* text = last.end;
  if (text == nullptr) return departure(LineFault::NotANumber, 1, line, skip_blanks(line));
  if (*text != ',') return departure(LineFault::NotANumber, last_value, line, last.start);
  for (int value = last_value + 1; *text == ','; ++value) {
    const char* start = skip_blanks(text + 1);
    if (*start == ',' || *start == '\0') return check_empty_value(line, start, value);
    const char* end = find_real_end(start);
    if (end == nullptr || (*end != ',' && *skip_blanks(end) != '\0'))
      return departure(LineFault::NotANumber, value, line, start);
    text = end;
  }
  return {};
}

// What a reader of lines that may end early and carry surplus numbers still
// refuses, from the departure the scan found first.
LineDeparture find_misread_value(const LineScan& scan, const char* line, const TakenValue& last) {
  const LineDeparture& layout = scan.layout;
  switch (layout.fault) {
    case LineFault::NotANumber:
    case LineFault::RealForInteger:
      return layout;
    case LineFault::MissingValue:
      return check_empty_value(line, line + layout.at, layout.value);
    case LineFault::SurplusValues:
      return check_surplus_values(line, last, scan.converted);
    default:
      return {};
  }
}

}  // namespace

LineScan scan_line_values_v(const char* line, const char* format, std::va_list targets) {
  std::va_list remaining;
  va_copy(remaining, targets);
  const char* text = line;
  TakenValue last;
  LineScan scan;
  bool value_failed = false;
  while (*format != '\0') {
    if (*format == '%') {
      ++format;
      bool is_real = false;
      const char* start = skip_blanks(text);
      const Conversion conversion = convert_value(text, format, remaining, is_real);
      if (conversion == Conversion::OutOfRange) {
        scan.out_of_range_at = static_cast<int>(text - line);
        scan.out_of_range_is_real = is_real;
      } else if (conversion == Conversion::NotConverted) {
        note_unconverted_value(scan, line, text, is_real);
      }
      if (conversion != Conversion::Converted) {
        value_failed = true;
        break;
      }
      ++scan.converted;
      last = {start, text, is_real};
    } else if (is_blank(*format)) {
      text = skip_blanks(text);
      ++format;
    } else {
      if (*text != *format) break;
      ++text;
      ++format;
    }
  }
  if (!value_failed) note_rest_of_line(scan, line, text, last, *format == '\0');
  scan.misread = find_misread_value(scan, line, last);
  va_end(remaining);
  return scan;
}

const char* find_line_value(const char* line, int field) {
  const char* value = line;
  for (int i = 0; i < field; ++i) {
    value = std::strchr(value, ',');
    if (value == nullptr) return nullptr;
    ++value;
  }
  while (*value == ' ' || *value == '\t') ++value;
  return value;
}
