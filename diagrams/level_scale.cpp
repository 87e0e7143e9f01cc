/*
 * Builds a table of levels for a mode from the water, check-point, crest, wall-base and
 * dimension-point globals, and sorts it from highest to lowest. write_level_scale maps each level
 * to paper x with kit_section_mapping and pushes each label at least 1.6 characters past the
 * previous one. It then draws the leader and the label, adding a mark for water levels. The table
 * holds at most MAX_LEVEL_ENTRIES entries; further levels are dropped.
 */
#include "diagrams/level_scale.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "diagrams/drawing_kit.h"
#include "diagrams/level_leader.h"
#include "diagrams/water_level_mark.h"
#include "model/design_model.h"
#include "model/plane_geometry.h"
#include "model/wall_base_level.h"
#include "run/case_globals.h"

namespace {

// Five blanks stand in the name field of an unnamed level, so its value still follows a blank
// field in the label.
constexpr const char* UNNAMED_LEVEL = "     ";
constexpr double QUARTER_TURN = 1.5707963267948966;
// Water leaders run 150 units longer than check-point leaders, and the water mark sits c/2 + 75
// short of the leader's end.
constexpr int WATER_LEADER_EXTRA = 150;
constexpr int WATER_MARK_OFFSET = 75;

// True when two levels lie 0.0001 or more apart.
bool lies_apart(double level, double other) {
  return std::fabs(level - other) >= EQUALITY_TOLERANCE;
}

struct LevelTable {
  LevelScaleEntry* entries;
  int count = 0;

  void add(double level, int kind, const char* label) {
    // Entries past MAX_LEVEL_ENTRIES are dropped silently, and the label is cut to
    // LEVEL_LABEL_SIZE − 1 characters.
    if (count >= MAX_LEVEL_ENTRIES) return;
    LevelScaleEntry& entry = entries[count++];
    entry.level = level;
    entry.kind = kind;
    std::snprintf(entry.label, sizeof entry.label, "%s", label);
  }
  // True when `level` lies 0.0001 or more from every entry so far.
  bool is_new(double level) const {
    for (int k = 0; k < count; ++k) {
      if (!lies_apart(level, entries[k].level)) return false;
    }
    return true;
  }
  // Only add_if_new looks for an equal level; plain add can list one level twice, so an R.W.L
  // equal to the H.W.L gives two entries.
  void add_if_new(double level, int kind, const char* label) {
    if (is_new(level)) add(level, kind, label);
  }
};

int elevation_count() {
  const int count = g_dimension_points.count[DIMENSION_ELEVATION];
  // Clamped so that a count above MAX_DIMENSION_POINTS cannot index past the y array.
  return (count < MAX_DIMENSION_POINTS) ? count : MAX_DIMENSION_POINTS;
}

double elevation_level(int k) { return g_dimension_points.y[DIMENSION_ELEVATION][k]; }

// Without a block on a check point in use (no check point at all, for one)
// the wall has no base: find_wall_base_level leaves the "no wall base" value,
// which is not a level and is never listed.
bool wall_has_base() { return g_wall_base_level < NO_WALL_BASE_LEVEL; }

// "%s%d" with the prefix and number of numbered check points, else the
// letter form given.
// (Labels are cut to the table's 15 characters.)
void check_point_label(char* out, int index, const char* letter_form) {
  char text[64];
  // With numbered naming, prefix P and index 0 give P1. With letter naming, 'a' + index goes into
  // the form, so index 2 gives c.
  if (g_check_point_naming != 0) {
    std::snprintf(text, sizeof text, "%s%d", g_check_point_prefix, index + 1);
  } else {
    std::snprintf(text, sizeof text, letter_form, 'a' + index);
  }
  std::snprintf(out, LEVEL_LABEL_SIZE, "%.15s", text);
}

void collect_around_check_point(LevelTable* table, int point) {
  table->add(g_hwl, LEVEL_WATER, "H.W.L");
  table->add(g_rwl, LEVEL_WATER, "R.W.L");
  table->add(g_lwl, LEVEL_WATER, "L.W.L");
  const double level = g_check_points[point].level;
  char label[LEVEL_LABEL_SIZE];
  check_point_label(label, point, " %c点 ");
  table->add(level, LEVEL_CHECK_POINT, label);
  // The crest is listed only in embankment shape mode 0. Like the wall base, it is listed only
  // when it differs from the check point by more than the tolerance.
  if (g_embankment_shape_mode == 0 && std::fabs(g_wall_crest_level - level) > EQUALITY_TOLERANCE)
    table->add(g_wall_crest_level, LEVEL_OTHER, UNNAMED_LEVEL);
  if (wall_has_base() && std::fabs(g_wall_base_level - level) > EQUALITY_TOLERANCE)
    table->add(g_wall_base_level, LEVEL_OTHER, UNNAMED_LEVEL);
  // A tide level is listed only in the recession pass, with a case index inside the tide slots,
  // and only when no entry already has its level.
  if (g_recession_pass == 1 && g_recession_case >= 0 && g_recession_case < RECESSION_TIDE_SLOTS) {
    table->add_if_new(g_recession_conditions.tide_level[g_recession_case], LEVEL_WATER,
                      g_recession_conditions.tide_name[g_recession_case]);
  }
  for (int k = 0; k < elevation_count(); ++k) {
    table->add_if_new(elevation_level(k), LEVEL_OTHER, UNNAMED_LEVEL);
  }
}

void collect_for_conditions(LevelTable* table) {
  table->add(g_hwl, LEVEL_WATER, "H.W.L");
  table->add(g_lwl, LEVEL_WATER, "L.W.L");
  if (g_embankment_shape_mode == 0) table->add(g_wall_crest_level, LEVEL_OTHER, UNNAMED_LEVEL);
  const bool with_base = wall_has_base();
  if (with_base) table->add(g_wall_base_level, LEVEL_OTHER, UNNAMED_LEVEL);
  // Compared with the fixed levels (the crest even when it is not listed,
  // the wall base when there is one), never with one another.
  for (int k = 0; k < elevation_count(); ++k) {
    const double level = elevation_level(k);
    if (lies_apart(level, g_hwl) && lies_apart(level, g_lwl) &&
        lies_apart(level, g_wall_crest_level) &&
        (!with_base || lies_apart(level, g_wall_base_level)))
      table->add(level, LEVEL_OTHER, UNNAMED_LEVEL);
  }
}

void collect_for_conversion(LevelTable* table) {
  table->add(g_hwl, LEVEL_WATER, "H.W.L");
  table->add(g_lwl, LEVEL_WATER, "L.W.L");
  // Check points stop at the smaller of g_check_point_count and MAX_CHECK_POINTS. The crest and
  // the base are then added only if no water or check-point level already equals them.
  for (int j = 0; j < g_check_point_count && j < MAX_CHECK_POINTS; ++j) {
    char label[LEVEL_LABEL_SIZE];
    check_point_label(label, j, "  %c点");
    table->add(g_check_points[j].level, LEVEL_CHECK_POINT, label);
  }
  if (g_embankment_shape_mode == 0) table->add_if_new(g_wall_crest_level, LEVEL_OTHER, UNNAMED_LEVEL);
  if (wall_has_base()) table->add_if_new(g_wall_base_level, LEVEL_OTHER, UNNAMED_LEVEL);
}

// Leader length beyond the bend, by kind.
int leader_length(int kind, int c) {
  switch (kind) {
    case LEVEL_WATER:
      // With c 60, a water leader is 30 × 17 + 150 = 660, a check-point leader 510 and any other
      // leader 330. An odd c loses its half, so 61 acts as 60.
      return (c / 2) * 17 + WATER_LEADER_EXTRA;
    case LEVEL_OTHER:
      return (c / 2) * 11;
    default:
      return (c / 2) * 17;
  }
}

}  // namespace

