#pragma once

// The dimension-drawing program: one drawing page with the section, side and
// plan views and their dimension chains for every caisson, cellular block
// and L-shaped block of the block file, listed in the page list
// "GVRKESON.PDT".

inline constexpr const char* DIMENSION_PAGE_LIST = "GVRKESON.PDT";

// The start routine: the environment step, the readers of "gvrjkn.cal",
// "gvrblk.cal" and "gvrknt.cal", the run's date and time, then the pages.
// Returns the result of write_dimension_drawings.
int run_dimension_drawing();

// Writes the page list and one page "M_KZM%02d.PZK" (the slot number) per
// slot of kind 2, 3 or 5, in slot order, whether a check point refers to the
// block or not. Every such block is checked before anything is written; a
// block that cannot be drawn ends the run with an "error" box and status -1.
// Returns 0, or -1 when there is nothing to draw: an older page list is then
// removed, so that it cannot be printed as this data set's drawings.
int write_dimension_drawings();

// The program's body: the hidden window, the start routine, status 0.
[[noreturn]] void run_dimension_drawing_program();
