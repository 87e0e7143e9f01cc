#pragma once

// The trial-wedge program `trial_wedge_calc`: the earth pressure on the back
// face of a deep-mixing wall by the trial wedge method, from "kusabi.dat".

// Reads the input, runs the wedge search and writes the result file, the
// CSV table and the report with its drawing. A search in which no failure
// line met the ground surface (no ground point after the wall top, or a
// ground that ends before every line) has no earth pressure: the run ends
// with an "error" box naming KUSABI.DAT and writes nothing. A search whose
// lines met the ground keeps its result, whatever its Pa. A wall angle α
// that leaves no trial angle is refused when the file is read.
void run_trial_wedge();

// The entry: a window titled "深層混合" that is never shown, the run, then
// exit code 0. The program never writes "mode.flg": an error ends it with
// exit code 1 and leaves an existing one untouched. Does not return.
[[noreturn]] void trial_wedge_win_main();
