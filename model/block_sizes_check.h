#pragma once

// Refuses the sizes and unit weights that no wall can have, of every block
// in use (a block that stands on a check point in use): such a block would
// be weighed, summed at its check points and certified like any other. The
// check-point file reader runs this once both files are read, so every
// program that reads them refuses alike. A block that stands on no check
// point is not part of the wall and is not checked.
//
// Checked, by kind, of the values its weight and buoyancy use and of the
// sizes its drawings and lists show:
// - its unit weights: γ above 0 (all but the block given by weight, whose
//   unit weights follow from its weight), γ' 0 or more (polygon, rectangle,
//   cellular and L-shaped blocks), γsat above 0 (polygon and rectangle);
// - rectangle: width B and height H above 0;
// - caisson and cellular block: at least one cell across and along; height,
//   body width and length above 0; every member size 0 or more (0 stands for
//   a member the block does not have, such as a footing); the clear width of
//   every cell above 0, and of a caisson with vertical haunches every cell
//   across wider than its two haunches (2·kv); of every fill layer the
//   thickness and the unit weights 0 or more, and of a cellular block, when
//   the run computes a case, the unit weight below R.W.L. no less than the
//   submerged one (the buoyancy of the fill is their difference);
// - L-shaped block: height, slab width and length above 0; every member size
//   0 or more; with an inclined front wall an inclined part H - hv of 0.0001
//   or more; the buttress spacings that the dimension drawing measures 0 or
//   more; its fill layers as those of a cellular block, the unit weight
//   below R.W.L. included;
// - block given by weight: its weight W, solid volume V and box B x H x L
//   above 0;
// - catalogue-shape block: its own width, height and length, which the check
//   list prints, 0 or more; of its shape the length L and the volume V above
//   0, the width, the height and the rows of the submerged-volume table 0 or
//   more.
// A polygon's vertices are coordinates and are not checked. A value that
// fails ends the run with an "error" box naming GVRBLK.CAL, the line that
// holds the value, the block and the value, and status -1.
void check_sizes_of_blocks_in_use();
