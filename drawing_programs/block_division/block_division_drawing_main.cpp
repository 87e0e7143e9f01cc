/*
 * Program entry: passes the block-division body to run_program.
 */
#include "drawing_programs/block_division/block_division_drawing.h"
#include "platform/process_exit.h"

int main() { return run_program(run_block_division_program); }
