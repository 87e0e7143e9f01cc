#pragma once

// Refuses a check point in use on which no block of the wall stands (none
// of its related-block flags is 1 for a slot that holds a block), when the
// run computes a case (find_cases_of_run): every case sums the forces at
// every check point in use, and such a check point would get a wall weight
// of 0 and a sliding factor of a wall that is not there. A run that
// computes no case works with no check point and is not refused. The refusal
// is an "error" box naming GVRKNT.CAL, the two lines of the check point's
// flags, the check point (its number) and the flags, then status -1. Called
// once the check-point file is read (the block file and the condition file
// are read before it).
void check_blocks_stand_on_check_points();
