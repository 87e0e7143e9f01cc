/*
 * Looks up each outline vertex of a block by its kind. get_block_vertex_range gives the index
 * bounds a caller loops over, and outline_vertex reads the stored coordinate for an index in that
 * range. Caisson and cellular-block outlines are floats and go through a conversion function:
 * get_block_vertex passes one that rounds to 0.001, and get_block_outline_point passes one that
 * only widens.
 */
#include "model/block_outline.h"

#include "model/rounding.h"
#include "model/wall_blocks.h"

namespace {

// The float outlines of caissons and cellular blocks are read to the
// millimetre, the precision they were given in.
double single_precision_coordinate(float value) {
  // Ties go to even. For example, float 2.3 widens to 2.2999999523 and rounds back to 2.3.
  return round_to_unit(static_cast<double>(value), 0.001, ROUND_NEAREST_EVEN);
}

}  // namespace

int get_block_vertex_range(int slot, int* first, int* end) {
  const WallBlock& block = g_blocks[slot];
  switch (block.kind) {
    case BLOCK_POLYGON:
      *first = 0;
      *end = block.polygon.vertex_count;
      break;
    case BLOCK_RECTANGLE:
      *first = RECTANGLE_FIRST_CORNER;
      *end = RECTANGLE_FIRST_CORNER + BLOCK_CORNERS;
      break;
    case BLOCK_CAISSON:
    case BLOCK_CELLULAR:
      *first = 0;
      *end = block.box.outline_count;
      break;
    case BLOCK_WEIGHT_GIVEN:
    case BLOCK_CATALOGUE:
      *first = 0;
      *end = BLOCK_CORNERS;
      break;
    case BLOCK_L_SHAPED:
      *first = 0;
      *end = block.l_block.outline_count;
      break;
    default:
      // No outline: an empty range, so that no caller walks one.
      *first = 0;
      *end = 0;
      break;
  }
  return 0;
}

namespace {

// Vertex k of the block's outline; caisson and cellular-block coordinates
// through `box_coordinate`.
void outline_vertex(int slot, int k, double (*box_coordinate)(float), double* x,
                    double* y) {
  const WallBlock& block = g_blocks[slot];
  switch (block.kind) {
    // Polygon vertices are stored relative to the block origin, so the origin is added; the other
    // kinds' coordinates are returned as stored.
    case BLOCK_POLYGON:
      *x = block.polygon.vertex_x[k] + block.origin_x;
      *y = block.polygon.vertex_y[k] + block.origin_y;
      break;
    // Subtracting RECTANGLE_FIRST_CORNER maps k = 10 .. 13 onto corner entries 0 .. 3.
    case BLOCK_RECTANGLE:
      *x = block.rectangle.corner_x[k - RECTANGLE_FIRST_CORNER];
      *y = block.rectangle.corner_y[k - RECTANGLE_FIRST_CORNER];
      break;
    case BLOCK_WEIGHT_GIVEN:
      *x = block.weight_given.corner_x[k];
      *y = block.weight_given.corner_y[k];
      break;
    case BLOCK_CATALOGUE:
      *x = block.catalogue.corner_x[k];
      *y = block.catalogue.corner_y[k];
      break;
    case BLOCK_L_SHAPED:
      *x = block.l_block.outline_x[k];
      *y = block.l_block.outline_y[k];
      break;
    // Caisson and cellular blocks land here, and so does any other kind not listed above.
    default:
      *x = box_coordinate(block.box.outline_x[k]);
      *y = box_coordinate(block.box.outline_y[k]);
      break;
  }
}

// Widens to double without rounding.
double widened_coordinate(float value) { return static_cast<double>(value); }

}  // namespace

int get_block_vertex(int slot, int k, double* x, double* y) {
  outline_vertex(slot, k, single_precision_coordinate, x, y);
  return 0;
}

int get_block_outline_point(int slot, int k, double* x, double* y) {
  outline_vertex(slot, k, widened_coordinate, x, y);
  return 0;
}
