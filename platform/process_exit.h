#pragma once

// Ending the process. A program of the system ends from wherever it stands
// (an error box in a reader, the end of the driver); `end_process` unwinds to
// the program's `main`, which returns the exit code. Tests catch
// `ProcessExit` to look at the exit code of an error path.

struct ProcessExit {
  int exit_code;
};

[[noreturn]] void end_process(int exit_code);

// Runs the body of a program's main and turns its end into an exit code.
int run_program(void (*program_body)());
