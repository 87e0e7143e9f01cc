/*
 * end_process flushes both streams and throws ProcessExit; run_program catches it and returns its
 * exit code, or 0 when the body returns normally.
 */
#include "platform/process_exit.h"

#include <cstdio>

void end_process(int exit_code) {
  std::fflush(stdout);
  std::fflush(stderr);
  throw ProcessExit{exit_code};
}

int run_program(void (*program_body)()) {
  try {
    program_body();
  } catch (const ProcessExit& end) {
    return end.exit_code;
  }
  return 0;
}
