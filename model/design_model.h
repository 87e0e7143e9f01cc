#pragma once

// The design model of one wall section: the settings and records that the
// condition files describe, held in fixed global tables, filled once by the
// readers at start and read by the rest of the system.

inline constexpr int DATA_NAME_SIZE = 256;
inline constexpr int PROJECT_NAME_SIZE = 64;

// Data name; shown in the progress window and printed in every page-list
// header line.
extern char g_data_name[DATA_NAME_SIZE];
// Project name 業務名称 (at most 63 bytes).
extern char g_project_name[PROJECT_NAME_SIZE];
// Year (two digits), month, day, hour, minute, second of the run.
extern int g_run_date_time[6];
