#include "drawing_programs/block_division/block_division_drawing.h"
#include "drawing_programs/drawing_program_entry.h"
#include "platform/process_exit.h"

namespace {

void run_block_division_program() { drawing_win_main(run_block_division_drawing); }

}  // namespace

int main() { return run_program(run_block_division_program); }
