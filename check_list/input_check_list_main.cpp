/*
 * Runs the check-list entry through run_program and returns its result as the exit status.
 */
#include "check_list/check_list_entry.h"
#include "platform/process_exit.h"

int main() { return run_program(check_list_win_main); }
