#pragma once

// The check of the blocks that stand at a check point in use, which the
// start-up runs right after the block and check-point files are read, so
// that the weight pass never meets a block it cannot place: its report
// position lies within 0..19 (else the block would drop out of every
// report-order walk). A block that fails is refused with an "error" box
// naming GVRBLK.CAL, the block and its position, and status -1. The sizes
// and unit weights of these blocks are checked when the check-point file is
// read (check_sizes_of_blocks_in_use). Returns 0.
int check_blocks_in_use();
