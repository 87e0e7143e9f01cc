#pragma once

#include <cstdio>

// The block-division drawing program: reads the design data and writes two
// drawing pages on the turned sheet, the block division "M_BLKDV.PZK" and
// the buoyancy-part division "M_FRKDV.PZK", each with its vertex table, and
// lists both pages in "GVRBLKDV.PDT".

// The program's body: the hidden window, the start routine, status 0.
[[noreturn]] void run_block_division_program();

// The start routine: the environment step and the three condition-file
// readers, the run's date and time, the page list and both pages. Returns 0.
int run_block_division_drawing();

// One page: 0 the block division, 1 the buoyancy part. Reads the drawing
// option for the page, lists the page in `page_list`, writes it (head,
// levels, outlines and letters, division and vertex table, dimension
// chains) and turns it by 180 degrees when the option is 1. Returns 0.
int write_block_division_page(std::FILE* page_list, int part);
