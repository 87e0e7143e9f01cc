#pragma once

// The trial tables of the tide sweep: the stem of "DT_PATH" followed by
// "_TRH.CSV" (one column per tide level, one row per quantity) and by
// "_TRV.CSV" (one row per tide level), and "TR_RES.CSV" in the working
// directory (the rows of "_TRV.CSV" without captions, for a reading program).

inline constexpr const char* SWEEP_HORIZONTAL_TABLE_SUFFIX = "_TRH.CSV";
inline constexpr const char* SWEEP_VERTICAL_TABLE_SUFFIX = "_TRV.CSV";
inline constexpr const char* SWEEP_RESULT_TABLE_FILE = "TR_RES.CSV";

// Writes the three tables, in that order, from the first `step_count`
// trial records, which it leaves unchanged. A missing "DT_PATH" or a table
// that cannot be created is an error, status -1. Returns 0.
int write_sweep_trial_tables(int step_count);
