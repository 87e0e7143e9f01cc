/*
 * Program entry: passes the main calculator to run_program and returns its result.
 */
#include "calc/main_entry.h"
#include "platform/process_exit.h"

int main() { return run_program(run_main_calculator); }
