#pragma once

#include "drawing_programs/block_division/block_division_layout.h"
#include "model/model_limits.h"
#include "report/report_output.h"

// The level scale of the block-division sheet: a leader and a label for
// each of the three water levels (marked with a water mark), the crest, the
// lowest vertex of the blocks in use and the elevation points of the
// dimension-line data, highest level first, labels pushed apart so that
// they never overlap.

inline constexpr int LEVEL_NAME_SIZE = 16;
// The three water levels, the crest, the lowest vertex and the elevation
// points.
inline constexpr int MAX_LEVEL_ENTRIES = 5 + MAX_DIMENSION_POINTS;

struct LevelEntry {
  double level;
  bool marked;  // a water level: long leader and a water mark
  char name[LEVEL_NAME_SIZE];
};

// The level list in drawing order: H.W.L., R.W.L., L.W.L., the crest (only
// with a straight ground line, embankment shape mode 0), the lowest vertex,
// then each elevation point that differs by 0.0001 or more from each of the
// three water levels, the crest (listed or not) and the lowest vertex; then
// sorted by exchanging two entries whenever the first is strictly lower.
// Returns the number of entries written to `entries` (at most
// MAX_LEVEL_ENTRIES).
int collect_block_division_levels(const BlockDivisionSheet& sheet, LevelEntry entries[]);

// Draws the level list: leaders from 150 units beyond the origin, labels
// "%s%+8.3f" at least trunc(1.6 x label size) apart along the level axis,
// water marks on the marked levels. Returns 0.
int draw_block_division_levels(DrawingPage* page, const BlockDivisionSheet& sheet);
