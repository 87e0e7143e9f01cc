#pragma once

// The result summary "GVRTTKEK.PDT": one drawing page per computed case.

// Writes the result summary. Returns 0.
int write_result_summary_drawing();
