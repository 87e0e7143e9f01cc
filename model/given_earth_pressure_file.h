#pragma once

// Reads the given earth pressures "GVRDAP.CAL" of the working directory
// into g_dap_store, by the layout that g_earth_pressure_source selects:
// 1 intensities per soil segment, 2 resultant forces and moments. The
// intensities of every record are cleared first, whatever the source; for
// a source other than 1 and 2 nothing is read. A missing file, a line that
// does not hold exactly its values (a count line one whole number, a segment
// or resultant line its four numbers), a count beyond its table or, for a
// case the run computes, a second block of the case or, at a check point in
// use, values no backfill can exert or that contradict themselves
// (GivenSegmentsCheck, check_given_resultants) end the run with an
// "error" box naming the line, and status -1. The condition file, which
// sets the cases of the run and the number of check points in use, must be
// read first.
void read_given_earth_pressures();
