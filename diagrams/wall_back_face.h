#pragma once

// The back face of the wall at a level: walks the closed outline of every
// block in use (get_block_vertex, caisson outlines rounded to 0.001) and
// crosses each edge with the horizontal segment from (-100, level) to
// (100, level). Returns 0 with *x the largest x of a crossing within both
// segments (ends included); 1 with *x = 0.0 when no edge is crossed. Edges
// along the level give no crossing.
int find_wall_back_x_at_level(double level, double* x);
