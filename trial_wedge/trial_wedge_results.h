#pragma once

// The result files of the trial-wedge program, written after the search.

inline constexpr const char* RESULT_FILE = "kusabi.ans";
inline constexpr const char* TRIAL_TABLE_FILE = "試行くさび結果一覧.CSV";

// Writes "kusabi.ans" (ω, Pa, W, the top point "x,y" and δ of the critical
// wedge, one a line) for the front end, then the CSV table of the input and
// of every trial, the critical one marked "※ Max". A file that cannot be
// created ends the run with an "error" box and exit code 1.
void write_trial_wedge_results();
