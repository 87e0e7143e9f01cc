/*
 * Builds and draws the level scale of the block-division sheet. collect_block_division_levels
 * fills the caller's array with the water levels, the crest when asked for, the lowest vertex and
 * the elevation points that are distinct from those. It then sorts the array highest first.
 * draw_block_division_levels walks that order, maps each level to paper x and pushes each label at
 * least a minimum gap past the previous one.
 */
#include "drawing_programs/block_division/block_division_levels.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "diagrams/level_leader.h"
#include "diagrams/water_level_mark.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"

namespace {

// Five blanks, the same width as the water-level names, so unnamed labels line up with named ones.
constexpr const char* UNNAMED_LEVEL = "     ";
constexpr int LEADER_START = 150;   // beyond the origin, along the sheet
constexpr int WATER_LEADER_EXTRA = 150;
constexpr int WATER_MARK_OFFSET = 75;

void add_entry(LevelEntry entries[], int* count, double level, bool marked,
               const char* name) {
  // The count advances before the entry is filled; the caller's array must hold MAX_LEVEL_ENTRIES.
  LevelEntry& entry = entries[(*count)++];
  entry.level = level;
  entry.marked = marked;
  // A name longer than LEVEL_NAME_SIZE - 1 characters is cut to fit.
  std::snprintf(entry.name, sizeof entry.name, "%s", name);
}

bool differs_from(double value, double other) {
  return std::fabs(value - other) >= EQUALITY_TOLERANCE;
}

}  // namespace

int collect_block_division_levels(const BlockDivisionSheet& sheet, LevelEntry entries[]) {
  int count = 0;
  add_entry(entries, &count, g_hwl, true, "H.W.L");
  add_entry(entries, &count, g_rwl, true, "R.W.L");
  add_entry(entries, &count, g_lwl, true, "L.W.L");
  if (g_embankment_shape_mode == 0) {
    add_entry(entries, &count, sheet.crest_level, false, UNNAMED_LEVEL);
  }
  add_entry(entries, &count, sheet.vertices.y_min, false, UNNAMED_LEVEL);
  const int elevations = g_dimension_points.count[DIMENSION_ELEVATION];
  // The stored count may exceed the array bound, so it is capped at MAX_DIMENSION_POINTS.
  for (int k = 0; k < elevations && k < MAX_DIMENSION_POINTS; ++k) {
    const double level = g_dimension_points.y[DIMENSION_ELEVATION][k];
    if (differs_from(level, g_hwl) && differs_from(level, g_lwl) &&
        differs_from(level, g_rwl) && differs_from(level, sheet.crest_level) &&
        differs_from(level, sheet.vertices.y_min)) {
      add_entry(entries, &count, level, false, UNNAMED_LEVEL);
    }
  }
  // An exchange sort: equal levels are never exchanged with each other.
  for (int i = 0; i < count - 1; ++i) {
    for (int j = i + 1; j < count; ++j) {
      // Example: levels 3, 5, 1 become 5, 3, 1; with i = 0, the 5 is swapped forward, and nothing
      // else moves.
      if (entries[i].level < entries[j].level) std::swap(entries[i], entries[j]);
    }
  }
  return count;
}

int draw_block_division_levels(DrawingPage* page, const BlockDivisionSheet& sheet) {
  LevelEntry entries[MAX_LEVEL_ENTRIES];
  const int count = collect_block_division_levels(sheet, entries);
  const int t = sheet.label_size;
  // For label size 70 the least gap is trunc(112.0) = 112 units.
  const int least_gap = truncated_paper_units(1.6 * t);
  const int y1 = sheet.origin_y + LEADER_START;
  const int y3 = y1 + t;
  // Starting at 0 means a first level whose paper x is below the gap is drawn at the gap itself.
  int previous_label_x = 0;
  for (int k = 0; k < count; ++k) {
    const LevelEntry& entry = entries[k];
    const int px = paper_x_of_level(sheet, entry.level);
    // Example: previous label at 1000, this level at 1050, gap 112: the label moves to 1112 and
    // the leader bends from 1050 to it.
    const int lx = (px - previous_label_x >= least_gap) ? px : previous_label_x + least_gap;
    // For size 70, a water level's leader ends 35 x 17 + 150 = 745 units past y3; any other
    // level's ends 35 x 11 = 385 past it.
    const int y4 = entry.marked ? y3 + (t / 2) * 17 + WATER_LEADER_EXTRA : y3 + (t / 2) * 11;
    draw_level_leader(page, px, lx, y1, t, y4);
    char label[LEVEL_NAME_SIZE + 32];
    // The sign is always printed, so labels of positive and negative levels have the same width.
    std::snprintf(label, sizeof label, "%s%+8.3f", entry.name, entry.level);
    // The text sits 0.2 of its size (14 units at 70) before the leader end, at y3 + 35 x 15 along
    // the sheet.
    draw_text(page, lx - truncated_paper_units(0.2 * t), y3 + (t / 2) * 15, t, t, 90,
              PEN_ORDINARY, label, SHORT_PEN_TEXT_FORM);
    if (entry.marked) {
      // The water mark sits half a text size plus 75 units before the leader's far end.
      write_turned_water_level_mark(page, lx, y4 - t / 2 - WATER_MARK_OFFSET, 0.0, 1.0);
    }
    previous_label_x = lx;
  }
  return 0;
}