void sort_level_scale_entries(LevelScaleEntry entries[], int count) {
  for (int i = 0; i < count - 1; ++i) {
    for (int j = i + 1; j < count; ++j) {
      // After the inner loop, entries[i] holds the highest level left.
      if (!(entries[i].level > entries[j].level)) std::swap(entries[i], entries[j]);
    }
  }
}

int collect_level_scale_entries(int mode, LevelScaleEntry entries[MAX_LEVEL_ENTRIES]) {
  LevelTable table{entries};
  if (mode == LEVELS_OF_CONDITIONS) {
    collect_for_conditions(&table);
  } else if (mode == LEVELS_OF_CONVERSION) {
    collect_for_conversion(&table);
  } else if (mode >= 0 && mode < MAX_CHECK_POINTS) {
    collect_around_check_point(&table, mode);
  }
  sort_level_scale_entries(entries, table.count);
  return table.count;
}

int write_level_scale(int mode, DrawingPage* page) {
  LevelScaleEntry entries[MAX_LEVEL_ENTRIES];
  const int count = collect_level_scale_entries(mode, entries);
  const SectionMapping mapping = kit_section_mapping(SECTION_BASE_X, 0);
  const int c = g_char_size[0];
  const int y0 = g_band_origin[1];
  const int least_gap = truncated_paper_units(1.6 * c);
  int previous = 0;
  for (int k = 0; k < count; ++k) {
    const LevelScaleEntry& entry = entries[k];
    const int x0 = mapped_paper_x(mapping, entry.level);
    // Each label is placed at least least_gap past the one before. With c 60 the gap is 96, so
    // levels at x 500 and 550 get labels at 500 and 596. Because previous starts at 0, a first
    // level below 96 is pushed to 96.
    const int x2 = (x0 - previous < least_gap) ? previous + least_gap : x0;
    const int y2 = y0 + c;
    const int y3 = y2 + leader_length(entry.kind, c);
    previous = x2;
    draw_level_leader(page, x0, x2, y0, c, y3);
    char label[LEVEL_LABEL_SIZE + 32];
    std::snprintf(label, sizeof label, "%s %+8.3f", entry.label, entry.level);
    // The label stands turned to 90°, 0.2 characters before its leader and 7.5 characters beyond
    // the end of the bend.
    draw_text(page, x2 - truncated_paper_units(0.2 * c), y2 + (c / 2) * 15, c, c, 90,
              PEN_ORDINARY, label, SHORT_PEN_TEXT_FORM);
    if (entry.kind == LEVEL_WATER) {
      write_water_level_mark(page, x2, y3 - c / 2 - WATER_MARK_OFFSET, QUARTER_TURN);
    }
  }
  return 0;
}
