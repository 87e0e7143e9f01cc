#pragma once

// The checks of the blocks that stand at a check point in use, which the
// start-up runs right after the block and check-point files are read, so
// that the weight pass never meets a block it cannot weigh:
// - its report position lies within 0..19 (else the block would drop out of
//   every report-order walk);
// - a caisson, cellular or L-shaped block has a length L above 0 (its
//   weight is divided by it);
// - a caisson or cellular block has at least one cell across and along (the
//   mean cell positions are divided by the counts);
// - a block given by weight has a box B × H × L without a zero size (its
//   apparent unit weights are divided by the box volume), and the shape of a
//   catalogue-shape block a length L other than 0 (its weight per metre is
//   divided by it);
// - an L-shaped block with an inclined front wall (shape code 3) has an
//   inclined part H - hv of 0.0001 or more (the lean of the wall is taken
//   from it).
// A block that fails is refused with an "error" box naming GVRBLK.CAL, the
// block and the item, and status -1. Returns 0.
int check_blocks_in_use();
