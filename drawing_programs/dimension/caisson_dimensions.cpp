#include "drawing_programs/dimension/caisson_drawing.h"
#include "drawing_programs/dimension/caisson_views.h"
#include "drawing_programs/dimension/dimension_chain.h"
#include "drawing_programs/dimension/view_frames.h"
#include "model/wall_blocks.h"

namespace {

int t() { return g_text_size; }

const ChainRowStyle& rows = CAISSON_CHAIN_ROWS;

void write_horizontal(DrawingPage* page, const ChainRow& row, int start, const DimensionChain& chain,
                      int step) {
  write_chain_on_row(page, row, start, chain, step, write_horizontal_dimension_chain);
}

// A vertical chain starts at the view's bottom and runs up.
void write_vertical(DrawingPage* page, const ChainRow& row, const ViewFrame& v,
                    const DimensionChain& chain, int step) {
  write_chain_on_row(page, row, v.origin_y, chain, step, write_vertical_dimension_chain);
}

// ---- Footings by shape code --------------------------------------------------------

bool footing_on_left(int code) { return code <= 4; }
bool footing_on_right(int code) { return code == 1 || code == 2 || code == 6 || code == 7; }

// The footing widths of the bottom chain of the section, on the left and on
// the right of the body: the toe beyond the haunch and the haunch (codes 1,
// 3 and 6), the whole projection (codes 2, 4 and 7), or nothing.
void add_left_footing_pair(DimensionChain& chain, const CaissonDimensions& c) {
  if (c.code == 1 || c.code == 3) {
    chain.add(c.f - c.hf);
    chain.add(c.hf);
  } else if (c.code == 2 || c.code == 4) {
    chain.add(c.f);
    chain.add(0.0);
  } else {
    chain.add(0.0);
    chain.add(0.0);
  }
}

void add_right_footing_pair(DimensionChain& chain, const CaissonDimensions& c) {
  if (c.code == 1 || c.code == 6) {
    chain.add(c.hf);
    chain.add(c.f - c.hf);
  } else if (c.code == 2 || c.code == 7) {
    chain.add(0.0);
    chain.add(c.f);
  } else {
    chain.add(0.0);
    chain.add(0.0);
  }
}

// The footing, the body and the footing again (S3 and P1).
DimensionChain overall_width_chain(const CaissonDimensions& c) {
  return chain_of({footing_on_left(c.code) ? c.f : 0.0, c.B, footing_on_right(c.code) ? c.f : 0.0});
}

// Walls, haunches and the cells between them: for a cell list `cells` of
// `count` cells, the outer wall, hv, the first cell less its two haunches,
// then per further cell hv, the partition, hv and the cell less its
// haunches, then hv and the outer wall.
void add_cells_with_haunches(DimensionChain& chain, double outer_wall, double partition, double hv,
                             const double* cells, int count) {
  chain.add(outer_wall);
  chain.add(hv);
  chain.add(cells[0] - 2 * hv);
  for (int k = 1; k < count; ++k) {
    chain.add(hv);
    chain.add(partition);
    chain.add(hv);
    chain.add(cells[k] - 2 * hv);
  }
  chain.add(hv);
  chain.add(outer_wall);
}

// The outer wall, the cells and partitions between them, the outer wall.
DimensionChain walls_and_cells(double outer_wall, double partition, const double* cells, int count) {
  DimensionChain chain;
  chain.add(outer_wall);
  chain.add(cells[0]);
  for (int k = 1; k < count; ++k) {
    chain.add(partition);
    chain.add(cells[k]);
  }
  chain.add(outer_wall);
  return chain;
}

// ---- The three views ------------------------------------------------------------

void write_section_dimensions(const CaissonDimensions& c, DrawingPage* page) {
  const ViewFrame& v = g_section_view;
  write_view_title(page, v, 5 * t(), SECTION_VIEW_TITLE);

  DimensionChain bottom;
  add_left_footing_pair(bottom, c);
  add_cells_with_haunches(bottom, c.ws, c.wp, c.hv, c.a, c.n);
  add_right_footing_pair(bottom, c);
  write_horizontal(page, bottom_row(v, rows), v.origin_x, bottom, ALTERNATE_SIDES);

  const int body_start = footing_on_left(c.code) ? v.origin_x + paper_length(c.f) : v.origin_x;
  write_horizontal(page, top_row(v, rows), body_start, walls_and_cells(c.ws, c.wp, c.a, c.n),
                   ALTERNATE_SIDES);
  write_horizontal(page, second_top_row(v, rows), v.origin_x, overall_width_chain(c), ONE_SIDE);
  write_vertical(page, right_row(v, rows), v, chain_of({c.tf, c.hf, c.H - c.tf - c.hf}), ALTERNATE_SIDES);
}

void write_side_dimensions(const CaissonDimensions& c, int kind, DrawingPage* page) {
  const ViewFrame& v = g_side_view;
  write_view_title(page, v, 5 * t(), SIDE_VIEW_TITLE);

  DimensionChain bottom;
  add_cells_with_haunches(bottom, c.we, c.wq, c.hv, c.b, c.m);
  write_horizontal(page, bottom_row(v, rows), v.origin_x, bottom, ALTERNATE_SIDES);
  write_horizontal(page, top_row(v, rows), v.origin_x, walls_and_cells(c.we, c.wq, c.b, c.m),
                   ALTERNATE_SIDES);
  write_horizontal(page, second_top_row(v, rows), v.origin_x, chain_of({c.L}), ONE_SIDE);
  write_vertical(page, right_row(v, rows), v, chain_of({c.ts, c.hh, c.H - c.ts - c.hh}), ALTERNATE_SIDES);
  if (kind == BLOCK_CAISSON)
    write_vertical(page, second_right_row(v, rows), v, chain_of({c.H}), ALTERNATE_SIDES);
}

// The footing's overall width of the plan: both sides, one side, or none.
double plan_overall_width(const CaissonDimensions& c) {
  switch (c.code) {
    case 1:
    case 2: return c.B + 2 * c.f;
    case 3:
    case 4:
    case 6:
    case 7: return c.B + c.f;
    default: return c.B;
  }
}

void write_plan_dimensions(const CaissonDimensions& c, DrawingPage* page) {
  const ViewFrame& v = g_plan_view;
  write_view_title(page, v, 6 * t(), PLAN_VIEW_TITLE);

  write_horizontal(page, bottom_row(v, rows), v.origin_x, overall_width_chain(c), ONE_SIDE);
  if (c.code != 5)
    write_horizontal(page, second_bottom_row(v, rows), v.origin_x, chain_of({plan_overall_width(c)}),
                     ALTERNATE_SIDES);
  write_vertical(page, right_row(v, rows), v, chain_of({c.L}), ONE_SIDE);
}

}  // namespace

int draw_caisson_dimensions(int slot, DrawingPage* page) {
  const CaissonDimensions c = caisson_dimensions(slot);
  write_section_dimensions(c, page);
  write_side_dimensions(c, g_blocks[slot].kind, page);
  write_plan_dimensions(c, page);
  return 0;
}
