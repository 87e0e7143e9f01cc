#pragma once

// The check-point file as messages name it.
inline constexpr const char* CHECK_POINT_FILE_TITLE = "検討点設定ファイル (GVRKNT.CAL)";

// Reads the check-point file "gvrknt.cal" of the working directory: all 15
// records into g_check_points, whatever g_check_point_count says, then the
// saturated unit weights of their soil from the 30 lines at the end of the
// file. A missing file, a file that ends early, or in a check point in use
// a friction coefficient below 0, a row count of its weight pages below 0 or above 99,999,
// an earth-pressure point count beyond its table or,
// when the run computes a case, an earth-pressure point above the one
// before it (check_pressure_points_descend) ends the run with an "error"
// box and status -1. Once the file is
// read, the blocks that stand on a check point in use are known and their
// sizes and unit weights are checked (check_sizes_of_blocks_in_use): the
// block file must be read first. So are the values of the backfill soil
// that the check points in use compute their earth pressure with
// (check_soil_values_in_use): the condition file must be read first. Then
// a check point in use on which no block stands is refused, when the run
// computes a case (check_blocks_stand_on_check_points). Returns 0.
int read_check_point_file();
