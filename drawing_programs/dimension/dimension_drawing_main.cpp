/*
 * The entry point hands the program body to run_program.
 */
#include "drawing_programs/dimension/dimension_drawing.h"
#include "platform/process_exit.h"

int main() { return run_program(run_dimension_drawing_program); }
