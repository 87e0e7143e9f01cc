#pragma once

#include <cstdio>
#include <vector>

#include "model/block_division.h"
#include "weight/block_loads.h"

// The pieces of a divided polygon block, weighed and tabulated.

// Part flag of a piece: above the residual water level (or the block was
// not cut) or below it.
inline constexpr int PART_ABOVE = 0;
inline constexpr int PART_BELOW = 1;

struct PolygonPiece {
  DivisionPiece piece;  // centroid, base, height, shape (3 triangle, 4 rectangle)
  int part;             // PART_ABOVE or PART_BELOW
};

// Weighs the pieces into the half `flag` of the slot's BlockLoad and writes
// their table into the page list. Returns 0 after the table, -1 after the
// short page of a buoyancy without pieces.
int write_polygon_pieces(int slot, std::vector<PolygonPiece>& pieces, LoadHalf flag,
                         std::FILE* page_list);
