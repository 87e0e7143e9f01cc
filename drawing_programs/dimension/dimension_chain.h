#pragma once

#include "model/wall_blocks.h"
#include "report/report_output.h"

// Dimension chains: a row of segment lengths along one edge of a view, each
// marked off by ticks and labelled with its length, the labels placed so
// that they do not run into each other.

// The longest chain of a page: the bottom chain of a caisson section with 8
// cells across (4n + 5 entries).
inline constexpr int MAX_CHAIN_ENTRIES = 4 * MAX_CELLS_PER_DIRECTION + 5;

// The segment lengths of one chain (m), in order. Entries of 0 or less get no
// tick and no label but stay in the running sum.
struct DimensionChain {
  int count = 0;
  // One element beyond the last entry, always 0.
  double length[MAX_CHAIN_ENTRIES + 1] = {};

  void add(double metres);
  // The sum of all entries, added in order.
  double total() const;
};

// `step` of a chain writer: labels alternating between the two sides of the
// chain line, the first on the upper or left side, or all on that side.
inline constexpr int ALTERNATE_SIDES = -1;
inline constexpr int ONE_SIDE = +1;

// The chain writers of the caisson and cellular-block pages: ticks and
// labels "%1.2f" of one chain that starts at the paper point (x, y) and runs
// to the right (horizontal) or up the page (vertical). Ticks stand 0.2t on
// either side of the chain line at every segment end but the last. Return 0.
int write_horizontal_dimension_chain(int x, int y, int count, const double* lengths, int step,
                                     DrawingPage* page);
int write_vertical_dimension_chain(int x, int y, int count, const double* lengths, int step,
                                   DrawingPage* page);

// ---- A chain with its extension and base lines ---------------------------------

// Where a chain stands: along the bottom or top of a view (horizontal,
// `base` a paper y) or beside it (vertical, `base` a paper x). Its two
// extension lines run across the chain from `extension_from` to
// `extension_to` (paper y of a horizontal chain, paper x of a vertical one).
struct ChainRow {
  bool vertical;
  int base;
  int extension_from;
  int extension_to;
};

// The writer that marks off and labels a chain (one of the writers above).
using ChainWriter = int (*)(int x, int y, int count, const double* lengths, int step,
                            DrawingPage* page);

// Writes a chain that starts at paper x `start` (horizontal) or paper y
// `start` (vertical, running up): the extension lines at the start and at
// start ± trunc(total·s), the base line between them, then the writer.
void write_chain_on_row(DrawingPage* page, const ChainRow& row, int start,
                        const DimensionChain& chain, int step, ChainWriter writer);
