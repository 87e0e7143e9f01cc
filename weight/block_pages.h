#pragma once

#include <cstdio>

#include "report/report_output.h"
#include "weight/block_loads.h"

// The generated pages of one block (one per block slot and case, named
// prefix + case digit + slot, "BKNI_%1d%02d.PFM" and the like): the block
// table that the rectangle block and the block given by weight print, and
// the short page of a block on which no buoyancy acts, which every kind
// prints.

// Unit-weight labels of the table heads.
inline constexpr const char* WEIGHT_LABEL = " γ   ";    // blank, γ, three blanks
inline constexpr const char* BUOYANCY_LABEL = "γ-γ'";

// One row of a block table: b × h × γe = W, with the point of action and the
// two moments, every value rounded to 0.001 as printed.
struct BlockTableRow {
  double b;
  double h;
  double unit_weight;
  double w;
  double x;
  double y;
  double wx;
  double wy;
};

// The row of a slice b × h with unit weight γe acting at (x, y): W =
// rnd(b·h·γe), x = rnd(x), y = rnd(y), W·x = rnd(W·x), W·y = rnd(W·y).
BlockTableRow weigh_slice(double b, double h, double unit_weight, double x, double y);

// A half computed from one row: W, xG = x, yG = y, ΣW·x = W·x, ΣW·y = W·y
// (ΣV stays).
void set_half_to_row(LoadSum* half, const BlockTableRow& row);

// Starts the page "<prefix><case digit><slot>.PFM" of a block slot.
void begin_block_page(ReportPage* page, const char* prefix, int slot);

// The blank line and "    《<letter>:<name>》 " that open every block page,
// followed by `title` ("重量の算定" and the like; empty on most pages).
void add_block_heading(ReportPage* page, int slot, const char* title = "");
// The blank line and "    《<letter>:<name>》" alone, without the blank
// after it.
void add_bare_block_heading(ReportPage* page, int slot);

// The head of a block table (top border, the first head line formatted with
// the unit-weight label, the units line, the separator) and its bottom
// border. The block table and the one-row table of a catalogue-shape block
// share them.
void add_block_table_head(ReportPage* page, const char* first_head_format, const char* label);
void add_block_table_bottom(ReportPage* page);

// Writes the block table page (listed with "$0" in `page_list`): the block
// heading, the head with `label`, two lines per row and the total line with
// `total` (W, xG, yG, ΣW·x, ΣW·y). Returns 0.
int write_block_table_page(const char* prefix, int slot, const char* label,
                           const BlockTableRow rows[], int row_count, const LoadSum& total,
                           std::FILE* page_list);

// The short page "<prefix>..." of a block on which no buoyancy acts (N 2:
// a blank line and "    《<letter>:<name>》 浮力は作用しない"), listed with
// "$0". Only W of the block's buoyancy half becomes 0; its other members
// stay. Returns -1.
int write_no_buoyancy_page(const char* prefix, int slot, std::FILE* page_list);
