#include "model/kept_condition_lines.h"

#include <cstdio>

#include "model/condition_line_reader.h"

namespace {

// More than the lines any check keeps: the seismic coefficients, γw, the
// required safety factors and the wave heights.
constexpr int KEPT_LINE_CAPACITY = 16;

struct KeptLine {
  int number;  // 0: the place is free
  char text[LINE_BUFFER_SIZE];
};

KeptLine kept_lines[KEPT_LINE_CAPACITY];

}  // namespace

void forget_kept_condition_lines() {
  for (KeptLine& kept : kept_lines) kept.number = 0;
}

void keep_condition_line(const ConditionLineReader& in) {
  for (KeptLine& kept : kept_lines) {
    if (kept.number != 0 && kept.number != in.line_number()) continue;
    kept.number = in.line_number();
    std::snprintf(kept.text, sizeof kept.text, "%s", in.line());
    return;
  }
}

const char* kept_condition_line(int number) {
  for (const KeptLine& kept : kept_lines)
    if (kept.number == number) return kept.text;
  return "";
}
