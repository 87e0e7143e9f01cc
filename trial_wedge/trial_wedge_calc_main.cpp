/*
 * Starts the trial-wedge program by handing trial_wedge_win_main to run_program.
 */
#include "platform/process_exit.h"
#include "trial_wedge/trial_wedge_program.h"

int main() { return run_program(trial_wedge_win_main); }
