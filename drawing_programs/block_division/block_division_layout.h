#pragma once

#include "diagrams/section_mapping.h"
#include "model/blocks_in_use.h"

// The sheet of the block-division drawing program: a turned portrait sheet
// on which levels run from right to left (higher levels further left) and
// horizontal distances run up the sheet. Both pages (block division and
// buoyancy part) measure the blocks in use, choose the scale and the origin
// in the same way, and map every point in metres to paper units through
// the same record.

// Sizes of the texts of the sheet, in paper units.
inline constexpr int BLOCK_LETTER_SIZE = 70;  // block letters and level labels
inline constexpr int PIECE_NUMBER_SIZE = 50;  // numbers of the divided pieces

// Paper x of the level axis: the level of the lowered minimum lies here.
inline constexpr int LEVEL_AXIS_X = 3600;

struct BlockDivisionSheet {
  // Extents of the page (m): the outlines of the blocks in use and the three
  // water levels; after the layout y_min is lowered below the section.
  double extent_x_min;
  double extent_x_max;
  double extent_y_min;
  double extent_y_max;
  double scale;  // paper units per metre
  int origin_x;  // paper point of (extent_x_min, extent_y_min)
  int origin_y;
  // Extents of the outline vertices of the blocks in use, as
  // get_block_vertex gives them (caisson outlines rounded to 0.001).
  PointExtent vertices;
  int label_size;   // BLOCK_LETTER_SIZE
  int number_size;  // PIECE_NUMBER_SIZE
  // The crest level listed by the level scale: the program's copy of the
  // crest level given in the condition file.
  double crest_level;
};

// Sets the four page extents: every outline point of every block in use
// (caisson and cellular outlines as the stored floats, unrounded), then
// H.W.L., L.W.L. and R.W.L. widen the y extents. An extent starts at
// +-9999.9 and moves only for a value strictly beyond it. Returns 0.
int measure_used_blocks(BlockDivisionSheet* sheet);

// The scale, the lowered y minimum and the origin: the x range gets 4190
// units along the sheet, the y range 2600 across it; a third of the spare
// room across the sheet lies below the section; the drawing is centred
// along the sheet through the origin. Call only on a sheet with something
// to draw (sheet_has_drawing). Returns 0.
int layout_block_division_page(BlockDivisionSheet* sheet);

// Sets the four vertex extents from get_block_vertex over the blocks in use
// (start values +-999.999, strict widening). Returns 0.
int measure_used_block_vertices(BlockDivisionSheet* sheet);

// True when the measured page has a positive width and height: a page
// without any block in use (the x extents keep their start values) or of
// no width holds only its head and title.
bool sheet_has_drawing(const BlockDivisionSheet& sheet);

// The paper mapping of the sheet, for the drawing kit.
SectionMapping section_mapping(const BlockDivisionSheet& sheet);

// Paper x of a level and paper y of a horizontal position (m), each product
// truncated toward zero.
int paper_x_of_level(const BlockDivisionSheet& sheet, double level);
int paper_y_of_position(const BlockDivisionSheet& sheet, double x);
