#pragma once

// The outline of a block of any kind, vertex by vertex, in absolute
// coordinates (metres, x to the right, y upward). Every kind keeps its
// outline in a layout of its own; these two routines hide the differences.
// A caller walks an outline as:
//
//   int first, end;
//   get_block_vertex_range(slot, &first, &end);
//   for (int k = first; k < end; ++k) get_block_vertex(slot, k, &x, &y);
//
// and takes the vertex after the last one to be the first one.

// The first vertex index and the index one past the last of the outline of
// g_blocks[slot]: polygon 0 .. vertex_count, rectangle 10 .. 14, caisson,
// cellular and L-shaped block 0 .. outline_count, block given by weight and
// catalogue-shape block 0 .. 4. An empty slot or a kind without an outline
// gives first = end = 0. Returns 0.
int get_block_vertex_range(int slot, int* first, int* end);

// Vertex k (within the range above) of the outline of g_blocks[slot]. The
// single-precision outlines of caissons and cellular blocks come back
// rounded to 0.001, so that 2.3 stored as a float reads as 2.3. Every kind
// other than polygon, rectangle, weight-given, L-shaped and catalogue-shape
// block is read as a caisson outline. Returns 0.
int get_block_vertex(int slot, int k, double* x, double* y);

// Vertex k as get_block_vertex gives it, except that the single-precision
// outlines of caissons and cellular blocks come back as stored, widened to
// double without rounding (2.3 stored as a float reads 2.299999952...). The
// drawings measure and draw outlines this way.
int get_block_outline_point(int slot, int k, double* x, double* y);
