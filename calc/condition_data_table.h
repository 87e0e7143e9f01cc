#pragma once

// The condition data table "GVRDAT.CSV": the tide level of the case under
// way and, per check point, the earth-pressure intensities between its
// earth-pressure points. The calculator keeps the writer, but no pass of a
// run calls it.

inline constexpr const char* CONDITION_DATA_TABLE_FILE = "GVRDAT.CSV";

// Writes the block of the case under way; `append` 0 creates the file, any
// other value appends. There is no header. A file that cannot be opened is
// an "error" box naming it, status -1. Returns the result of closing the
// file.
int write_condition_data_csv(int append);
