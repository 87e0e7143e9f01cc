#pragma once

#include "drawing_programs/block_division/block_division_layout.h"
#include "report/report_output.h"

// The dimension chains of the block-division sheet, from the dimension-line
// data of the design conditions: groups 0 (upper) and 1 (lower) give
// horizontal positions, drawn as chains beyond the highest and the lowest
// block vertex with an overall dimension further out; groups 2 (right,
// inner) and 3 (right, outer) give levels, drawn beyond the block vertex of
// largest x. Labels "%1.3f" in metres alternate between the near and the far
// side of the chain where they would overlap.

// Chain of horizontal positions, group DIMENSION_UPPER or DIMENSION_LOWER.
void write_x_dimension_chains(DrawingPage* page, const BlockDivisionSheet& sheet, int group);

// Chain of levels, group DIMENSION_RIGHT_INNER or DIMENSION_RIGHT_OUTER.
void write_y_dimension_chains(DrawingPage* page, const BlockDivisionSheet& sheet, int group);
