#pragma once

#include "report/report_output.h"

// The level scale beside a section drawing: a leader and a label for each
// level of interest (water levels with the long leader and a water-level
// mark, check-point levels, the crest, the wall base and the levels of the
// elevation group of the dimension points), in descending order, labels
// pushed apart to 1.6 characters. Drawn from paper y g_band_origin[1] with
// the character size g_char_size[0]. A wall without a base (no block stands
// on a check point in use, g_wall_base_level at the "no wall base" value)
// gets no wall-base entry in any mode.

// Which levels the scale lists.
inline constexpr int LEVELS_OF_CONDITIONS = -1;   // design-condition diagram
inline constexpr int LEVELS_OF_CONVERSION = -2;   // conversion diagrams
// A value of 0 or more lists the levels around that check point (force
// summary).

inline constexpr int MAX_LEVEL_ENTRIES = 128;
inline constexpr int LEVEL_LABEL_SIZE = 16;  // 15 characters and the end

// Kinds of entries: how long the leader is and whether it carries a mark.
inline constexpr int LEVEL_CHECK_POINT = 0;
inline constexpr int LEVEL_WATER = 1;
inline constexpr int LEVEL_OTHER = 2;

struct LevelScaleEntry {
  double level;  // m
  int kind;      // LEVEL_CHECK_POINT, LEVEL_WATER or LEVEL_OTHER
  char label[LEVEL_LABEL_SIZE];
};

// Sorts entries by descending level with an exchange sort that swaps
// entries whose levels are not in descending order (equal levels included,
// so ties come out reversed).
void sort_level_scale_entries(LevelScaleEntry entries[], int count);

// Collects the entries of `mode` and sorts them by descending level with an
// exchange sort that swaps entries whose levels are not in descending order
// (equal levels included, so ties come out reversed). Returns the count.
int collect_level_scale_entries(int mode, LevelScaleEntry entries[MAX_LEVEL_ENTRIES]);

// Draws the scale of `mode` into the open page. Returns 0.
int write_level_scale(int mode, DrawingPage* page);
