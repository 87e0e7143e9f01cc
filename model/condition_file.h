#pragma once

// Reading the condition file "gvrjkn.cal" into the design model.

inline constexpr const char* CONDITION_FILE = "gvrjkn.cal";
// The file as messages name it.
inline constexpr const char* CONDITION_FILE_TITLE = "条件設定ファイル (GVRJKN.CAL)";

// Reads "gvrjkn.cal" of the working directory: the fixed part (lines 1 to
// 123) and the three optional sections that may follow it, giving an absent
// section its defaults. A missing file, a file that ends inside the fixed
// part, a count below 0 or beyond its table, a value no ground can have that a design
// section in use computes its bearing capacity with (check_design_section_line,
// check_overburden_unit_weights) and a unit weight no soil can have of an
// embankment layer that weighs on the failure wedge
// (check_embankment_layers_in_use) end the run with an "error" box and
// status -1; so does, once the whole file is read, a seismic coefficient,
// water unit weight or wave height no design can have (check_case_values_in_use)
// or a required safety factor of 0 or less (check_required_safety_factors)
// that a case of the run uses.
// Returns 0.
int read_condition_file();
