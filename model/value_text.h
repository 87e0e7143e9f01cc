#pragma once

#include <cstdio>

// A value as a refusal names it once its line is no longer at hand: to ten
// significant digits, so that -2.50 shows as -2.5 and 0.0 as 0.
struct ValueText {
  char text[32];
  explicit ValueText(double value) { std::snprintf(text, sizeof text, "%.10g", value); }
};
