#pragma once

// Reading the condition file "gvrjkn.cal" into the design model.

inline constexpr const char* CONDITION_FILE = "gvrjkn.cal";

// Reads "gvrjkn.cal" of the working directory: the fixed part (lines 1 to
// 123) and the three optional sections that may follow it, giving an absent
// section its defaults. A missing file, a file that ends inside the fixed
// part, a count beyond its table and a value below 0 that a design section
// in use computes with (mean N value, cohesion, rate of increase of
// cohesion) end the run with an "error" box and status -1. Returns 0.
int read_condition_file();
