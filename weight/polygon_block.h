#pragma once

#include <cstdio>
#include <vector>

#include "weight/polygon_pieces.h"

// Polygon block: any block whose section is a polygon. Its section is
// divided into triangles and rectangles, whole or cut at the residual water
// level, and the pieces are weighed by `write_polygon_pieces`.

// The pieces of the weight: the whole outline divided when γ and γsat are
// equal (exactly), every piece with part flag 0; otherwise the part above
// R.W.L. (flag 0) and then the part below (flag 1), each part that has a
// point divided on its own.
std::vector<PolygonPiece> divide_polygon_for_weight(int slot);

// The pieces of the buoyancy: the part below R.W.L., divided whatever the
// unit weights (none when that part has no point), part flag 1.
std::vector<PolygonPiece> divide_polygon_for_buoyancy(int slot);

// The weight and buoyancy operations of a polygon block. The weight returns
// 0; the buoyancy 0, or -1 when no piece lies under water.
int compute_polygon_weight(int slot, std::FILE* page_list);
int compute_polygon_buoyancy(int slot, std::FILE* page_list);
