/*
 * Turns a polygon block's outline into division pieces for its weight and for its buoyancy, then
 * hands them to write_polygon_pieces. The vertices are moved by the block origin and are then
 * either divided whole or first cut at g_rwl into the parts above and below. Each part that has a
 * point is divided by divide_block_section and its pieces are tagged with the part flag, above
 * before below. The weight uses the whole outline when γ and γsat compare exactly equal; the
 * buoyancy always cuts and keeps only the part below.
 */
#include "weight/polygon_block.h"

#include <memory>

#include "model/block_division.h"
#include "model/design_model.h"
#include "model/outline_cut.h"

namespace {

// The absolute outline of a polygon block, in the order of the block file
// (clockwise, as the division requires).
OutlinePart absolute_outline(int slot) {
  const WallBlock& block = g_blocks[slot];
  OutlinePart outline;
  for (int k = 0; k < block.polygon.vertex_count; ++k) {
    // Vertices are stored relative to the block origin; adding origin_x and origin_y puts them in
    // the coordinates that the cut level g_rwl is compared in.
    outline.x.push_back(block.polygon.vertex_x[k] + block.origin_x);
    outline.y.push_back(block.polygon.vertex_y[k] + block.origin_y);
  }
  return outline;
}

// Divides one part (when it has a point) and appends its pieces with the
// part flag.
void append_pieces(const OutlinePart& part, int part_flag, std::vector<PolygonPiece>* pieces) {
  // An empty part, such as nothing below R.W.L., adds no pieces, so the buoyancy list can end up
  // empty.
  if (part.point_count() == 0) return;
  auto division = std::make_unique<BlockDivision>();
  divide_block_section(part.x.data(), part.y.data(), part.point_count(), division.get());
  // Each DivisionPiece is copied into the vector, so the division can be freed when this returns.
  for (int i = 0; i < division->piece_count; ++i)
    pieces->push_back(PolygonPiece{division->pieces[i], part_flag});
}

}  // namespace

std::vector<PolygonPiece> divide_polygon_for_weight(int slot) {
  const WallBlock& block = g_blocks[slot];
  const OutlinePart outline = absolute_outline(slot);
  std::vector<PolygonPiece> pieces;
  // Exact equality: with γ equal to γsat both parts weigh alike, so the outline is divided once
  // and every piece carries PART_ABOVE, which takes γ.
  if (block.unit_weight[0] == block.unit_weight[2]) {
    append_pieces(outline, PART_ABOVE, &pieces);
    return pieces;
  }
  OutlinePart above;
  OutlinePart below;
  cut_outline_at_level(outline.x.data(), outline.y.data(), outline.point_count(), g_rwl, &above,
                       &below);
  append_pieces(above, PART_ABOVE, &pieces);
  append_pieces(below, PART_BELOW, &pieces);
  return pieces;
}

std::vector<PolygonPiece> divide_polygon_for_buoyancy(int slot) {
  const OutlinePart outline = absolute_outline(slot);
  OutlinePart above;
  OutlinePart below;
  // The cut is made even when the unit weights are equal, because the buoyancy comes only from the
  // part below.
  cut_outline_at_level(outline.x.data(), outline.y.data(), outline.point_count(), g_rwl, &above,
                       &below);
  std::vector<PolygonPiece> pieces;
  append_pieces(below, PART_BELOW, &pieces);
  return pieces;
}

int compute_polygon_weight(int slot, std::FILE* page_list) {
  std::vector<PolygonPiece> pieces = divide_polygon_for_weight(slot);
  return write_polygon_pieces(slot, pieces, WEIGHT_HALF, page_list);
}

int compute_polygon_buoyancy(int slot, std::FILE* page_list) {
  std::vector<PolygonPiece> pieces = divide_polygon_for_buoyancy(slot);
  // An empty piece list makes write_polygon_pieces write the no-buoyancy page and return -1.
  return write_polygon_pieces(slot, pieces, BUOYANCY_HALF, page_list);
}
