#pragma once

#include <initializer_list>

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

// The chain writers of the L-shaped-block pages: the same placement, labels
// "%1.3f", ticks 0.3t on either side of a horizontal chain (0.2t of a
// vertical one), and an arrowhead at both ends of every segment 100 paper
// units long or more (four lines 35 long, 10 to either side). Return 0.
int write_horizontal_arrow_dimension_chain(int x, int y, int count, const double* lengths,
                                           int step, DrawingPage* page);
int write_vertical_arrow_dimension_chain(int x, int y, int count, const double* lengths, int step,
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

// ---- The rows around a view -------------------------------------------------------

// Where the extension lines of the rows of a block family begin and end, in
// multiples of the text size (each truncated on its own): the rows 2t above
// and below a view start `near` from it (the bottom row's lines end at
// `bottom_to`), the rows 4.2t away start `far` from it, the rows 2.4t and
// 4.6t right of it `right_near` and `right_far`; every other row's lines
// are `span` long.
struct ChainRowStyle {
  double near;
  double bottom_to;
  double far;
  double right_near;
  double right_far;
  double span;
};

// Caisson and cellular-block pages: 1.8t to 2.2t, 4t, 2.2t, 4.4t, 0.4t.
inline constexpr ChainRowStyle CAISSON_CHAIN_ROWS{1.8, 2.2, 4.0, 2.2, 4.4, 0.4};
// L-shaped-block pages: 1.7t to 2.3t, 3.9t, 2.1t, 4.3t, 0.6t.
inline constexpr ChainRowStyle L_BLOCK_CHAIN_ROWS{1.7, 2.3, 3.9, 2.1, 4.3, 0.6};

struct ViewFrame;

// 2t below the view's bottom, and 4.2t below it.
ChainRow bottom_row(const ViewFrame& view, const ChainRowStyle& style);
ChainRow second_bottom_row(const ViewFrame& view, const ChainRowStyle& style);
// 2t above the view's top, and 4.2t above it.
ChainRow top_row(const ViewFrame& view, const ChainRowStyle& style);
ChainRow second_top_row(const ViewFrame& view, const ChainRowStyle& style);
// 2.4t right of the view's right edge, and 4.6t right of it.
ChainRow right_row(const ViewFrame& view, const ChainRowStyle& style);
ChainRow second_right_row(const ViewFrame& view, const ChainRowStyle& style);
// 2t left of the view's origin, its lines from 2.3t left of it.
ChainRow left_row(const ViewFrame& view, const ChainRowStyle& style);

// A chain of the given lengths.
DimensionChain chain_of(std::initializer_list<double> entries);
