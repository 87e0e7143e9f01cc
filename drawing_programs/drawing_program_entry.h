#pragma once

// The entry shared by the two drawing programs: the program's window of
// class "Gvr", titled "重力式", is created but never shown (nothing reaches
// standard output), the program's start routine runs, its result is not
// looked at, and the program ends with status 0. A start routine that meets
// an error ends the process itself, with its message and status -1. Does
// not return.
[[noreturn]] void drawing_win_main(int (*start_routine)());
