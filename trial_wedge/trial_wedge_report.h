#pragma once

// The report of the trial-wedge program: the page list "kusabi.pdt" with the
// template pages it fills and the drawing of the critical wedge.

inline constexpr const char* REPORT_PAGE_LIST = "kusabi.pdt";

// Writes "kusabi.pdt": title, the date line (the clock now, data name
// "試行くさび"), the input page, one page per ground segment of the wedge,
// the drawing (written here, listed with its name in column 22), the area
// tables of the parts above and below the water, and the result page
// (seismic or ordinary). The list ends at the end of the file, without "$E".
// A file that cannot be created ends the run with an "error" box, exit 1.
void write_trial_wedge_report();
