#pragma once

#include "model/condition_line_reader.h"

// Lists of values that the data files lay out a fixed number to a line,
// separated by commas ("%lf,%lf,..."): `count` values, `per_line` a line
// (the last line holds the rest), at most MAX_VALUES_PER_LINE a line. Each
// line converts like any data line (ConditionLineReader::read_values): a
// line that ends early leaves the values it does not reach as they are, a
// value that is no number refuses the file.

inline constexpr int MAX_VALUES_PER_LINE = 20;

void read_value_list(ConditionLineReader& in, double* values, int count, int per_line);
// Single precision: each value is converted as a float ("%f").
void read_value_list(ConditionLineReader& in, float* values, int count, int per_line);
void read_value_list(ConditionLineReader& in, int* values, int count, int per_line);

// One line of `count` values.
template <typename Value>
void read_value_row(ConditionLineReader& in, Value* values, int count) {
  read_value_list(in, values, count, count);
}

// One column of a table (`table`[i][column] for every row i), `per_line`
// values a line.
template <typename Value, int Rows, int Columns>
void read_value_column(ConditionLineReader& in, Value (&table)[Rows][Columns], int column,
                       int per_line) {
  Value values[Rows];
  for (int i = 0; i < Rows; ++i) values[i] = table[i][column];
  read_value_list(in, values, Rows, per_line);
  for (int i = 0; i < Rows; ++i) table[i][column] = values[i];
}
