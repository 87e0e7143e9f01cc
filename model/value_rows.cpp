#include "model/value_rows.h"

#include <cassert>
#include <cstring>

namespace {

const char* conversion_of(const double*) { return "%lf"; }
const char* conversion_of(const float*) { return "%f"; }
const char* conversion_of(const int*) { return "%d"; }

// "%lf,%lf,...": `count` conversions separated by commas.
void build_row_format(const char* conversion, int count, char* format) {
  format[0] = '\0';
  for (int i = 0; i < count; ++i) {
    if (i > 0) std::strcat(format, ",");
    std::strcat(format, conversion);
  }
}

// Reads one line of `count` values. The values go through a full-width
// row so that one call with MAX_VALUES_PER_LINE targets serves every count;
// targets that the line does not reach keep their contents.
template <typename Value>
void read_row(ConditionLineReader& in, Value* values, int count) {
  assert(count >= 1 && count <= MAX_VALUES_PER_LINE);
  Value row[MAX_VALUES_PER_LINE] = {};
  for (int i = 0; i < count; ++i) row[i] = values[i];
  char format[MAX_VALUES_PER_LINE * 4];
  build_row_format(conversion_of(values), count, format);
  Value* v = row;
  in.read_values(format, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                 &v[9], &v[10], &v[11], &v[12], &v[13], &v[14], &v[15], &v[16], &v[17],
                 &v[18], &v[19]);
  for (int i = 0; i < count; ++i) values[i] = row[i];
}

template <typename Value>
void read_list(ConditionLineReader& in, Value* values, int count, int per_line) {
  for (int first = 0; first < count; first += per_line) {
    int on_line = count - first < per_line ? count - first : per_line;
    read_row(in, values + first, on_line);
  }
}

}  // namespace

void read_value_list(ConditionLineReader& in, double* values, int count, int per_line) {
  read_list(in, values, count, per_line);
}

void read_value_list(ConditionLineReader& in, float* values, int count, int per_line) {
  read_list(in, values, count, per_line);
}

void read_value_list(ConditionLineReader& in, int* values, int count, int per_line) {
  read_list(in, values, count, per_line);
}
